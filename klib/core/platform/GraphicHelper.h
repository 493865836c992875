#pragma once

#include "engine/graphics/Sprite.h"
#include "klib/core/Prelude.h"

namespace KLib {

/// Colours, sprites, screenshots and sharing. A list of pixels runs row by row from the bottom row upwards.
namespace GraphicHelper {

inline constexpr std::string_view hexDigits = "0123456789ABCDEF";

/// The last six digits are RRGGBB. Throws FormatError when the text is no hexadecimal number.
Color hexToColor(std::string_view hex);
/// RRGGBB, each cut down to a whole number.
std::string colorToHex(Color color);
Color randColor();

std::vector<Color> getPixels(const Picture& texture);
/// Throws when there are not width x height colours.
Picture makeTexture(int width, int height, const std::vector<Color>& colors);

/// With its pivot at the centre; empty for no texture.
Sprite texture2DToSprite(std::optional<Picture> texture);
/// With its pivot at the bottom left.
Sprite colorToSprite(int width, int height, const std::vector<Color>& colors);

/// Writes the screen as a PNG file now. A failure is logged.
void captureScreenShot(const std::string& fullPathFileName);
/// Writes the screen into the data folder once this frame is drawn, and returns the file's path.
std::string screenCapture(const std::string& filename);

using ShareFunc = std::function<void(const std::string& path, const std::string& title)>;

// At the end of the frame these capture the screen into the data folder and share the file. `callback` runs
// whether or not that worked.
void shareScreenShotAndroid(Component& component, std::string title, std::string description, std::string filename,
                            Action callback);
void shareScreenShotIos(Component& component, std::string title, std::string description, std::string filename,
                        ShareFunc shareFunc, Action callback);

} // namespace GraphicHelper

} // namespace KLib

#include "game/shell/text/StringHelper.h"

#include "game/shell/text/LocalManager.h"

const std::string& StringHelper::get(KLib::IntKey stringid)
{
    return LocalManager::instance().getText(stringid.value);
}

std::string StringHelper::getRichText(std::string_view hexColor, std::string_view text)
{
    return format(richText, hexColor, text);
}

std::string StringHelper::getRichText(Color color, std::string_view text)
{
    const auto byte = [](float channel) { return std::lround(clamp01(channel) * 255); };
    return getRichText(format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b)), text);
}

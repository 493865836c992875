#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// Text in the world, around its object's origin. Its sizes are in the drawing units of sprites.
class WorldText final : public Renderer {
public:
    void describe(Fields& fields) override;

    const std::string& text() const { return m_block.text(); }
    void setText(std::string text) { m_block.setText(std::move(text)); }

    void draw(Painter& painter, const View& view) override;

private:
    TextBlock m_block;
    /// A side of 0 sets no limit.
    Vec2 m_box{0};
};

} // namespace engine

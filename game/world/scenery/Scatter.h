#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/renderers/Range.h"
#include "game/Prelude.h"

namespace engine {
class Terrain;
}

/// Sprites strewn along x without end: rocks and plants on a floor, islands, clouds, far fish. The axis is cut into
/// cells, and what stands in one is worked out from its number, so a whole sea floor is a few lines of a template and
/// only what is in view costs anything.
class Scatter : public Renderer {
public:
    Scatter();

    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

private:
    struct Item {
        const Sprite& sprite;
        /// From the sprite's own space to the object's.
        Affine placement;
        /// Of its sway and its bobbing, in turns.
        float phase;
    };

    std::optional<Item> itemIn(int cell, float drifted, float spriteScale) const;
    void drawSwaying(Painter& painter, const Item& item, const Affine& toScreen, const Rect& rect,
                     const Paint& paint) const;

    std::vector<Sprite> m_sprites;
    bool m_inTurn = false;
    int m_seed = 0;
    float m_spacing = 4;
    float m_jitter = 1;
    float m_chance = 1;
    std::optional<float> m_from, m_to, m_ceiling;
    Ref<Terrain> m_ground;
    float m_lean = 0;
    Range<float> m_y, m_size{1, 1};
    bool m_mirror = true;
    float m_drift = 0, m_sway = 0, m_bob = 0;
};

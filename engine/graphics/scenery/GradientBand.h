#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// A level band of colours, such as the sky or the water, that follows its material.
class GradientBand : public Renderer {
public:
    /// The colour at one height: `color` times the material's `property`, moved by `mix` toward another property.
    struct Stop {
        float y = 0;
        Color color;
        std::string property, toward;
        float mix = 0;

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

protected:
    /// A height in the object's space, and its colour now.
    using Level = std::pair<float, Color>;

    /// The part of the band's plane that is in view, in the object's space.
    Rect visibleArea(const View& view) const;
    /// From the top down, carried on to the edges of `area` where the band is open.
    std::vector<Level> levels(const Rect& area) const;
    void drawLevels(Painter& painter, const View& view, const Rect& area, std::span<const Level> levels) const;

private:
    std::vector<Stop> m_stops;
    float m_width = 0;
    bool m_openTop = false, m_openBottom = false;
};

/// A band whose top is moving waves, with a line of foam.
class WaterSurface : public GradientBand {
public:
    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

private:
    float heightAt(float x, double seconds) const;

    float m_waveHeight = 0.06f, m_waveLength = 2.6f, m_waveSpeed = 0.6f, m_phase = 0;
    Color m_foamColor;
    float m_foamWidth = 0.06f;
    Share m_foamLit{0.6f};
};

} // namespace engine

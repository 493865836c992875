/*
 * Draws horizontal bands of blended colours, and a water band with a waving top. On each draw the
 * stops become levels, coloured by the material and sorted from the top down, and these become a
 * grid two vertices wide. WaterSurface reuses the same levels, but swaps the highest one for a
 * finely stepped strip with foam. All of this happens in the object's space, cut to what the view
 * shows.
 */
#include "engine/graphics/scenery/GradientBand.h"

#include "engine/graphics/Light.h"
#include "engine/graphics/renderers/Shapes.h"

namespace engine {

void GradientBand::Stop::describe(Fields& fields)
{
    fields("y", y);
    fields("color", color);
    fields("property", property);
    fields("toward", toward);
    fields("mix", mix);
}

void GradientBand::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("stops", m_stops);
    fields("width", m_width);
    fields("openTop", m_openTop);
    fields("openBottom", m_openBottom);
}

void GradientBand::draw(Painter& painter, const View& view)
{
    const Rect area = visibleArea(view);
    drawLevels(painter, view, area, levels(area));
}

Rect GradientBand::visibleArea(const View& view) const
{
    const Rect seen = object().toWorld().inverse().bounds(view.visible);
    // A width of 0 or less means no side limits, so the band fills the view. Otherwise it is
    // centred on the object.
    if (m_width <= 0)
        return seen;
    return Rect::between({std::max(seen.x, -m_width / 2), seen.y}, {std::min(seen.max().x, m_width / 2), seen.max().y});
}

std::vector<GradientBand::Level> GradientBand::levels(const Rect& area) const
{
    std::vector<Level> levels;
    for (const Stop& stop : m_stops) {
        const Color base = m_material
                               ? lerpClamped(m_material->color(stop.property), m_material->color(stop.toward), stop.mix)
                               : Color::white();
        levels.emplace_back(stop.y, base * stop.color);
    }
    if (levels.empty())
        return levels;
    // The code below takes the front as the highest level and the back as the lowest. Stops at the
    // same height keep their listed order, so two of them can make a hard edge.
    std::ranges::stable_sort(levels, std::greater(), &Level::first);
    // With the highest stop at 3 and the view reaching up to 5, a level at 5 in the same colour is
    // added. The stops in between stay untouched.
    if (m_openTop && area.max().y > levels.front().first)
        levels.insert(levels.begin(), {area.max().y, levels.front().second});
    if (m_openBottom && area.y < levels.back().first)
        levels.push_back({area.y, levels.back().second});
    return levels;
}

void GradientBand::drawLevels(Painter& painter, const View& view, const Rect& area, std::span<const Level> levels) const
{
    // One level alone spans no area, and a band wholly above or below the view needs no drawing.
    if (area.width <= 0 || levels.size() < 2 || levels.back().first > area.max().y || levels.front().first < area.y)
        return;
    std::vector<Vertex> sheet;
    for (const auto& [y, color] : levels)
        for (const float x : {area.x, area.max().x})
            sheet.push_back({{x, y}, color});
    painter.beginPlain();
    painter.drawGrid({}, view.toScreen * object().toWorld(), sheet, 2, basePaint(view));
}

void WaterSurface::describe(Fields& fields)
{
    GradientBand::describe(fields);
    fields("waveHeight", m_waveHeight);
    fields("waveLength", m_waveLength);
    fields("waveSpeed", m_waveSpeed);
    fields("phase", m_phase);
    fields("foamColor", m_foamColor);
    fields("foamWidth", m_foamWidth);
    fields("foamLit", m_foamLit);
}

// Three waves of unrelated lengths, one running against the others, so that the pattern never repeats.
float WaterSurface::heightAt(float x, double seconds) const
{
    // Both values count in whole turns. The three amplitudes below add up to 1.2, so the height
    // stays within 1.2 times m_waveHeight. The caller must rule out a wave length of 0.
    const double place = x / m_waveLength + m_phase, travel = seconds * m_waveSpeed / m_waveLength;
    return m_waveHeight * (0.6f * std::sin(turnsToAngle(place + travel)) +
                           0.25f * std::sin(turnsToAngle(place * 2.27 - travel * 1.6)) +
                           0.35f * std::sin(turnsToAngle(place * 0.37 + travel * 0.55)));
}

void WaterSurface::draw(Painter& painter, const View& view)
{
    constexpr int MostSteps = 400;
    const Rect area = visibleArea(view);
    const std::vector<Level> all = levels(area);
    if (all.size() < 2 || area.width <= 0 || m_waveLength <= 0)
        return;

    // Only a narrow strip needs the waves' many vertices; below it, the band is as plain as any other.
    const auto [top, topColor] = all[0];
    // 1.5 leaves room above the waves' largest swing of 1.2. With the default sizes the margin is
    // 1.5 * 0.06 + 0.06 = 0.15.
    const float margin = 1.5f * std::abs(m_waveHeight) + m_foamWidth;
    // The strip blends between the first two colours only, so it must not reach below the second
    // level.
    const float calm = std::max(all[1].first, top - margin);
    // This is the colour the plain band would have at that height, so the two parts join unseen.
    // With levels at 0 and -2 and a margin of 0.15, the mix is 0.075. The lower bound avoids a
    // division by zero when both levels are at one height.
    const Color calmColor = lerpClamped(topColor, all[1].second, (top - calm) / std::max(top - all[1].first, 1e-4f));
    std::vector<Level> below = all;
    below[0] = {calm, calmColor};
    drawLevels(painter, view, area, below);
    if (calm > area.max().y || top + margin < area.y)
        return;

    const Affine toScreen = view.toScreen * object().toWorld();
    const float pixel = 1 / scaleOf(toScreen);
    // Sixteen steps for each wave length, or wider ones where the area would need more than
    // MostSteps. At the default length a step is 0.1625, up to an area 65 wide.
    const float step = std::max(m_waveLength / 16, area.width / MostSteps);
    std::vector<Vertex> sheet;
    std::vector<StrokePoint> foam;
    for (float i = std::floor(area.x / step), last = std::ceil(area.max().x / step); i <= last; ++i) {
        // The steps lie at multiples of the step width, not at the view's edge, so the waves keep
        // their shape as the camera moves. Only the outermost ones are pulled in to the area.
        const float x = std::clamp(i * step, area.x, area.max().x);
        // A deep trough stops at the calm line, or the strip would fold over itself.
        const float wave = heightAt(x, time()), y = std::max(top + wave, calm);
        // The clear row one pixel above the surface softens its edge.
        sheet.insert(sheet.end(),
                     {{{x, y + pixel}, topColor.withAlpha(0)}, {{x, y}, topColor}, {{x, calm}, calmColor}});
        // The foam is 30% wider where the crest is 1 and 30% narrower where it is -1.
        const float crest = m_waveHeight != 0 ? wave / m_waveHeight : 0;
        foam.push_back({{x, y}, m_foamWidth * (1 + 0.3f * crest), m_foamColor});
    }
    painter.drawGrid({}, toScreen, sheet, 3, basePaint(view));
    const Color light = lerpClamped(Color::white(), Lighting::current().lightTint(), m_foamLit.value);
    if (m_foamWidth > 0)
        drawStroke(painter, toScreen, foam, {light.withAlpha(view.alpha)});
}

} // namespace engine

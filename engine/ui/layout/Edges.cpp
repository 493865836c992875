/*
 * Reads the padding and alignment fields of layouts from data into plain structs.
 */
#include "engine/ui/layout/Edges.h"

namespace engine {

void Codec<Edges>::read(const Reader& in, Edges& edges)
{
    if (in.isArray() && in.size() == 4) {
        const auto side = [&](size_t index) { return float(in.element(index).number()); };
        edges = {side(0), side(1), side(2), side(3)};
        return;
    }
    Vec2 both;
    readValue(in, both);
    edges = {both.x, both.y, both.x, both.y};
}

void Codec<Alignment>::read(const Reader& in, Alignment& alignment)
{
    const int index =
        in.choice({"bottomLeft", "bottom", "bottomRight", "left", "center", "right", "topLeft", "top", "topRight"});
    // The names run row by row from the bottom: "topLeft" is 6, which gives (0, 2) / 2 = (0, 1).
    alignment.point = Vec2(index % 3, index / 3) / 2.f;
}

} // namespace engine

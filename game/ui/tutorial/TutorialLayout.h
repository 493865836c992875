#pragma once

#include "game/Prelude.h"

#include <span>

/// Where a step's box and skip button go on a screen of any shape: somewhere that leaves the control it points at,
/// the window's title and its close button in sight, and that covers as little as it can of the other texts and
/// controls, looking as much like itself as it can while it covers none.
class TutorialLayout {
public:
    /// A size that a piece can take: its own size on screen, the scale it is drawn at, and how much worse than its
    /// natural shape that looks, in square units of sight lost.
    struct Shape {
        Vec2 size;
        float scale = 1;
        float penalty = 0;
    };

    /// A place for a piece in one of its shapes.
    struct Spot {
        Rect rect;
        float scale = 1;
        float penalty = 0;
    };

    /// Something that a piece had better not cover; the weight says how much worse that is than covering text.
    struct Sight {
        Rect rect;
        float weight = 1;
    };

    /// What a piece must not cover, what it had better not, and what it had rather not, such as icons.
    struct Obstacles {
        std::vector<Rect> keepClear;
        std::vector<Sight> avoid;
        std::vector<Sight> spare;
    };

    /// The spot, of those in order of preference, that covers least of `keepClear`, then least of `avoid`, then of
    /// `spare`, then has the smallest penalty. None for no spots.
    static std::optional<Spot> choose(std::span<const Spot> spots, const Obstacles& obstacles);

    /// Each shape at each of `alignments` within `screen`, `margin` in from its edges: (0, 0) is the lower left
    /// corner, (0.5, 1) the middle of the top. Shape by shape.
    static std::vector<Spot> spotsWithin(const Rect& screen, std::span<const Shape> shapes, Vec2 margin,
                                         std::span<const Vec2> alignments);

    /// How much of the two overlap.
    static float overlap(const Rect& a, const Rect& b);
};

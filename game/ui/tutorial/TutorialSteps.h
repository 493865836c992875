#pragma once

/// The rows of the tutorial table that code names.
struct eTutorial {
    static constexpr int First = 1;
    static constexpr int Move = 2;
    static constexpr int FishingButton = 5;
    static constexpr int Reeling = 200;
    /// The first catch. Until it is over, the HUD shows little more than the fishing button.
    static constexpr int FirstCatch = 300;
    static constexpr int Upgrade = 400;
    static constexpr int NoAdsBubble = 501;
    static constexpr int Carry = 700;
    static constexpr int UseBait = 800;
    static constexpr int Chest = 900;
    static constexpr int Radar = 1100;
};

bool isTutorialCompleted(int step);

#pragma once

/// The rows of the tutorial table that code names. The others are reached through a row's `nextId`.
struct eTutorial {
    static constexpr int None = 0;
    static constexpr int First = 1;
    static constexpr int Move = 2;
    /// Brings the fishing button.
    static constexpr int FishingStart = 5;
    static constexpr int Reeling = 200;
    /// The first catch. Until it is kept, the HUD shows little more than the fishing button.
    static constexpr int Carry = 300;
    static constexpr int ActiveMainUI = 302;
    static constexpr int Upgrade = 400;
    static constexpr int OptionItem = 500;
    static constexpr int BasicEnd = 501;
    static constexpr int Aquarium = 600;
    /// The hold.
    static constexpr int Fishnet = 700;
    static constexpr int UseBait = 800;
    static constexpr int Chest = 900;
    static constexpr int DecoSetting = 1000;
    static constexpr int Radar = 1100;
};

bool isTutorialCompleted(int step);

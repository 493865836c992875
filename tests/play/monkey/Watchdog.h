#pragma once

#include "engine/scene/Object.h"
#include "tools/drive/Driver.h"

#include <set>

bool isFishOnHook();
/// How much of an object can be seen: 0 when it is inactive or faded out.
float opacityOf(const engine::Object& object);

/// Looks at the game after every frame, and throws at the first thing that must never be.
class Watchdog {
public:
    void inspect(Driver& game);
    /// The game was started anew.
    void forget();

    /// The scenes and windows that it has seen.
    const std::set<std::string>& seen() const { return m_seen; }
    int casts() const { return m_casts; }
    int catches() const { return m_catches; }
    int purchases() const { return m_purchases; }

private:
    void inspectPurchases(Driver& game, const GameState& now);
    void inspectCatch(const GameState& now);
    void inspectSymptoms(const GameState& now);

    GameState m_before;
    std::string m_storedGold, m_storedGoods;
    bool m_isCatchUndecided = false;
    int m_carried = 0;
    /// For how many frames on end each symptom has shown.
    std::map<std::string_view, int> m_symptomFrames;
    std::set<std::string> m_seen;
    int m_casts = 0, m_catches = 0, m_purchases = 0;
};

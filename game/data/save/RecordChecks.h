#pragma once

#include "game/data/save/Records.h"

/// What a player knows an entry as that a load took out of its record, or brought down, because this version of the
/// game no longer has it. `Unseen` is what no player sees, such as a tutorial step that is gone: it is only logged.
enum class eStale {
    HoldFish,
    AquariumFish,
    BookFish,
    Boats,
    Crew,
    Seas,
    Chests,
    QuestFish,
    Items,
    Tackle,
    Progress,
    Unseen
};

/// One entry that a load took out of a saved record, or brought down to its row's new most, since a later version of
/// the game retired its row or lowered the most: the rest of the record is kept.
struct StaleEntry {
    eUserDataKey record;
    eStale what;
    /// How many of it went: fish, boats, or items above the new most.
    int count = 1;
    /// Where in the record it was, and why it went, for the log.
    std::string why;
};

/// What a record holds that only damage or another program can produce (a negative count, a row named twice, the
/// first boat gone, an equipped boat that is not owned), or empty when it holds nothing of the kind. A record from
/// outside is taken only when it is sound, for it replaces the player's own. T is a holder class.
template <class T>
std::string problemWith(const typename T::Data& record);

/// Takes out of a sound record what an earlier version of the game wrote and this one no longer has: an entry whose
/// row is gone, a count above its row's most, an equipped boat or crew whose row is gone (the first takes its place).
/// Adds what it took to `taken`.
template <class T>
void mendStale(typename T::Data& record, std::vector<StaleEntry>& taken);

/// Checks a record as it was read, then mends it: empty when it could be the game's own, or else what is wrong.
template <class T>
std::string checkAndMend(typename T::Data& record, std::vector<StaleEntry>& taken)
{
    if (std::string problem = problemWith<T>(record); !problem.empty())
        return problem;
    mendStale<T>(record, taken);
    return {};
}

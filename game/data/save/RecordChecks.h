#pragma once

#include "game/data/save/Records.h"

/// What a record holds that the game itself never writes (a row that the tables lack, a negative count, more than a
/// capacity allows, an equipped boat that is not owned, a starting item gone), or empty when it holds nothing of the
/// kind. A record from outside is taken only when it is sound, for it replaces the player's own. T is a holder class.
template <class T>
std::string problemWith(const typename T::Data& record);

/// The first member that the game writes in `written` (a record's JSON as the game writes it) and `given` lacks, as
/// its path, or empty when it lacks none. A crew record may lack its equipped id, which then reads as none.
std::string missingMember(const Json& given, const std::string& written);

/// What makes `record`, read from `given`, a record that the game could not have written: a member that the game
/// writes and the text lacks, or what problemWith finds. Empty when it could be the game's own.
template <class T>
std::string problemWith(const typename T::Data& record, const Json& given)
{
    if (std::string missing = missingMember(given, toJson(record)); !missing.empty())
        return missing;
    return problemWith<T>(record);
}

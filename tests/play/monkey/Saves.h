#pragma once

#include "engine/core/Random.h"
#include "tools/drive/Driver.h"

enum class Progress { New, Middle, Finished };

const char* nameOf(Progress progress);

/// Options for a game in English that prints no log unless LUREWICK_LOG is set.
DriverOptions quietGame(const std::filesystem::path& dataDir, std::uint64_t seed);

/// Fills an empty data folder with the saves of a player who has come so far. The seed varies the details.
void writeSaves(const std::filesystem::path& dataDir, Progress progress, std::uint64_t seed);

/// What the preferences hold for each of the player's records, by key.
using StoredRecords = std::map<std::string, std::string>;
StoredRecords storedRecords(const engine::Preferences& preferences);

/// The first of a test's seeds. LUREWICK_SEED moves them all, to hunt where nobody has been yet.
std::uint64_t firstSeed();

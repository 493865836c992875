/*
 * Keeps marks in the preferences about what happened to a save, and tells the player of them later
 * in a single window. The remember functions only write: one word for the file as a whole, lists
 * of record keys, and name=count pairs for what was taken out. text() turns the marks into
 * paragraphs, and show() posts these and removes the marks when the window is answered. Key lists
 * and counts add up until then, so several reads can come before one notice, while the word for
 * the file is replaced.
 */
#include "game/shell/scenes/DamagedSaveNotice.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/text/LanguageHelper.h"
#include "game/shell/text/StringHelper.h"

#include <map>
#include <sstream>

namespace {

using Recovery = engine::Preferences::Recovery;

/// What a start made of the file; the name is the mark as it is saved.
struct FileMark {
    const char* name;
    Recovery recovery;
    bool isBackupDamaged;
    eString text;
};

// Each of the four recoveries stands here with and without a damaged backup, so such a pair
// matches exactly one row. Rows that share a name must share a text too, because text() looks up
// by the name alone and takes the first match.
constexpr FileMark FileMarks[] = {
    {"FromBackup", Recovery::FromBackup, false, eString::MsgSaveRestoredFromBackup},
    {"FromBackup", Recovery::FromBackup, true, eString::MsgSaveRestoredFromBackup},
    {"Restored", Recovery::Restored, false, eString::MsgSaveRestoredWhenMissing},
    {"Restored", Recovery::Restored, true, eString::MsgSaveRestoredWhenMissing},
    {"Salvaged", Recovery::Salvaged, false, eString::MsgSavePartlyRead},
    {"SalvagedCopyDamaged", Recovery::Salvaged, true, eString::MsgSavePartlyReadCopyDamaged},
    {"NewGame", Recovery::NewGame, false, eString::MsgSaveLostNewGame},
    {"NewGameCopyDamaged", Recovery::NewGame, true, eString::MsgSaveLostCopyDamaged},
};

/// The part of their game that a player knows each record as.
eString partOf(eUserDataKey key)
{
    // Several records may give the same part, which partsUnder then names once. A record without a
    // case of its own is told as quests and rewards.
    switch (key) {
    case eUserDataKey::Currency: return eString::SavedGold;
    case eUserDataKey::Boat:
    case eUserDataKey::Crew: return eString::SavedBoatsAndCrew;
    case eUserDataKey::Rod:
    case eUserDataKey::Reel:
    case eUserDataKey::FishLine:
    case eUserDataKey::OptionItem:
    case eUserDataKey::Status: return eString::SavedTackle;
    case eUserDataKey::Carry: return eString::SavedHold;
    case eUserDataKey::Aquarium: return eString::SavedAquarium;
    case eUserDataKey::Catalog: return eString::SavedFishBook;
    case eUserDataKey::Map:
    case eUserDataKey::EventMap: return eString::SavedSeas;
    case eUserDataKey::Info: return eString::SavedInfo;
    case eUserDataKey::Tutorial: return eString::SavedTutorial;
    default: return eString::SavedQuestsAndRewards;
    }
}

/// How a player knows what was taken out, with its mark as it is saved; what no player sees is not told.
struct StaleLine {
    eStale what;
    const char* name;
    eString text;
};

// The order here is the order of the lines in the notice. A name must hold no space and no equals
// sign, since the saved words are cut at both, and a kind without a row is neither counted nor
// told.
constexpr StaleLine StaleLines[] = {
    {eStale::HoldFish, "HoldFish", eString::StaleHoldFish},
    {eStale::AquariumFish, "AquariumFish", eString::StaleAquariumFish},
    {eStale::BookFish, "BookFish", eString::StaleBookFish},
    {eStale::Boats, "Boats", eString::StaleBoats},
    {eStale::Crew, "Crew", eString::StaleCrew},
    {eStale::Seas, "Seas", eString::StaleSeas},
    {eStale::Chests, "Chests", eString::StaleChests},
    {eStale::QuestFish, "QuestFish", eString::StaleQuests},
    {eStale::Items, "Items", eString::StaleItems},
    {eStale::Tackle, "Tackle", eString::StaleTackle},
    {eStale::Progress, "Progress", eString::StaleProgress},
};

std::vector<std::string> split(const std::string& keys)
{
    std::vector<std::string> words;
    // Reading by word treats a run of spaces as one gap, so an empty string gives no words rather
    // than one empty word.
    std::istringstream in(keys);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

/// Adds the records' keys to those under the mark.
void mark(engine::Preferences& preferences, const char* markKey, const std::vector<eUserDataKey>& records)
{
    // Starts from the keys already saved, so an earlier mark that was not yet told survives. With
    // "A B" saved, records named B and C give "A B C".
    std::vector<std::string> keys = split(preferences.getString(markKey));
    for (const eUserDataKey record : records)
        if (std::ranges::count(keys, nameOf(record)) == 0)
            keys.emplace_back(nameOf(record));
    std::string joined;
    for (const std::string& key : keys)
        joined += (joined.empty() ? "" : " ") + key;
    // With no keys at all the preference is left untouched instead of being set to an empty
    // string.
    if (!joined.empty())
        preferences.setString(markKey, joined);
}

/// The parts that the marked records belong to, once each, in the order of the records.
std::string partsUnder(const char* markKey)
{
    const std::vector<std::string> keys = split(Application::current().preferences().getString(markKey));
    std::vector<eString> parts;
    // Walking the enumeration rather than the saved words fixes the order and passes over words
    // that name no record. Boat and Crew, both marked, give their shared part once.
    for (int index = 0; index < UserDataKeyCount; ++index) {
        const auto key = static_cast<eUserDataKey>(index);
        if (std::ranges::count(keys, nameOf(key)) > 0 && std::ranges::count(parts, partOf(key)) == 0)
            parts.push_back(partOf(key));
    }
    // Chinese and Japanese list with the enumeration comma.
    const eLanguage language = LanguageHelper::appLanguage();
    const bool isEastAsian = language == eLanguage::Jp || language == eLanguage::Cn || language == eLanguage::Tw;
    std::string text;
    for (const eString part : parts)
        text += (text.empty() ? "" : isEastAsian ? "、" : ", ") + StringHelper::get(part);
    return text;
}

/// The counts under the stale mark, by the mark's names.
std::map<std::string, std::int64_t> staleCounts(const engine::Preferences& preferences)
{
    std::map<std::string, std::int64_t> counts;
    for (const std::string& word : split(preferences.getString(DamagedSaveNotice::StaleKey))) {
        // A word without an equals sign is skipped, and a name that occurs twice has its counts
        // summed: "Boats=2 Boats=3" gives 5. Text that is no number counts as 0, which staleLines
        // leaves out.
        const size_t equals = word.find('=');
        if (equals != std::string::npos)
            counts[word.substr(0, equals)] += std::atoll(word.c_str() + equals + 1);
    }
    return counts;
}

/// One line for each kind of thing that was taken out, in the order of the lines.
std::string staleLines()
{
    const auto counts = staleCounts(Application::current().preferences());
    std::string text;
    for (const StaleLine& line : StaleLines)
        if (const auto found = counts.find(line.name); found != counts.end() && found->second > 0)
            text +=
                (text.empty() ? "" : "\n") + StringHelper::get(line.text, ExtensionHelper::longComma(found->second));
    return text;
}

} // namespace

void DamagedSaveNotice::remember(engine::Preferences& preferences)
{
    // Any other recovery matches no row, so nothing is written and a mark from an earlier start
    // stays.
    for (const FileMark& mark : FileMarks)
        if (preferences.recovery() == mark.recovery && preferences.isBackupDamaged() == mark.isBackupDamaged) {
            preferences.setString(Key, mark.name);
            // Should the game end at once, the next start still tells.
            preferences.commit();
        }
}

void DamagedSaveNotice::remember(engine::Preferences& preferences, const RecordsRead& read)
{
    // Comes before the return below, because entries can have been taken out, or the format can be
    // newer, even when the records count as whole. It commits its own marks.
    rememberStale(preferences, read.stale, read.format > SaveFormatVersion);
    if (read.isWhole())
        return;
    mark(preferences, FromBackupKey, read.fromBackup);
    mark(preferences, ResetKey, read.reset);
    preferences.commit();
}

void DamagedSaveNotice::rememberStale(engine::Preferences& preferences, const std::vector<StaleEntry>& stale,
                                      bool isNewer)
{
    // Adds to the counts of earlier reads: with "Boats=2" saved, an entry of 3 boats makes
    // "Boats=5".
    auto counts = staleCounts(preferences);
    bool isTold = false;
    for (const StaleEntry& entry : stale)
        if (const auto line = std::ranges::find(StaleLines, entry.what, &StaleLine::what);
            line != std::end(StaleLines)) {
            counts[line->name] += entry.count;
            isTold = true;
        }
    // Stays false when all entries are of kinds without a row in StaleLines, and then the saved
    // counts are not rewritten.
    if (isTold) {
        std::string words;
        // The map yields the names in alphabetical order, which does not matter to the notice,
        // since staleLines looks each one up by name.
        for (const auto& [name, count] : counts)
            words += format("{0}{1}={2}", words.empty() ? "" : " ", name, count);
        preferences.setString(StaleKey, words);
    }
    // Only the presence of this key is asked for later, not its value.
    if (isNewer)
        preferences.setString(NewerKey, "1");
    if (isTold || isNewer)
        preferences.commit();
}

void DamagedSaveNotice::rememberCloudKept(engine::Preferences& preferences, const std::vector<eUserDataKey>& kept)
{
    // Without this, a call with nothing to tell would still commit the preferences.
    if (kept.empty())
        return;
    mark(preferences, CloudKeptKey, kept);
    preferences.commit();
}

std::string DamagedSaveNotice::text()
{
    std::vector<std::string> paragraphs;
    const std::string fileMark = Application::current().preferences().getString(Key);
    // An absent or unknown mark matches no row and simply adds no paragraph; the comparison is by
    // the characters, as one side is a std::string.
    if (const auto found = std::ranges::find(FileMarks, fileMark, &FileMark::name); found != std::end(FileMarks))
        paragraphs.push_back(StringHelper::get(found->text));
    if (Application::current().preferences().has(NewerKey))
        paragraphs.push_back(StringHelper::get(eString::MsgSavedByNewerVersion));
    // partsUnder gives an empty text when no record is marked, so a paragraph appears only if it
    // has parts to name.
    if (const std::string parts = partsUnder(FromBackupKey); !parts.empty())
        paragraphs.push_back(StringHelper::get(eString::MsgRecordsFromBackup, parts));
    if (const std::string parts = partsUnder(ResetKey); !parts.empty())
        paragraphs.push_back(StringHelper::get(eString::MsgRecordsReset, parts));
    if (const std::string parts = partsUnder(CloudKeptKey); !parts.empty())
        paragraphs.push_back(StringHelper::get(eString::MsgCloudRecordsKept, parts));
    if (const std::string lines = staleLines(); !lines.empty())
        paragraphs.push_back(StringHelper::get(eString::MsgStaleTakenOut, lines));
    std::string text;
    // A blank line parts the paragraphs, and with no marks the text stays empty, which show()
    // takes as nothing to tell.
    for (const std::string& paragraph : paragraphs)
        text += (text.empty() ? "" : "\n\n") + paragraph;
    return text;
}

// Returns false without calling `then` when there is nothing to tell, so the caller has to go on
// by itself. On true, `then` is left to the window.
bool DamagedSaveNotice::show(Action then)
{
    const std::string told = text();
    if (told.empty())
        return false;
    // The marks stay until the window is answered, so a notice cut short can be told again. They
    // are removed before `then` runs, so marks that it leaves are not swept away with the old
    // ones.
    const Action done = [then = std::move(then)] {
        engine::Preferences& preferences = Application::current().preferences();
        for (const char* key : {Key, FromBackupKey, ResetKey, CloudKeptKey, StaleKey, NewerKey})
            preferences.remove(key);
        then();
    };
    // Both actions are the same, so whichever the window calls, the marks are removed and the game
    // goes on.
    post<MsgOKMessageWindow>(told, done, done);
    return true;
}

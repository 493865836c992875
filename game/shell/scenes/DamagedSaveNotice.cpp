#include "game/shell/scenes/DamagedSaveNotice.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/text/StringHelper.h"

namespace {

using Recovery = engine::Preferences::Recovery;

/// As the mark is saved.
constexpr std::pair<Recovery, const char*> RecoveryNames[] = {
    {Recovery::FromBackup, "FromBackup"},
    {Recovery::Salvaged, "Salvaged"},
    {Recovery::NewGame, "NewGame"},
};

constexpr std::pair<Recovery, eString> RecoveryTexts[] = {
    {Recovery::FromBackup, eString::MsgSaveRestoredFromBackup},
    {Recovery::Salvaged, eString::MsgSavePartlyRead},
    {Recovery::NewGame, eString::MsgSaveLostNewGame},
};

} // namespace

void DamagedSaveNotice::remember(engine::Preferences& preferences)
{
    for (const auto& [recovery, name] : RecoveryNames)
        if (preferences.recovery() == recovery) {
            preferences.setString(Key, name);
            // Should the game end at once, the next start still tells.
            preferences.commit();
        }
}

bool DamagedSaveNotice::show(Action then)
{
    const std::string mark = Application::current().preferences().getString(Key);
    const auto named = std::ranges::find(RecoveryNames, mark, [](const auto& entry) { return entry.second; });
    if (named == std::end(RecoveryNames))
        return false;

    const eString text =
        std::ranges::find(RecoveryTexts, named->first, [](const auto& entry) { return entry.first; })->second;
    const Action done = [then = std::move(then)] {
        Application::current().preferences().remove(Key);
        then();
    };
    post<MsgOKMessageWindow>(StringHelper::get(text), done, done);
    return true;
}

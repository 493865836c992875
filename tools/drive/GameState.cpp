/*
 * Gathers a GameState from the stage, the user data, the window manager and the play scene.
 * Whatever does not exist yet is skipped and keeps its default, so it can be called at any time
 * after start, even while scenes change.
 */
#include "tools/drive/Driver.h"

#include "engine/scene/Stage.h"
#include "game/data/user/User.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"

namespace {

/// Nothing before the machine's first switch.
template <class State>
std::optional<std::string> stateName(State state, std::initializer_list<const char*> names)
{
    // A state of -1 becomes a huge index, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(state);
    return index < names.size() ? std::optional<std::string>(names.begin()[index]) : std::nullopt;
}

} // namespace

GameState Driver::state() const
{
    GameState state{.scene = Stage::current().sceneName(), .timeScale = Time::scale()};
    if (User::instance().isInitialized())
        state.gold = User::instance().userCurrency().gold();
    if (const auto windows = GameUIManager::Instance())
        state.windows = windows->navigation();
    if (const auto scene = PlayScene::current()) {
        // Names are picked by position and must follow the order of the states' enum.
        state.playState = stateName(scene->getCurStateCase(), {"Intro", "Cartoon", "Idle", "MoveScene"});
        state.fishingState =
            stateName(scene->fishingMgr().getCurStateCase(), {"Intro", "Idle", "Move", "ControlPower", "Casting",
                                                              "Reeling", "ReelingEnd", "Fail", "ReelReturn"});
    }
    return state;
}

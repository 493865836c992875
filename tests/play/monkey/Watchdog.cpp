/*
 * Checks the game after each step of the monkey and throws at the first broken rule. Purchases and
 * catches are judged by comparing the present state with the one from the last inspection, while
 * faults that may show briefly during a transition must last for a run of frames. The counters and
 * the set of seen scenes and windows outlive a restart, but what is compared between frames has to
 * be dropped with forget.
 */
#include "tests/play/monkey/Watchdog.h"
#include "game/data/user/User.h"
#include "game/menus/aquarium/UIAquariumScene.h"
#include "game/world/aquarium/AquariumScene.h"

#include "engine/system/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/radar/UIPlayRadarButton.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/camera/CameraController.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

namespace {

/// Longer than any fade or hand-over between windows.
constexpr int PatienceFrames = 90;

void require(bool condition, std::string_view otherwise)
{
    if (!condition)
        throw std::runtime_error(std::string(otherwise));
}

} // namespace

bool isFishOnHook()
{
    // Without a play scene there is no hook, and the answer is false.
    const Ref<PlayScene> scene = PlayScene::current();
    return scene && scene->player().fishHook().hangedFish();
}

float opacityOf(const Object& object)
{
    float opacity = object.isActive() ? 1 : 0;
    // Groups multiply from the object up to its root: a half-faded panel in a half-faded window
    // gives 0.25. One group at 0 anywhere above hides the object.
    for (const Object* part = &object; part; part = part->parent().get())
        if (const Ref<CanvasGroup> group = part->get<CanvasGroup>())
            opacity *= group->alpha();
    return opacity;
}

void Watchdog::inspect(Driver& game)
{
    if (!game.errors().empty())
        throw std::runtime_error("An error was logged: " + game.errors().front());
    GameState now = game.state();
    require(now.gold >= 0, "The gold is negative");
    inspectPurchases(game, now);
    inspectCatch(now);
    inspectSymptoms(now);

    m_seen.insert(now.scene);
    m_seen.insert(now.windows.begin(), now.windows.end());
    // Comes last, because the checks above need the earlier state and the move empties this one.
    m_before = std::move(now);
}

void Watchdog::forget()
{
    // With a blank state before it, the next frame counts as a change of scene, so its gold is
    // stored but not judged.
    m_before = {};
    m_isCatchUndecided = false;
    m_symptomFrames.clear();
}

// A frame is one commit, so a purchase is whole after any kill if both its sides are stored in the same frame.
void Watchdog::inspectPurchases(Driver& game, const GameState& now)
{
    const Preferences& preferences = game.app().preferences();
    // The goods are joined into one string because it matters only whether something changed, not
    // what.
    std::string gold = preferences.getString("Currency"), goods;
    for (const char* key : {"OptionItem", "Crew", "Boat", "Rod", "Reel", "FishLine", "Aquarium"})
        goods += preferences.getString(key);

    // Frames in which the scene changes are left out, as are scenes other than these two.
    if (now.gold != m_before.gold && now.scene == m_before.scene && (now.scene == "Play" || now.scene == "Aquarium")) {
        require(gold != m_storedGold, "The gold changed and was not saved");
        // Rising gold only has to be saved. Falling gold must also change a stored item in the
        // same frame.
        if (now.gold < m_before.gold) {
            require(goods != m_storedGoods, "Gold was taken, and nothing was saved in return");
            ++m_purchases;
        }
    }
    // Kept even when nothing was judged, or a later purchase would be compared with outdated
    // records.
    m_storedGold = std::move(gold);
    m_storedGoods = std::move(goods);
}

void Watchdog::inspectCatch(const GameState& now)
{
    // Counts the moment of entering a state, so a reel that lasts 200 frames is one cast.
    if (now.fishingState != m_before.fishingState) {
        m_casts += now.fishingState == "Reeling";
        m_catches += now.fishingState == "ReelingEnd" && isFishOnHook();
    }
    // Loading from the cloud gives up the present game on purpose.
    require(!m_isCatchUndecided || now.playState || GameSceneManager::instance().currentSceneName() == "LoadData",
            "A catch was lost with its scene");
    // Outside play the count is taken as 0, without asking the user data.
    const int carried = now.playState ? User::instance().userCarry().count() : 0;
    // The fish was on the hook a frame ago and is gone now. The hold must have grown by exactly
    // one, say from 4 to 5, unless a toast is showing.
    if (m_isCatchUndecided && now.playState && !isFishOnHook())
        require(carried == m_carried + 1 || std::ranges::count(now.windows, "UIToastWindow") > 0,
                "A catch became neither cargo nor bait");
    // Both are set after the checks, which need the values of the frame before.
    m_carried = carried;
    m_isCatchUndecided = (now.fishingState == "ReelingEnd" || now.fishingState == "Idle") && isFishOnHook();
}

void Watchdog::inspectSymptoms(const GameState& now)
{
    // Counts frames in a row for each message, so two symptoms must not share a wording. One good
    // frame sets the count back to 0, and the 90th bad one throws, after 1.5 s at 60 frames a
    // second. Conditions are passed in rather than tested around the call, because a false one has
    // to reset the count.
    const auto symptom = [this](std::string_view what, bool shows) {
        int& frames = m_symptomFrames[what];
        frames = shows ? frames + 1 : 0;
        require(frames < PatienceFrames, what);
    };
    // Clearing here keeps a count from being carried over into the next visit.
    if (now.scene != "Play" && now.scene != "Aquarium")
        return m_symptomFrames.clear();

    // Windows, lessons and loading may each rightly stop time or hide buttons, so most symptoms
    // count only without them.
    const bool isClear =
        now.windows.empty() && !TutorialManager::instance().isRunning() && !GameSceneManager::instance().isLoading();
    const Ref<PlayScene> scene = PlayScene::current();
    // The radar in this state is the one accepted reason for another time scale on a clear screen.
    const bool isScanning = scene && UIPlaySceneHelper::getRadarState() == UIPlayRadarButton::eState::Limit;
    symptom("Time stands still for no reason", isClear && !isScanning && now.timeScale != 1);
    const Ref<AquariumScene> aquarium = AquariumScene::current();
    const bool isBlurred =
        (scene && scene->cameraController().isBlurred()) || (aquarium && aquarium->cameraController().isBlurred());
    symptom("The world is blurred behind no window", isClear && isBlurred);
    // Not tied to a clear screen, since it is about what lies behind a window: time must stand at
    // 0 while the world is blurred or the pause window is open.
    symptom("The world goes on behind a window that stops it",
            now.timeScale != 0 && (isBlurred || std::ranges::count(now.windows, "UIPauseWindow") > 0));
    if (aquarium)
        symptom("The aquarium's exit is hidden",
                isClear && opacityOf(*UIAquariumScene::current()->object().find("ExitButton")) < 1);
    if (!scene)
        return;

    // The resting state of play, in which the buttons below are expected at full opacity. A slight
    // fade already counts as hidden.
    const bool isAtSea = isClear && now.playState == "Idle";
    const bool isIdle = isAtSea && now.fishingState == "Idle";
    symptom("A fish is stuck on the hook", isIdle && isFishOnHook());
    const UIPlayScene& hud = scene->hud();
    symptom("The cast button is hidden", (isIdle || (isAtSea && now.fishingState == "Reeling")) &&
                                             opacityOf(hud.uiPlayBottom().uiPlayFishingButton().object()) < 1);
    // Before the Carry lesson is done, these buttons may rightly be missing.
    for (const auto& [what, button] :
         {std::pair("The menu buttons are hidden", "ShopButton"), std::pair("The top bar is hidden", "SettingsButton")})
        symptom(what, isIdle && isTutorialCompleted(eTutorial::Carry) && opacityOf(*hud.object().find(button)) < 1);
}

/*
 * Leads the play screen from the title or the cartoon to the state in which the player has the
 * boat. The states do their work in begin and have no update: Intro moves on when its camera pan
 * completes, while Cartoon and MoveScene wait for something outside to act. They steer fishing by
 * posting MsgSetFishingState, with Intro under the title and Idle for play. Camera, panels and
 * hook effects are set on the way, so the order within each begin matters.
 */
#include "game/world/play/PlayStateMachine.h"

#include "engine/graphics/Camera.h"
#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/scenes/DamagedSaveNotice.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/camera/CameraController.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/HookItems.h"
#include "game/world/rig/Player.h"
#include "game/world/scenery/DayController.h"

namespace {

constexpr float PanDelay = 0.5f;
constexpr float PanSeconds = 7;

class PlayStateMachineCase : public KLib::StateMachineCase {
public:
    PlayStateMachineCase(PlayStateMachine& machine, PlayScene& playScene)
        : StateMachineCase(machine), m_playScene(playScene)
    {
    }

protected:
    // Safe to hold by reference, because the scene owns the machine and the machine owns its
    // cases.
    PlayScene& m_playScene;
};

/// The title in the sky, and the camera's slow way down to the boat.
class PlayStateMachineIntro : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;

    void begin(const KLib::StateArgs&) override
    {
        Console::trace("PlayState : Intro");
        startSounds();
        // In event play groundRow returns a row of the event table, whose id must not be looked up
        // among the MapRows.
        if (PlayScene::playType() == ePlayType::Normal)
            ResourceManager::instance().instantiate(rowOf<MapRow>(PlayScene::groundRow().id).titleFishResId);

        post<MsgSetFishingState>(eFishingState::Intro);
        m_playScene.dayController().setPause(false);
        // Has to come before startPan, which takes the camera's x and z from where it stands at
        // that moment.
        post<MsgSetCameraState>(eCameraState::None, m_playScene.titleCameraDummy());
        m_playScene.hud().uiTitle().object().setActive(true);
        // The pan's completion takes the block off again, so the pan has to reach its end.
        m_playScene.hud().objScreenBlock().setActive(true);
        startPan();
        refreshHookEffect(eAbilityType::BaitGrade);
        // What a cloud load kept of this device's game, told over the sea that it loaded.
        DamagedSaveNotice::show([] {});
    }

private:
    static void startSounds()
    {
        SoundManager& sound = SoundManager::instance();
        sound.play(PlayScene::groundRow().bgmResId, SoundType::Bgm, 0, 0, true);

        // After a cloud load the sea is still sounding from the first intro.
        const auto isSea = [](const Ref<Speaker>& speaker) {
            // A speaker that no longer holds a clip does not count, as no sea would be heard from
            // it.
            return speaker->resId() == static_cast<int>(eResource::SeSeaWave) && speaker->sound().clip();
        };
        // Starting the waves unasked would lay a second loop over the one still playing.
        if (std::ranges::none_of(sound.speakers(SoundType::SE), isSea))
            sound.play(eResource::SeSeaWave, SoundType::SE, 0, 0, true);
    }

    void startPan()
    {
        Object& camera = m_playScene.cameraController().mainCamera().object();
        Object& goal = m_playScene.player().defaultCameraDummy();
        // An older tween would pull the camera elsewhere during the pan.
        killTweens(camera);
        // Only y changes. With the camera at y 30 and the goal at y 4 it waits 0.5 seconds and
        // sinks 26 in the next 7, so Idle begins 7.5 seconds after the start.
        tweenMove(camera, {camera.position().x, goal.position().y, camera.position().z}, PanSeconds)
            .ease(Ease::InOutQuad)
            .delay(PanDelay)
            .onComplete([this, &goal] {
                m_playScene.hud().objScreenBlock().setActive(false);
                setCase(ePlayState::Idle);
                // Hands the camera over with the same dummy whose height the pan aimed at.
                post<MsgSetCameraState>(eCameraState::Idle, goal);
            });
    }
};

/// The opening story. The cartoon itself moves the state on.
class PlayStateMachineCartoon : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;

    void begin(const KLib::StateArgs&) override
    {
        Console::trace("PlayState : Cartoon");
        // The day stands still during the story; Intro lets it run again.
        m_playScene.dayController().setPause(true);
        SoundManager::instance().play(eResource::BgmCartoon, SoundType::Bgm);
        ResourceManager::instance().instantiate(eResource::UICartoon, m_playScene.hud().object());
    }
};

/// The player has the boat.
class PlayStateMachineIdle : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;

    void begin(const KLib::StateArgs&) override
    {
        Console::trace("PlayState : Idle");
        // Idle is reached from the title, a map change or the aquarium, so the effects are brought
        // in line with the items here, whichever way was taken.
        for (const eAbilityType ability : PerCastAbilities)
            refreshHookEffect(ability);

        if (PlayScene::isBackFromAquarium()) {
            Player& player = m_playScene.player();
            // The boat returns to its stored x first; the camera comes second, because its dummy
            // is the player's.
            player.placeAt(User::instance().userInfo().curPlayerPosX);
            post<MsgSetCameraState>(eCameraState::None, player.defaultCameraDummy());
        }
        post<MsgUISetActiveMainPanel>(true, true);
        post<MsgUIShowAreaTitleByPortAreaTrigger>();
        TutorialManager::instance().runTutorial(eTutorial::First);
        // Posted last, so that the boat, the panel and the tutorial are set before fishing begins
        // to react to touches.
        post<MsgSetFishingState>(eFishingState::Idle);
    }
};

/// Waits to be replaced by the next scene.
class PlayStateMachineMoveScene : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;

    // Starts nothing, yet the state itself has effects: PlayScene holds the summon's timer during
    // it, and the back button no longer brings up the quit window.
    void begin(const KLib::StateArgs&) override { Console::trace("PlayState : MoveScene"); }
};

} // namespace

void PlayStateMachine::addCases(PlayScene& playScene)
{
    addCase(eCase::Intro, std::make_unique<PlayStateMachineIntro>(*this, playScene));
    addCase(eCase::Cartoon, std::make_unique<PlayStateMachineCartoon>(*this, playScene));
    addCase(eCase::Idle, std::make_unique<PlayStateMachineIdle>(*this, playScene));
    addCase(eCase::MoveScene, std::make_unique<PlayStateMachineMoveScene>(*this, playScene));
}

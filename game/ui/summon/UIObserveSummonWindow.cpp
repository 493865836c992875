/*
 * Leads from the book to a view of the fish just summoned, then back to play. openFromBook aims
 * the camera, holds the summon's time and closes the book, whose close callback opens this window.
 * The window fades in, shows the fish, waits and fades out, while a skip goes through the same
 * last steps without the wait. Flags guard showFish and finish, because the routine and a skip can
 * both reach them.
 */
#include "game/ui/summon/UIObserveSummonWindow.h"

#include "engine/ui/Widget.h"
#include "game/data/tables/GoalTables.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceIds.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/field/SummonManager.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"

namespace {

constexpr float FadeSeconds = 1;
constexpr float WatchSeconds = 4;

// Runs as the window's close callback, when the scene may already have gone, so it looks the scene
// up again.
void releaseSummonTime()
{
    if (const Ref<PlayScene> scene = PlayScene::current())
        scene->setPauseSummonTime(false);
}

} // namespace

void UIObserveSummonWindow::openFromBook()
{
    const Ref<UIGameWindow> book = gameUI().getWindowByPath(eWindow::BookWindow);
    if (!book)
        return;

    const int summonId = SummonManager::instance().curSummonedId();
    if (const Ref<PlayScene> scene = PlayScene::current()) {
        if (const Ref<Fish> fish = scene->fieldMap()->getSummonFish(summonId, rowOf<SummonRow>(summonId).fishLinkId)) {
            scene->cameraController().setForceCameraPosition(fish->object().position());
            scene->cameraController().setStateCase(eCameraState::Follow, fish->object());
            fish->setStateCase(Fish::eState::Patrol);
        }
        // Time is held even when no fish was found, and it is released as the observing window
        // closes.
        scene->setPauseSummonTime(true);
    }
    book->setUseBlockEscapeKey(false);
    // The id is captured by value, so opening the next window needs nothing from the page that
    // started the summon.
    book->onClose([summonId] { gameUI().openObserveSummonWindow(summonId); }, 0);
}

void UIObserveSummonWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields.handler("onSkip", [this] { onSkip(); });
}

void UIObserveSummonWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_summonTableId = createData->as<UIObserveSummonWindowCreateData>().summonTableId;
    TweenHelper::fadeCanvasGroup(m_windowTransform->object(), 0, 1, FadeSeconds, true, Ease::Linear, {},
                                 [this] { startRoutine(coReveal()); });
}

Routine UIObserveSummonWindow::coReveal()
{
    if (!PlayScene::current())
        co_return;
    showFish();
    co_await waitSeconds(WatchSeconds);
    finish(FadeSeconds);
}

void UIObserveSummonWindow::onSkip()
{
    // A skip during the fade-in comes before the reveal, so the fish has to be shown here. After
    // the reveal this call does nothing.
    showFish();
    finish(0);
}

void UIObserveSummonWindow::showFish()
{
    const Ref<PlayScene> scene = PlayScene::current();
    // The scene is tested first, so without one the flag stays unset and a later call can still
    // show the fish.
    if (!scene || std::exchange(m_isFishShown, true))
        return;
    scene->fieldMap()->setActiveSummon(m_summonTableId, true, false);
    playSE(eResource::SeAppear);
}

void UIObserveSummonWindow::finish(float fadeSeconds)
{
    // The first caller decides how the window ends. After a skip during the four seconds of
    // watching, a later call from the routine does nothing, and a skip during the fade-out changes
    // nothing either.
    if (std::exchange(m_isFinishing, true))
        return;
    if (const Ref<PlayScene> scene = PlayScene::current())
        post<MsgSetCameraState>(eCameraState::Idle, scene->player().defaultCameraDummy());
    if (fadeSeconds <= 0)
        return onClose(releaseSummonTime, 0);
    TweenHelper::fadeCanvasGroup(m_windowTransform->object(), 1, 0, fadeSeconds, true, Ease::Linear, {},
                                 [this] { onClose(releaseSummonTime, 0); });
}

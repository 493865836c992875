/*
 * Runs the aquarium screen. Start-up sizes the camera, hands the map the aquarium id found in the
 * load data and starts the tutorials; after that each update drives the map and then the back
 * button. Two flags hold the back button in check: one is raised for a short pause before the
 * decoration tutorial, the other is latched by the first departure.
 */
#include "game/world/aquarium/AquariumScene.h"

#include "engine/app/Input.h"
#include "game/data/user/User.h"
#include "game/menus/aquarium/UIAquariumScene.h"
#include "game/shell/loading/GameSceneLoading.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/camera/CameraController.h"
#include "game/world/field/MapManager.h"

namespace {

// A slot whose fish id has no table row simply doesn't count as a decoration.
bool holdsDecoration(int aquariumId)
{
    return std::ranges::any_of(User::instance().userAquarium().getSlots(aquariumId), [](const auto& entry) {
        const FishRow* row = tryRowOf<FishRow>(entry.second.fishId);
        return row && row->fishType == eFishType::Deco;
    });
}

} // namespace

Ref<AquariumScene> AquariumScene::current()
{
    return GameSceneManager::instance().tryGetCurrentScene<AquariumScene>(eScene::Aquarium);
}

void AquariumScene::describe(Fields& fields)
{
    GameScene::describe(fields);
    fields("mapMgr", m_mapMgr);
    fields("cameraController", m_cameraController);
}

void AquariumScene::initialize()
{
    GameScene::initialize();
    gameUI().initialize(eTag::RootCanvas);
    // The camera first, as the map measures what it sees.
    m_cameraController->initialize();
    // Without load data there is no aquarium id, so set-up stops here: the map gets no aquarium
    // and no tutorial starts.
    const auto loadData = GameSceneManager::instance().loadData<AquariumLoadSceneData>();
    if (!Console::assertThat(loadData != nullptr))
        return;
    m_mapMgr->setAquarium(loadData->aquariumId);

    if (User::instance().userAquarium().isFishEmpty(loadData->aquariumId))
        return;
    TutorialManager::instance().runTutorial(eTutorial::Aquarium);
    if (holdsDecoration(loadData->aquariumId))
        startRoutine(coWaitDecoTutorial());
}

void AquariumScene::update()
{
    GameScene::update();
    m_mapMgr->update();
    updateEscapeButton();
}

void AquariumScene::Dispose(bool disposing)
{
    if (disposing) {
        m_mapMgr->Dispose();
        GamePoolManager::instance().Dispose();
    }
    GameScene::Dispose(disposing);
}

// Tells whether anything changed: asking for blur on a camera that is already blurred returns
// false and leaves it alone.
bool AquariumScene::changeBlur(bool active)
{
    if (m_cameraController->isBlurred() == active)
        return false;
    m_cameraController->setActiveBlur(active);
    return true;
}

void AquariumScene::setActiveMainPanel(bool active, bool useFade)
{
    getUI<UIAquariumScene>()->setActiveMainPanel(active, useFade);
}

void AquariumScene::leave()
{
    // The exchange sets the flag and yields its old value in one step, so a second call sees true
    // and does nothing.
    if (!std::exchange(m_isSceneLoading, true))
        GameSceneLoadingContainer::changeScene(eScene::Play);
}

void AquariumScene::updateEscapeButton()
{
    const GameSceneManager& scenes = GameSceneManager::instance();
    if (!Input::current().wasBackReleased() || m_isSceneBlocked || scenes.isLoading() || scenes.isUILoading() ||
        TutorialManager::instance().isRunning())
        return;

    // An open window takes the key before the scene does. One that is still animating swallows the
    // press, so neither it nor the scene closes.
    const Ref<UIGameWindow> window = gameUI().getLastWindow<UIGameWindow>();
    if (!window)
        leave();
    else if (!window->isWindowTwenning())
        window->onClose();
}

void AquariumScene::setBlocked(bool isBlocked)
{
    m_isSceneBlocked = isBlocked;
    m_ui->setActiveBlock(isBlocked);
}

Routine AquariumScene::coWaitDecoTutorial()
{
    TutorialManager& tutorial = TutorialManager::instance();
    // Chosen before the wait, because afterwards no tutorial is running and the answer would be 2
    // every time. A tutorial running now gives a pause of 1 second, none gives 2.
    const float pause = tutorial.isRunning() ? 1 : 2;
    while (tutorial.isRunning())
        co_await nextFrame();

    // The waiting loop has ended, so a running tutorial no longer holds off the back button; the
    // block does so during the pause.
    setBlocked(true);
    co_await waitRealSeconds(pause);
    setBlocked(false);
    tutorial.runTutorial(eTutorial::DecoSetting);
}

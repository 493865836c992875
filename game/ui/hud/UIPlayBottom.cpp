/*
 * Runs the HUD's bottom bar: it opens windows from the buttons, decides which red dots show, and
 * shows or hides the bar's parts. A dot is worked out from the user data when its refresh is
 * called, so code that changes the data must call the matching refresh for the dot to follow. Both
 * ways of hiding go through switchHudPart and come back to showWindowButtons, which keeps the
 * tutorial's condition in one place.
 */
#include "game/ui/hud/UIPlayBottom.h"

#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/menus/book/UIBookWindow.h"
#include "game/menus/shop/UIShopWindow.h"
#include "game/menus/tackle/UIBoxMenuWindow.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/HudFade.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/play/PlayScene.h"

namespace {

// One acquired map that has not been entered is enough; with no maps at all the answer is false.
bool hasUnvisitedGround()
{
    return std::ranges::any_of(User::instance().userMap().maps(),
                               [](const auto& map) { return map.second.isAcquired && !map.second.isEntry; });
}

bool canEnterEventMap()
{
    User& user = User::instance();
    const auto* row = tryRowOf<EventMapRow>(user.userEventMap().admissionEventMapId());
    // The row is tested before its fish id is read, so an admission id without a table row gives
    // false instead of reading through null. An admission count of 0 or 1 passes, 2 does not.
    return PlayScene::playType() == ePlayType::Normal && user.userEventMap().admissionCount() <= 1 && row &&
           user.userCatalog().containFish(row->openConditionFishId);
}

} // namespace

void refreshHungerMarker(Object& marker)
{
    User& user = User::instance();
    // A work count of 0 lights the dot below, so an aquarium without fish has to be ruled out
    // first. When there is no scheduler, neither branch runs and the dot keeps its last state.
    if (user.userAquarium().isFishEmpty(user.userInfo().curAquariumId))
        marker.setActive(false);
    else if (const auto earning = GameSchedulerManager::instance().GetScheduler(eScheduler::AquariumFishEnd))
        marker.setActive(earning->GetScheduleWorkCount() == 0);
}

void UIPlayBottom::describe(Fields& fields)
{
    fields("bookMarker", m_bookMarker);
    fields("shopMarker", m_shopMarker);
    fields("fishnetMarker", m_fishnetMarker);
    fields("upgradeMarker", m_upgradeMarker);
    fields("aquariumMarker", m_aquariumMarker);
    fields("uiPlayFishingButton", m_uiPlayFishingButton);
    fields("objWindowButtons", m_objWindowButtons);
    fields("objRestoreButton", m_objRestoreButton);
    fields("rectBottomLeft", m_rectBottomLeft);
    fields("objFacebookMarker", m_objFacebookMarker);
    fields.handler("onOpenBookWindow", [] { gameUI().openBookWindow({}); });
    fields.handler("onOpenCarryWindow", [] { gameUI().openCarryWindow(); });
    fields.handler("onOpenBoxMenuWindow", [] { gameUI().openBoxMenuWindow({}); });
    fields.handler("onOpenShopWindow", [] { gameUI().openShopWindow({}); });
    fields.handler("onOpenAquarium", [] { SceneHelper::loadScenePlayToAquarium(); });
}

void UIPlayBottom::whenCreated()
{
    Console::assertThat(m_bookMarker && m_shopMarker && m_fishnetMarker && m_upgradeMarker && m_aquariumMarker &&
                        m_uiPlayFishingButton && m_objWindowButtons && m_objRestoreButton && m_rectBottomLeft &&
                        m_objFacebookMarker);
    m_objRestoreButton->setActive(false);
    // Moves the bar's corner to x 0 and keeps the y of the layout.
    m_rectBottomLeft->setAnchoredPosition({0, m_rectBottomLeft->anchoredPosition().y});
}

void UIPlayBottom::initialize()
{
    UIPanel::initialize();
    m_uiPlayFishingButton->initialize();
    // The Facebook dot is not part of this; refreshFacebookMarker sets it.
    refreshMarker();
    showWindowButtons(true);
}

void UIPlayBottom::setActivePanel(bool active, bool isFade, float fadeTime)
{
    // In a fade out the callback runs at the end, so the buttons stay visible while they fade.
    switchHudPart(object(), active, isFade, fadeTime, [this](bool shown) {
        m_uiPlayFishingButton->setActive(shown);
        showWindowButtons(shown);
    });
}

void UIPlayBottom::setActivePanelByFishing(bool active, bool isFade, float fadeTime)
{
    // Fades the group of the window buttons and leaves the fishing button as it is, since the cast
    // still needs it.
    switchHudPart(*m_objWindowButtons, active, isFade, fadeTime, [this](bool shown) { showWindowButtons(shown); });
}

void UIPlayBottom::showWindowButtons(bool shown)
{
    // Hiding goes through at any time, but showing waits for the Carry tutorial, so callers may
    // ask for the buttons without checking it.
    m_objWindowButtons->setActive(shown && isTutorialCompleted(eTutorial::Carry));
}

void UIPlayBottom::refreshMarker()
{
    refreshBookMarker();
    refreshFishnetMarker();
    refreshShopMarker();
    refreshUpgradeMarker();
    refreshAquariumMarker();
}

void UIPlayBottom::refreshBookMarker()
{
    User& user = User::instance();
    m_bookMarker->setActive(!user.userBossQuest().isShowBookMarkerOnce || user.userBossQuest().isHunted() ||
                            hasUnvisitedGround() || user.userSummon().canSummon() || canEnterEventMap());
}

void UIPlayBottom::refreshFishnetMarker()
{
    User& user = User::instance();
    // Lights on reaching the limit: with room for 10, a count of 10 lights it and 9 does not.
    m_fishnetMarker->setActive(user.userCarry().count() >= user.userStatus().maxCarry());
}

void UIPlayBottom::refreshShopMarker()
{
    User& user = User::instance();
    m_shopMarker->setActive(user.userCrew().canAcquires() || user.userBoat().canAcquires() ||
                            user.userOptionItem().canAcquires());
}

void UIPlayBottom::refreshUpgradeMarker()
{
    User& user = User::instance();
    m_upgradeMarker->setActive(user.userRod().canUpgrade() || user.userReel().canUpgrade() ||
                               user.userFishLine().canUpgrade());
}

void UIPlayBottom::refreshFacebookMarker()
{
    m_objFacebookMarker->setActive(!GameSocialManager::instance().isLoggedIn(KLib::eSocialPlatform::FaceBook));
}

/*
 * Shows a caught fish, records it at once and then carries out the player's choice to keep it or
 * use it as bait. The buttons only close the window and pass on keep() or useAsBait(), which work
 * on the user's data and the scene. Until that choice the fish is held by m_tableId alone, and
 * stowFish() puts it in the hold if the window ends early.
 */
#include "game/ui/catch/UISuccessWindow.h"

#include "game/data/tables/FishTable.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/constants/Names.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/overlays/UIBaitTipBubble.h"
#include "game/ui/overlays/UIBaitTipWindow.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

// What follows the player's choice runs once the window is gone, so none of it is a member.
namespace {

// The count must exceed this: at 11 no ad is due, at 12 one is.
constexpr int CatchesBetweenInterstitials = 11;
// Compared for equality, so a count of 3 or 5 does not ask.
constexpr int CatchThatAsksForReview = 4;

// Runs as the window opens, before any choice, so a fish used as bait counts as caught too.
void record(int fishId)
{
    User& user = User::instance();
    GameSocialManager::instance().setAchievementCaughtFish(fishId);
    user.userCatalog().addFish(fishId);
    user.userBossQuest().setHuntedByFish(fishId);
    user.userSummon().setConditionCount(fishId);
}

void showInterstitialIfDue()
{
    // The count returns to 0 only when the ad reports back, whatever result it gives. Until then
    // the ad stays due at the next choice.
    if (User::instance().userInfo().fishingSuccessCount > CatchesBetweenInterstitials)
        GameAdsManager::instance().showAds(eAdsSystem::FishingSuccess,
                                           [](bool) { User::instance().userInfo().fishingSuccessCount = 0; });
}

// Asks only while neither the normal nor the hard quest is completed. The flag is set as the
// window opens, so the player is asked once whatever the answer.
void askForReviewIfDue()
{
    User& user = User::instance();
    if (user.userQuest().isCompleted(eQuestSlot::Normal) || user.userQuest().isCompleted(eQuestSlot::Hard) ||
        user.userInfo().isAskReview() || user.userInfo().caughtFishCount() != CatchThatAsksForReview)
        return;
    user.userInfo().setAskReview(true);
    gameUI().openReviewWindow();
}

/// A new bait is plain; a hidden one must pulse again.
void restoreHideBaitEffect()
{
    if (User::instance().userOptionItem().isEquip(eAbilityType::HideBait))
        post<MsgSetActiveHookEffect>(eAbilityType::HideBait, true);
}

// Puts the fish in the hold. The bait returns to its reset size unless the BaitGrade item is
// equipped, which keeps the size for the next cast.
void keep(int fishId)
{
    User& user = User::instance();
    showInterstitialIfDue();
    post<MsgRespawnHangedFish>();
    user.userCarry().addFish(fishId);
    if (!user.userOptionItem().isEquip(eAbilityType::BaitGrade)) {
        user.userStatus().resetBaitSize();
        restoreHideBaitEffect();
    }
    post<MsgPopDisappearEffect>(true);
    askForReviewIfDue();
}

// Turns the fish on the hook into the bait's new size; it never enters the hold. BaitGrade is
// unequipped first, as the size now comes from the fish. Without a scene or a hanged fish the bait
// keeps its size, but the rest still runs.
void useAsBait()
{
    User& user = User::instance();
    showInterstitialIfDue();
    user.userOptionItem().unequip(eAbilityType::BaitGrade);
    const Ref<PlayScene> scene = PlayScene::current();
    if (const Ref<Fish> fish = scene ? scene->player().fishHook().hangedFish() : nullptr) {
        // Huge is the upper limit: a larger fish gives a Huge bait, a smaller one its own size.
        user.userStatus().setBaitSize(std::min(fish->sizeType(), eSizeType::Huge));
        restoreHideBaitEffect();
        Console::trace("Bait Size : {0}", user.userStatus().eBaitSize());
    }
    // Posted only after the hanged fish's size was read, since this message replaces that fish.
    post<MsgRespawnHangedFish>();
    post<MsgPopDisappearEffect>(true);
    const char* stars = eStringGrade::get(static_cast<int>(user.userStatus().eBaitSize()));
    // The review question waits for the toast to finish, so the two do not overlap.
    gameUI().openToastWindow(StringHelper::get(eString::SuccessUpgradeBaitGrade, stars), askForReviewIfDue);
}

} // namespace

void UISuccessWindow::describe(Fields& fields)
{
    UIFishDialog::describe(fields);
    fields("baitTipBubble", m_baitTipBubble);
    fields("objTipButton", m_objTipButton);
    fields("rectCarryButton", m_rectCarryButton);
    fields("rectUseBaitButton", m_rectUseBaitButton);
    fields.handler("onCarray", [this] { onCarray(); });
    fields.handler("onUseBait", [this] { onUseBait(); });
    fields.handler("onOpenBaitTipWindow", [this] { onOpenBaitTipWindow(); });
}

void UISuccessWindow::whenCreated()
{
    UIFishDialog::whenCreated();
    Console::assertThat(m_baitTipBubble && m_objTipButton && m_rectCarryButton && m_rectUseBaitButton);
}

// An id of 0 or less records nothing, and one that showFish() rejects leaves the tip parts
// untouched.
void UISuccessWindow::initialize(const WindowOptions& createData)
{
    UIFishDialog::initialize(createData);
    runTutorial();
    const int fishId = createData->as<UISuccessWindowCreateData>().tableId;
    if (fishId > 0)
        record(fishId); // First, so that the icon is no silhouette.
    if (!showFish(fishId))
        return;

    m_objTipButton->setActive(rowOf<FishRow>(fishId).fishType != eFishType::Deco);
    // Evaluated after runTutorial(), so a bait lesson started for this very catch already shows
    // the bubble.
    const bool knowsBait =
        TutorialManager::instance().currentStepId() == eTutorial::UseBait || isTutorialCompleted(eTutorial::UseBait);
    m_baitTipBubble->object().setActive(knowsBait);
    if (knowsBait)
        m_baitTipBubble->initialize(fishId);
}

void UISuccessWindow::Dispose(bool disposing)
{
    // A window destroyed while open never got to keep() or useAsBait(), so its fish goes to the
    // hold here.
    if (isOpen())
        stowFish();
    UIFishDialog::Dispose(disposing);
}

// The bait is spent and the catch recorded, so a fish must not vanish because the game or the scene ends before the
// player's choice has taken effect.
void UISuccessWindow::stowFish()
{
    // Zeroing the id makes this work once: when the app quits and the window is then disposed, the
    // fish is added a single time.
    if (m_tableId > 0)
        User::instance().userCarry().addFish(std::exchange(m_tableId, 0));
}

void UISuccessWindow::runTutorial()
{
    const bool isFirstCatch = !isTutorialCompleted(eTutorial::Carry);
    if (isFirstCatch) {
        // The first catch can only be carried. The bait button goes, and the carry button moves to
        // x 0 at its old height.
        m_rectUseBaitButton->object().setActive(false);
        m_rectCarryButton->setAnchoredPosition({0, m_rectCarryButton->anchoredPosition().y});
    }
    TutorialManager::instance().runTutorial(isFirstCatch ? eTutorial::Carry : eTutorial::UseBait);
}

void UISuccessWindow::onFadeOpenDone()
{
    GameSocialManager::instance().setAchievementCaughtFishCount();
}

void UISuccessWindow::onCarray()
{
    // The id is copied because the callback runs after the window is gone.
    onClose([fishId = m_tableId] { keep(fishId); }, 0);
}

void UISuccessWindow::onUseBait()
{
    // A decoration only brings up a toast and leaves the window open, so it can still be carried.
    // useAsBait() takes no id, as it reads the fish from the hook.
    const eFishType type = rowOf<FishRow>(m_tableId).fishType;
    if (type == eFishType::Fish)
        onClose(useAsBait, 0);
    else if (type == eFishType::Deco)
        gameUI().openToastWindow(StringHelper::get(eString::MsgNoUseBaitDeco));
}

void UISuccessWindow::onOpenBaitTipWindow()
{
    gameUI().openBaitTipWindow({m_tableId});
}

/*
 * Handles the loss of a bait. Opening the window remembers the bait's size, shows it as stars,
 * uses up the bait option item and resets the bait unless that item is still equipped. An ad
 * watched to its end gives the remembered size back through recoverBait, which also updates the
 * status, posts the effect message and opens a toast.
 */
#include "game/ui/overlays/UIFailedWindow.h"

#include "engine/ui/Image.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/constants/Names.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/widgets/SizeStars.h"

namespace {

void recoverBait(eSizeType size)
{
    User& user = User::instance();
    user.userOptionItem().unequip(eAbilityType::BaitGrade);
    user.userStatus().setBaitSize(size);
    post<MsgPopDisappearEffect>(true);
    // The toast reads the size back from the user's status, so it names what is really stored.
    const char* stars = eStringGrade::get(static_cast<int>(user.userStatus().eBaitSize()));
    gameUI().openToastWindow(StringHelper::get(eString::SuccessUpgradeBaitGrade, stars));
}

} // namespace

void UIFailedWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("imgStars", m_imgStars);
    fields.handler("onAdsRecovery", [this] { onAdsRecovery(); });
}

void UIFailedWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    User& user = User::instance();
    // Must come before the reset below, which would lose the size that the ad is to restore.
    m_eRecoverSizeType = user.userStatus().eBaitSize();
    showSizeStars(m_imgStars, m_eRecoverSizeType);

    user.userOptionItem().useItem(eAbilityType::BaitGrade);
    if (!user.userOptionItem().isEquip(eAbilityType::BaitGrade))
        user.userStatus().resetBaitSize();
    post<MsgPopDisappearEffect>(true);
}

void UIFailedWindow::onAdsRecovery()
{
    GameAdsManager::instance().showAds(
        eAdsSystem::RecoveryBait, [self = Ref(this), size = m_eRecoverSizeType](bool finished) {
            // An ad that was not finished gives nothing and leaves the window as it is.
            if (!finished)
                return;
            FirebaseAnalytics::logAdsReward(eAnalyticsParameterValue::AdsRewardBaitRecovery);
            // The ad may outlast the window, so the size is captured by value and the bait comes
            // back either way. With the window still open, recovery is handed to onClose.
            if (self && self->isOpen())
                self->onClose([size] { recoverBait(size); }, 0);
            else
                recoverBait(size);
        });
}

/*
 * Runs the friends page: signing in to Facebook, listing friends, and confirming them towards a
 * summon. The window builds the summon card and the friend rows, then picks a panel by login and
 * connection. A confirmed row updates itself and then asks the window above it to update the card.
 * Logins and photo downloads finish later, so their callbacks check that their target is still
 * there before they touch it.
 */
#include "game/menus/book/UIFriendTabWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/user/User.h"
#include "game/menus/book/UIFriendSummon.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/constants/Names.h"
#include "game/shell/loading/GameLoading.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "klib/core/helper/SystemHelper.h"

namespace {

constexpr auto Network = KLib::eSocialPlatform::FaceBook;

GameSocialManager& social()
{
    return GameSocialManager::instance();
}

UserFriendSummon& confirmations()
{
    return User::instance().userFriendSummon();
}

} // namespace

void UIFriendLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("imgPhoto", m_imgPhoto);
    fields("textName", m_textName);
    fields("objConfirmButton", m_objConfirmButton);
    fields("objConfirmDoneButton", m_objConfirmDoneButton);
    fields.handler("onConfirm", [this] { onConfirm(); });
}

void UIFriendLayoutGroupItem::whenCreated()
{
    Console::assertThat(m_imgPhoto && m_textName && m_objConfirmButton && m_objConfirmDoneButton);
}

void UIFriendLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    m_socialUser = dynamic_cast<const UIFriendLayoutGroupItemCreateData&>(createData).socialUser;
    m_textName->setText(m_socialUser->name());
    showPhoto();
    refresh();
}

void UIFriendLayoutGroupItem::showPhoto()
{
    // A photo the user object already has is shown at once, without a placeholder or a download.
    if (const Sprite& photo = m_socialUser->profilePhotoSprite())
        return m_imgPhoto->setSprite(photo);
    // The placeholder also replaces the photo of the friend this row showed before, and it stays
    // if the player is not signed in or the download brings no photo.
    m_imgPhoto->setSprite(ResourceManager::instance().getSprite(eSprite::IconProfile));
    if (!social().isLoggedIn(Network))
        return;
    social().getPlatform(Network)->downloadFriendProfilePhoto(
        m_socialUser->name(), this, [self = Ref(this)](const KLib::SocialUserPtr& user, int, int, float) {
            // By now the pool may have given this row to another friend.
            if (self && user && user == self->m_socialUser && user->profilePhotoSprite())
                self->m_imgPhoto->setSprite(user->profilePhotoSprite());
        });
}

// Shows exactly one of the two buttons, depending on whether this friend has been confirmed.
void UIFriendLayoutGroupItem::refresh()
{
    const bool isConfirmed = confirmations().isConfirm(m_socialUser->platform(), m_socialUser->id());
    m_objConfirmButton->setActive(!isConfirmed);
    m_objConfirmDoneButton->setActive(isConfirmed);
}

void UIFriendLayoutGroupItem::Dispose(bool disposing)
{
    // Without a user, a photo that arrives late no longer matches this row and is ignored.
    m_socialUser = nullptr;
    UILayoutGroupItem::Dispose(disposing);
}

void UIFriendLayoutGroupItem::onConfirm()
{
    // Once enough friends are confirmed for a summon, further confirmations are refused with a
    // message and nothing is recorded.
    if (confirmations().canSummon())
        return gameUI().openToastWindow(StringHelper::get(eString::MsgConfirmMax));
    confirmations().confirm(m_socialUser->platform(), m_socialUser->id());
    refresh();

    // The row has to sit below a UIFriendTabWindow, as the page is used without a null check.
    const auto page = object().getInParents<UIFriendTabWindow>();
    // The check above returned if a summon was already possible, so true here means this very
    // confirmation completed the number. The card then needs a full refresh; before that, a new
    // count is enough.
    if (confirmations().canSummon())
        page->refreshFriendSummon();
    else
        page->refreshFriendSummonCount();
}

void UIFriendLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    addItems();
}

void UIFriendLayoutGroup::addItems()
{
    // Without a platform object the list stays empty.
    if (const auto platform = social().getPlatform(Network))
        platform->forEachFriend([this](const KLib::SocialUserPtr& user) {
            addPoolItem<UIFriendLayoutGroupItem>(UIFriendLayoutGroupItemCreateData(user));
        });
}

void UIFriendTabWindow::describe(Fields& fields)
{
    fields("objLoginPanel", m_objLoginPanel);
    fields("objFriendPanel", m_objFriendPanel);
    fields("textFriendCount", m_textFriendCount);
    fields("uiFriendSummon", m_uiFriendSummon);
    fields("uiFriendLayoutGroup", m_uiFriendLayoutGroup);
    fields("objLoadingCircle", m_objLoadingCircle);
    fields("objNoFriends", m_objNoFriends);
    fields("objNotInternet", m_objNotInternet);
    fields.handler("onFaceBookLogin", [this] { onFaceBookLogin(); });
    fields.handler("onRefreshFriends", [this] { onRefreshFriends(); });
}

void UIFriendTabWindow::whenCreated()
{
    Console::assertThat(m_objLoginPanel && m_objFriendPanel && m_textFriendCount && m_uiFriendSummon &&
                        m_uiFriendLayoutGroup && m_objLoadingCircle && m_objNoFriends && m_objNotInternet);
}

void UIFriendTabWindow::initialize()
{
    if (std::exchange(m_initialized, true))
        return;
    // Comes before the card and the rows are built, since both read the confirmations that this
    // call may change.
    confirmations().updateCheckConfirmReset();
    m_uiFriendSummon->Dispose();
    m_uiFriendSummon->initialize();
    initializeFriendLayoutGroup();
    refresh();
}

void UIFriendTabWindow::initializeFriendLayoutGroup()
{
    // Login runs this again on a page that is already built, so the old rows are disposed of
    // before new ones are added.
    m_uiFriendLayoutGroup->Dispose();
    m_uiFriendLayoutGroup->initialize();
}

void UIFriendTabWindow::Dispose(bool disposing)
{
    if (!disposing)
        return;
    m_initialized = false;
    m_uiFriendSummon->Dispose();
    m_uiFriendLayoutGroup->Dispose();
}

// Exactly one of three panels is active: login when signed out, friends when signed in and online,
// and the no-connection notice when signed in but offline.
void UIFriendTabWindow::refresh()
{
    const bool isSignedIn = social().isLoggedIn(Network);
    const bool isOnline = KLib::SystemHelper::isInternetReachable();
    m_objLoginPanel->setActive(!isSignedIn);
    m_objFriendPanel->setActive(isSignedIn && isOnline);
    m_objNotInternet->setActive(isSignedIn && !isOnline);
    // The platform is asked for its friends only past this point, where the player is known to be
    // signed in and online.
    if (!isSignedIn || !isOnline)
        return;
    const int count = social().getPlatform(Network)->friendCount();
    // Reads as friends out of the configured limit, such as 12/50.
    m_textFriendCount->setText(
        engine::format("{0}/{1}", count, GameSettings::instance().social().facebook.friendLimit));
    m_objNoFriends->setActive(count <= 0);
}

void UIFriendTabWindow::refreshFriendSummon()
{
    m_uiFriendSummon->refresh();
}

void UIFriendTabWindow::refreshFriendSummonCount()
{
    m_uiFriendSummon->refreshCount();
}

void UIFriendTabWindow::whenAppPaused(bool paused)
{
    // On return to the app, the login or the connection may have changed, so the panels are chosen
    // again.
    if (!paused)
        refresh();
}

void UIFriendTabWindow::onFaceBookLogin()
{
    if (!KLib::SystemHelper::isInternetReachable())
        return gameUI().openToastWindow(StringHelper::get(eString::MsgNotConnectNetWork));
    social().login(Network, [self = Ref(this), busy = GameLoadingContainer::showBusy()](bool success, const auto&) {
        // Ends the busy display before the checks, so it also goes away when the login fails or
        // the page is gone.
        busy->done();
        if (!self || !success)
            return;
        // The rows built before login could lack the player's friends, so the list is rebuilt
        // before the panels and the count are refreshed.
        self->initializeFriendLayoutGroup();
        self->refresh();
    });
}

void UIFriendTabWindow::onRefreshFriends()
{
    // Presses are ignored while the loading circle is showing.
    if (m_objLoadingCircle->isActiveSelf())
        return;
    // Done before the rows refresh, so that their buttons reflect the confirmations as they stand
    // after this check.
    confirmations().updateCheckConfirmReset();
    m_uiFriendLayoutGroup->refresh();
    FirebaseAnalytics::logEvent(eAnalyticsEvent::EventRefreshFriends);
}

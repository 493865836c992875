/*
 * Binds the settings window's buttons to the user's settings, the cloud save and the social
 * accounts. A switch handler writes to UserInfo and then redraws from it, so the images follow the
 * stored state. Cloud work runs through free functions that need no window, and its results come
 * back to one static method that picks the message. Opening the window may pause a radar scan's
 * time, and closing it resumes that.
 */
#include "game/menus/settings/UIOptionWindow.h"

#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/user/User.h"
#include "game/shell/loading/GameLoading.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/notice/UIMoreGameWindow.h"
#include "game/ui/radar/UIPlayRadarButton.h"
#include "klib/core/helper/SystemHelper.h"
#include "klib/core/platform/PlatformHelpers.h"

using KLib::ApplicationHelper::openUrl;
using RadarState = UIPlayRadarButton::eState;

namespace {

constexpr auto Network = KLib::eSocialPlatform::FaceBook;

GameSocialManager& social()
{
    return GameSocialManager::instance();
}

// The busy handle lives in the callback, which reports the result through done, so the message
// belongs to the end of the busy state. Loading uses no such handle here.
void saveToCloud()
{
    social().google()->saveToCloud([busy = GameLoadingContainer::showBusy()](eSocialResult result) {
        busy->done([result] { UIOptionWindow::sendMeesageByCloudSocialResult(result, false); });
    });
}

/// The question speaks of the game that a yes replaces only where the cloud holds one, so the player is signed in
/// first. Where that cannot be known, the question warns as ever; offline, the save then says why it cannot be done.
void askToSave()
{
    // True asks whether to replace a save, false whether to write to an empty cloud. Both
    // questions lead to saveToCloud on a yes.
    const auto ask = [](bool replaces) {
        post<MsgYesNoMessageWindow>(StringHelper::get(replaces ? eString::MsgAskSave : eString::MsgAskSaveToEmptyCloud),
                                    saveToCloud);
    };
    // This leaves before the busy handle is made, so there is none to finish.
    if (!KLib::SystemHelper::isInternetReachable())
        return ask(true);
    // One handle serves the whole chain of login, lookup and question. Whichever way the chain
    // goes, it must end in a single done, which is also what opens the question.
    const auto busy = GameLoadingContainer::showBusy();
    const auto askWhatItHolds = [busy, ask] {
        social().google()->existData([busy, ask](bool exists) { busy->done([ask, exists] { ask(exists); }); });
    };
    // A player who is already signed in goes straight to the lookup. Otherwise the same lookup
    // runs from the login's callback, and a refused login falls back to the replacing question.
    if (social().google()->isLoggedIn())
        return askWhatItHolds();
    social().google()->login([busy, ask, askWhatItHolds](bool signedIn, const std::string&) {
        if (signedIn)
            askWhatItHolds();
        else
            busy->done([ask] { ask(true); });
    });
}

void loadFromCloud()
{
    social().google()->loadFromCloud(
        [](eSocialResult result) { UIOptionWindow::sendMeesageByCloudSocialResult(result, true); });
}

} // namespace

void UIOptionWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("imgBgmOn", m_imgBgmOn);
    fields("imgBgmOff", m_imgBgmOff);
    fields("imgSEOn", m_imgSEOn);
    fields("imgSEOff", m_imgSEOff);
    fields("imgVibeOn", m_imgVibeOn);
    fields("imgVibeOff", m_imgVibeOff);
    fields("textVersion", m_textVersion);
    fields("objVibrationPanel", m_objVibrationPanel);
    fields("objMoreGameButton", m_objMoreGameButton);
    fields("objLikeButton", m_objLikeButton);
    fields("objPrivacyButton", m_objPrivacyButton);
    fields("objFacebookLoginButton", m_objFacebookLoginButton);
    fields("objFacebookLogoutButton", m_objFacebookLogoutButton);
    fields("soundActiveColor", m_soundActiveColor);
    fields("soundDeactiveColor", m_soundDeactiveColor);

    // Makes a handler from a UserInfo setter and the value to give it. The setter must run before
    // updateImage, which reads the value back from UserInfo.
    const auto switching = [this](void (UserInfo::*set)(bool), bool active) -> Action {
        return [this, set, active] {
            (User::instance().userInfo().*set)(active);
            updateImage();
        };
    };
    fields.handler("onBgmOn", switching(&UserInfo::setActiveBgm, true));
    fields.handler("onBgmOff", switching(&UserInfo::setActiveBgm, false));
    fields.handler("onSEOn", switching(&UserInfo::setActiveSE, true));
    fields.handler("onSEOff", switching(&UserInfo::setActiveSE, false));
    fields.handler("onVibeOn", switching(&UserInfo::setActiveVibration, true));
    fields.handler("onVibeOff", switching(&UserInfo::setActiveVibration, false));

    fields.handler("onSave", askToSave);
    fields.handler("onLoad", Action(loadFromCloud));
    fields.handler("onLeaderboard", [] { social().showLeaderboardUI(); });
    fields.handler("onArchivement", [] { social().showAchievementsUI(); });
    fields.handler("onPrivacy", [] { openUrl(GameSettings::instance().app().privacyUrl); });
    fields.handler("onFaceBookLikeIt", [] { openUrl(GameConstants::FacebookUrl()); });
    fields.handler("onFaceBookLogin", [this] { onFaceBookLogin(); });
    fields.handler("onFaceBookLogout", [this] { onFaceBookLogout(); });
    fields.handler("onMoreGame", [] { gameUI().openMoreGameWindow({}); });
}

void UIOptionWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    // The other methods use these references without testing them, so a layout that lacks one has
    // to show up here. The two colours have defaults and need no check.
    Console::assertThat(m_imgBgmOn && m_imgBgmOff && m_imgSEOn && m_imgSEOff && m_imgVibeOn && m_imgVibeOff &&
                        m_textVersion && m_objVibrationPanel && m_objMoreGameButton && m_objLikeButton &&
                        m_objPrivacyButton && m_objFacebookLoginButton && m_objFacebookLogoutButton);
}

// Sets up what depends on the current settings each time the window is initialized. The like and
// privacy buttons are hidden when their address is empty, so that neither opens a blank link.
void UIOptionWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    updateImage();
    m_textVersion->setText(engine::format("{0} {1}", "ver", Application::version()));
    m_objMoreGameButton->setActive(true);
    m_objLikeButton->setActive(!GameConstants::FacebookUrl().empty());
    m_objPrivacyButton->setActive(!GameSettings::instance().app().privacyUrl.empty());
    m_objVibrationPanel->setActive(false);
    // Radar time is held only if a radar state is set and the game clock already stands at zero.
    // onClose is the counterpart that starts it again.
    if (UIPlaySceneHelper::getRadarState() != RadarState::None && Time::scale() == 0)
        UIPlaySceneHelper::setActiveRadarTime(false);
}

// The base close goes first, because isOpen afterwards tells whether the window really closed.
// Resuming the radar while the window stays open would let the scan run on behind it.
void UIOptionWindow::onClose()
{
    UIGameWindow::onClose();
    const RadarState radar = UIPlaySceneHelper::getRadarState();
    // A window that is still fading in stays open.
    if (isOpen() || radar == RadarState::None)
        return;
    // In the Limit state the game clock is put back to zero before radar time resumes. In the
    // other radar states the clock is left as it is.
    if (radar == RadarState::Limit)
        Time::setScale(0);
    UIPlaySceneHelper::setActiveRadarTime(true);
}

void UIOptionWindow::updateImage()
{
    // The two images of a pair take opposite colours. With the default colours, a sound that is on
    // draws its "on" image at full alpha and its "off" image at 0.5; switching it off swaps the
    // two.
    const auto showSwitch = [this](Image& on, Image& off, bool isOn) {
        on.setColor(isOn ? m_soundActiveColor : m_soundDeactiveColor);
        off.setColor(isOn ? m_soundDeactiveColor : m_soundActiveColor);
    };
    const UserInfo& info = User::instance().userInfo();
    showSwitch(*m_imgBgmOn, *m_imgBgmOff, info.isActiveBgm());
    showSwitch(*m_imgSEOn, *m_imgSEOff, info.isActiveSE());
    showSwitch(*m_imgVibeOn, *m_imgVibeOff, info.isActiveVibration());
}

// Turns a cloud result into at most one message. The save passes isLoad as false and the load
// passes true, which matters for Fail and Success; the remaining results read the same either way.
void UIOptionWindow::sendMeesageByCloudSocialResult(eSocialResult result, bool isLoad)
{
    const auto toast = [](eString text) { gameUI().openToastWindow(StringHelper::get(text)); };
    switch (result) {
    case eSocialResult::Fail: return toast(isLoad ? eString::MsgLoadFailed : eString::MsgSaveFailed);
    case eSocialResult::Success:
        // A load restarts the game, which says enough.
        if (!isLoad)
            toast(eString::MsgSaveSuccess);
        return;
    case eSocialResult::InternetReachable: return toast(eString::MsgNotConnectNetWork);
    case eSocialResult::NotLogin: return toast(eString::MsgNotLoginGPGS);
    case eSocialResult::NoCloudData: return toast(eString::MsgNoSaveData);
    case eSocialResult::DamagedCloudData:
        // Trying again would not help, and the player needs the time to read where the save is kept.
        return post<MsgOKMessageWindow>(
            StringHelper::get(eString::MsgCloudSaveDamaged, social().google()->damagedCloudCopy()));
    }
}

void UIOptionWindow::onFaceBookLogin()
{
    // The login's own answer is ignored, since refreshFacebookButton asks the manager for the
    // state. The busy handle is finished before the window is tested, so it ends even when the
    // window has gone in the meantime.
    social().login(Network, [self = Ref(this), busy = GameLoadingContainer::showBusy()](bool, const std::string&) {
        busy->done();
        if (self)
            self->refreshFacebookButton();
    });
}

void UIOptionWindow::onFaceBookLogout()
{
    // The buttons are read again right after the logout call, with no callback in between.
    social().logout(Network);
    refreshFacebookButton();
}

// Shows exactly one of the two buttons, login or logout, by the manager's current answer.
void UIOptionWindow::refreshFacebookButton()
{
    const bool isSignedIn = social().isLoggedIn(Network);
    m_objFacebookLoginButton->setActive(!isSignedIn);
    m_objFacebookLogoutButton->setActive(isSignedIn);
}

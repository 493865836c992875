/*
 * Opens message boxes and the daily reserve, and steers the blur and main panel of whichever scene
 * is current. The dialog messages differ mainly in the type and callbacks they pass to
 * describeBox, which fills one description for GameUIManager to open. Priority and delay go to the
 * base Msg alone: the box is requested in the constructor, whatever their values. The scene
 * messages go through currentScene, which may give null.
 */
#include "game/data/user/User.h"
#include "game/menus/rewards/UIDailyReserveWindow.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/notice/UIMessageWindow.h"
#include "game/ui/tutorial/TutorialSteps.h"

namespace {

using eType = UIMessageWindow::eType;

// The callbacks of one box. Callers name just the ones they need, as in {.close = closeCallback},
// and the rest stay empty. A list without names is read in the order yes, no, close.
struct Answers {
    Action yes = {}, no = {}, close = {};
};

// Fills the fields that all boxes share. Box is a parameter so that the image box can use its own,
// larger description; the result comes back by value, and callers add their special fields before
// opening it.
template <class Box = UIMessageWindowCreateData>
Box describeBox(eType type, std::string desc, Answers answers, bool useBlur, bool lastWindowDeactive)
{
    Box box;
    box.messageType = type;
    box.desc = std::move(desc);
    box.yesCallback = std::move(answers.yes);
    box.noCallback = std::move(answers.no);
    box.closeCallback = std::move(answers.close);
    box.useBlur = useBlur;
    box.lastWindowDeactive = lastWindowDeactive;
    return box;
}

// Asks for the GameScene base, not for PlayScene, so the same messages serve the sea and the
// aquarium.
Ref<GameScene> currentScene()
{
    return GameSceneManager::instance().getCurrentScene<GameScene>();
}

} // namespace

MsgMessageWindow::MsgMessageWindow(std::string desc, Action closeCallback, bool userBlur, bool lastWindowDeactive,
                                   int priority, float delay)
    : Msg(priority, delay)
{
    gameUI().openMessageWindow(describeBox(eType::None, desc, {.close = closeCallback}, userBlur, lastWindowDeactive));
}

MsgOKMessageWindow::MsgOKMessageWindow(std::string desc, Action yesCallback, Action closeCallback, bool userBlur,
                                       bool lastWindowDeactive, int priority, float delay)
    : Msg(priority, delay)
{
    gameUI().openMessageWindow(
        describeBox(eType::Ok, desc, {.yes = yesCallback, .close = closeCallback}, userBlur, lastWindowDeactive));
}

MsgYesNoMessageWindow::MsgYesNoMessageWindow(std::string desc, Action yesCallback, Action noCallback,
                                             Action closeCallback, bool userBlur, bool lastWindowDeactive, int priority,
                                             float delay)
    : Msg(priority, delay)
{
    // The callbacks go by position here, so they must keep the order of the fields in Answers.
    gameUI().openMessageWindow(
        describeBox(eType::YesNo, desc, {yesCallback, noCallback, closeCallback}, userBlur, lastWindowDeactive));
}

MsgYesNoImageMessageWindow::MsgYesNoImageMessageWindow(std::string spriteName, std::string desc, Action yesCallback,
                                                       Action noCallback, Action closeCallback, bool userBlur,
                                                       bool lastWindowDeactive, int priority, float delay)
    : Msg(priority, delay)
{
    // The template argument is needed for spriteName, which the plain description does not have.
    auto box = describeBox<UIImageMessageWindowCreateData>(eType::YesNo, desc, {yesCallback, noCallback, closeCallback},
                                                           userBlur, lastWindowDeactive);
    box.spriteName = std::move(spriteName);
    gameUI().openImageMessageWindow(std::move(box));
}

MsgToastMessageWindow::MsgToastMessageWindow(std::string desc, float duration, Action closeCallback, bool userBlur,
                                             bool lastWindowDeactive, int priority, float delay)
    : Msg(priority, delay)
{
    auto box = describeBox(eType::Toast, desc, {.close = closeCallback}, userBlur, lastWindowDeactive);
    box.closeToastDuration = duration;
    gameUI().openMessageWindow(std::move(box));
}

MsgUpdateMessageWindow::MsgUpdateMessageWindow(std::string desc, Action yesCallback, Action noCallback,
                                               Action closeCallback, bool userBlur, bool lastWindowDeactive,
                                               int priority, float delay)
    : Msg(priority, delay)
{
    auto box = describeBox(eType::YesNo, desc, {yesCallback, noCallback, closeCallback}, userBlur, lastWindowDeactive);
    // Set after describeBox, which leaves this field at its default for the other boxes.
    box.useBlockTouchToClose = false;
    gameUI().openUpdateMessageWindow(std::move(box));
}

MsgOpenReserveWindow::MsgOpenReserveWindow()
{
    const UserDailyReserve& reserve = User::instance().userDailyReserve();
    // The Carry tutorial must be completed, no window may be open, and a table id of 0 or less
    // means there is no reserve to offer.
    if (!isTutorialCompleted(eTutorial::Carry) || gameUI().windowCount() > 0 || reserve.curTableId() <= 0)
        return;

    // An empty end time means that nothing is reserved yet. Table id 1 with its reward untaken
    // opens AcquireFirst; id 1 with the reward taken, or id 2, opens Reserve. With an end time
    // set, the window opens only once the wait is done and the reward is still untaken, so a
    // running wait shows nothing.
    if (reserve.reserveEndTime().empty()) {
        const bool isFirstGift = reserve.curTableId() == 1 && !reserve.isGetReward();
        gameUI().openDailyReserveWindow(isFirstGift ? eReserveType::AcquireFirst : eReserveType::Reserve);
    } else if (reserve.isReserveDone() && !reserve.isGetReward()) {
        gameUI().openDailyReserveWindow(eReserveType::Acquire);
    }
}

MsgSetActiveBlur::MsgSetActiveBlur(bool active)
{
    const Ref<GameScene> scene = currentScene();
    // When changeBlur returns false, game time is left alone too, so time is not stopped or
    // resumed without the blur.
    if (!scene || !scene->changeBlur(active))
        return;
    // Stopping sets the scale directly, but resuming is left to GameUIManager, so that this
    // message does not choose the scale itself.
    if (active)
        Time::setScale(0);
    else
        gameUI().resumeTime();
}

MsgUISetActiveMainPanel::MsgUISetActiveMainPanel(bool active, bool useFade)
{
    if (const Ref<GameScene> scene = currentScene())
        scene->setActiveMainPanel(active, useFade);
}

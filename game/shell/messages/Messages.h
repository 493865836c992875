#pragma once

#include "game/Prelude.h"
#include "game/shell/messages/StateIds.h"
#include "klib/core/message/Msg.h"
#include "klib/core/state/StateArgs.h"

// Game logic, the world and the windows steer each other through these messages:
//
//     post<MsgUIRefreshCarry>();
//     post<MsgSetFishingState>(eFishingState::Fail);
//
// A message does all its work in its constructor, so that has happened when `post` returns. It finds its target
// itself, and does nothing when that scene or window is not there.

enum class eAbilityType;
enum class eSizeType;

/// Hands a message to the GameMsgManager.
void postMsg(std::unique_ptr<KLib::Msg> msg);

template <std::derived_from<KLib::Msg> M, class... Args>
void post(Args&&... args)
{
    postMsg(std::make_unique<M>(std::forward<Args>(args)...));
}

// Dialogs (WindowMessages.cpp). Exactly one callback runs, once the box has gone.

/// A box with only a close button.
struct MsgMessageWindow : KLib::Msg {
    explicit MsgMessageWindow(std::string desc, Action closeCallback = {}, bool userBlur = false,
                              bool lastWindowDeactive = false, int priority = 0, float delay = 0);
};

struct MsgOKMessageWindow : KLib::Msg {
    explicit MsgOKMessageWindow(std::string desc, Action yesCallback = {}, Action closeCallback = {},
                                bool userBlur = false, bool lastWindowDeactive = false, int priority = 0,
                                float delay = 0);
};

struct MsgYesNoMessageWindow : KLib::Msg {
    explicit MsgYesNoMessageWindow(std::string desc, Action yesCallback, Action noCallback = {},
                                   Action closeCallback = {}, bool userBlur = false, bool lastWindowDeactive = false,
                                   int priority = 0, float delay = 0);
};

struct MsgYesNoImageMessageWindow : KLib::Msg {
    explicit MsgYesNoImageMessageWindow(std::string spriteName, std::string desc, Action yesCallback,
                                        Action noCallback = {}, Action closeCallback = {}, bool userBlur = false,
                                        bool lastWindowDeactive = false, int priority = 0, float delay = 0);
};

/// A box without buttons that closes after `duration` seconds of game time.
struct MsgToastMessageWindow : KLib::Msg {
    explicit MsgToastMessageWindow(std::string desc, float duration, Action closeCallback = {}, bool userBlur = false,
                                   bool lastWindowDeactive = false, int priority = 0, float delay = 0);
};

/// Offers a newer version of the game.
struct MsgUpdateMessageWindow : KLib::Msg {
    explicit MsgUpdateMessageWindow(std::string desc, Action yesCallback, Action noCallback = {},
                                    Action closeCallback = {}, bool userBlur = false, bool lastWindowDeactive = false,
                                    int priority = 0, float delay = 0);
};

/// Opens the daily reserve when there is something to take or to reserve, and no other window is open.
struct MsgOpenReserveWindow : KLib::Msg {
    MsgOpenReserveWindow();
};

// The scene under the windows, be it the sea or the aquarium (WindowMessages.cpp).

/// Blurs the world and stops game time, or undoes both.
struct MsgSetActiveBlur : KLib::Msg {
    explicit MsgSetActiveBlur(bool active);
};

/// Shows or hides the whole HUD.
struct MsgUISetActiveMainPanel : KLib::Msg {
    MsgUISetActiveMainPanel(bool active, bool useFade);
};

// The play world (WorldMessages.cpp).

struct MsgSetPlayState : KLib::Msg {
    explicit MsgSetPlayState(ePlayState state, const KLib::StateArgs& args = {});
};

struct MsgSetFishingState : KLib::Msg {
    explicit MsgSetFishingState(eFishingState state, const KLib::StateArgs& args = {});
};

/// A null target keeps the one that the camera has.
struct MsgSetCameraState : KLib::Msg {
    explicit MsgSetCameraState(eCameraState type, Ref<Object> target, const KLib::StateArgs& args = {});
};

/// Shows the equipped boat.
struct MsgChangeBoat : KLib::Msg {
    MsgChangeBoat();
};

/// Shows the equipped crew member and ties the line to the new rod.
struct MsgChangeCrew : KLib::Msg {
    MsgChangeCrew();
};

/// Works out again how far the boat may sail.
struct MsgRefreshMoveEnd : KLib::Msg {
    MsgRefreshMoveEnd();
};

struct MsgRefreshBaitColor : KLib::Msg {
    explicit MsgRefreshBaitColor(eSizeType type);
};

/// Back to the plain bait on a plain hook.
struct MsgResetHookEffect : KLib::Msg {
    MsgResetHookEffect();
};

/// Switches what the equipped option item of one ability does to the hook.
struct MsgSetActiveHookEffect : KLib::Msg {
    MsgSetActiveHookEffect(eAbilityType type, bool active);
};

/// Takes the fish off the hook. It comes back later, unless this is an event map.
struct MsgRespawnHangedFish : KLib::Msg {
    MsgRespawnHangedFish();
};

/// A puff at the hook.
struct MsgPopDisappearEffect : KLib::Msg {
    explicit MsgPopDisappearEffect(bool playSE);
};

/// Announces the port or the open sea, whichever the boat is in.
struct MsgUIShowAreaTitleByPortAreaTrigger : KLib::Msg {
    MsgUIShowAreaTitleByPortAreaTrigger();
};

// The play HUD and the carry window (HudMessages.cpp).

/// Also known as UITriggerTextEffect::Type.
enum class eTriggerText { Fishing, Damage };

/// A floating text. With arguments `text` is a pattern for engine::format; alone it is shown as it stands.
struct MsgUIPopTriggerTextEffect : KLib::Msg {
    MsgUIPopTriggerTextEffect(eTriggerText type, const std::string& text);
    MsgUIPopTriggerTextEffect(eTriggerText type, const std::string& text, const auto& first, const auto&... rest)
        : MsgUIPopTriggerTextEffect(type, engine::format(text, first, rest...))
    {
    }
};

struct MsgUIPopTriggerGoldBonusTextEffect : KLib::Msg {
    explicit MsgUIPopTriggerGoldBonusTextEffect(const std::string& desc);
};

/// Says why the boat goes no further.
struct MsgUIPopDontMoveTriggerTextEffect : KLib::Msg {
    explicit MsgUIPopDontMoveTriggerTextEffect(const std::string& desc);
};

/// Shows or hides the panels that make way for a cast.
struct MsgUISetActiveByFishingPanel : KLib::Msg {
    MsgUISetActiveByFishingPanel(bool active, bool useFade);
};

/// Shows or hides the panels that make way for sailing.
struct MsgUISetActiveByMovePanel : KLib::Msg {
    MsgUISetActiveByMovePanel(bool active, bool useFade);
};

struct MsgUIRefreshCarry : KLib::Msg {
    MsgUIRefreshCarry();
};

struct MsgUIRemoveAllCarryFish : KLib::Msg {
    MsgUIRemoveAllCarryFish();
};

struct MsgUIRefreshQuestMini : KLib::Msg {
    MsgUIRefreshQuestMini();
};

struct MsgUIRefreshSummonMini : KLib::Msg {
    MsgUIRefreshSummonMini();
};

struct MsgUIRefreshBookMarker : KLib::Msg {
    MsgUIRefreshBookMarker();
};

struct MsgUIRefreshFacebookMarker : KLib::Msg {
    MsgUIRefreshFacebookMarker();
};

struct MsgUIRefreshFishnetMarker : KLib::Msg {
    MsgUIRefreshFishnetMarker();
};

/// The red dots of everything that gold can buy, on the HUD and in the open windows.
struct MsgUIRefreshCanAcquiresMarker : KLib::Msg {
    MsgUIRefreshCanAcquiresMarker();
};

// The shop (ShopMessages.cpp).

struct MsgUIRefreshBoat : KLib::Msg {
    MsgUIRefreshBoat();
};

struct MsgUIRefreshCrew : KLib::Msg {
    MsgUIRefreshCrew();
};

struct MsgUIRefreshOptionItem : KLib::Msg {
    MsgUIRefreshOptionItem(eAbilityType type, int tableId);
};

/// All option items, or those of one ability.
struct MsgUIRefreshOptionItems : KLib::Msg {
    MsgUIRefreshOptionItems();
    explicit MsgUIRefreshOptionItems(eAbilityType type);
};

// The aquarium HUD (AquariumMessages.cpp).

struct MsgUIRefreshAquariumFish : KLib::Msg {
    MsgUIRefreshAquariumFish();
};

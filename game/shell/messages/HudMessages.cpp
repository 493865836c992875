#include "game/shell/messages/Messages.h"

// TODO(hud): the bodies.

MsgUIPopTriggerTextEffect::MsgUIPopTriggerTextEffect(eTriggerText, const std::string&) {}

MsgUIPopTriggerGoldBonusTextEffect::MsgUIPopTriggerGoldBonusTextEffect(const std::string&) {}

MsgUIPopDontMoveTriggerTextEffect::MsgUIPopDontMoveTriggerTextEffect(const std::string&) {}

MsgUISetActiveByFishingPanel::MsgUISetActiveByFishingPanel(bool, bool) {}

MsgUISetActiveByMovePanel::MsgUISetActiveByMovePanel(bool, bool) {}

MsgUIRefreshCarry::MsgUIRefreshCarry() {}

MsgUIRemoveAllCarryFish::MsgUIRemoveAllCarryFish() {}

MsgUIRefreshQuestMini::MsgUIRefreshQuestMini() {}

MsgUIRefreshSummonMini::MsgUIRefreshSummonMini() {}

MsgUIRefreshBookMarker::MsgUIRefreshBookMarker() {}

MsgUIRefreshFacebookMarker::MsgUIRefreshFacebookMarker() {}

MsgUIRefreshFishnetMarker::MsgUIRefreshFishnetMarker() {}

MsgUIRefreshCanAcquiresMarker::MsgUIRefreshCanAcquiresMarker() {}

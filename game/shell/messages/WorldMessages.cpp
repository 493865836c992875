#include "game/shell/messages/Messages.h"

// TODO(world): the bodies.

MsgSetPlayState::MsgSetPlayState(ePlayState, const KLib::StateArgs&) {}

MsgSetFishingState::MsgSetFishingState(eFishingState, const KLib::StateArgs&) {}

MsgSetCameraState::MsgSetCameraState(eCameraState, Ref<Object>, const KLib::StateArgs&) {}

MsgChangeBoat::MsgChangeBoat() {}

MsgChangeCrew::MsgChangeCrew() {}

MsgRefreshMoveEnd::MsgRefreshMoveEnd() {}

MsgRefreshBaitColor::MsgRefreshBaitColor(eSizeType) {}

MsgResetHookEffect::MsgResetHookEffect() {}

MsgSetActiveHookEffect::MsgSetActiveHookEffect(eAbilityType, bool) {}

MsgRespawnHangedFish::MsgRespawnHangedFish() {}

MsgPopDisappearEffect::MsgPopDisappearEffect(bool) {}

MsgUIShowAreaTitleByPortAreaTrigger::MsgUIShowAreaTitleByPortAreaTrigger() {}

#pragma once

#include "game/shell/messages/Messages.h"
#include "klib/core/message/MsgManager.h"

/// The game's message queue. Its messages have done their work by the time they arrive; it only lets go of them.
class GameMsgManager : public KLib::EngineMsgManager<GameMsgManager> {
public:
    using EngineMsgManager::initialize;
    /// Takes the batch size from the game's settings.
    void initialize();
};

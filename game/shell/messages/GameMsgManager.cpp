/*
 * Sets the queue's batch size from the settings and passes posted messages to the one
 * GameMsgManager.
 */
#include "game/shell/messages/GameMsgManager.h"

#include "game/shell/settings/GameSettings.h"

void GameMsgManager::initialize()
{
    initialize(GameSettings::instance().msg().oneTimeProcessCount);
}

void postMsg(std::unique_ptr<KLib::Msg> msg)
{
    GameMsgManager::instance().addMsg(std::move(msg));
}

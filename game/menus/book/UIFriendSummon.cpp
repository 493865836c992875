/*
 * Connects the summon card to the user's friend confirmations. It passes the card the confirmed
 * count and the number needed, which comes from the common game values, and gives it the action
 * that performs the summon.
 */
#include "game/menus/book/UIFriendSummon.h"

#include "game/data/tables/GoalTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"

namespace {

int friendsNeeded()
{
    return GameTableManager::instance().getCommonIntValue(eCommon::FriendSummonConditionCount);
}

} // namespace

void UIFriendSummon::describe(Fields& fields)
{
    m_card.describe(fields);
    fields.handler("onSummon", [this] { onSummon(); });
}

void UIFriendSummon::initialize()
{
    // Set before refresh, which does nothing while the id is 0.
    m_friendSummonTableId = 1;
    m_card.setSummon(rowOf<FriendSummonRow>(m_friendSummonTableId).summonLinkId);
    refresh();
}

void UIFriendSummon::refreshCount()
{
    m_card.refreshCount(User::instance().userFriendSummon().confirmCount(), friendsNeeded());
}

void UIFriendSummon::refresh()
{
    if (m_friendSummonTableId > 0)
        m_card.refresh({StringHelper::get(eString::Friend), User::instance().userFriendSummon().confirmCount(),
                        friendsNeeded(), rowOf<FriendSummonRow>(m_friendSummonTableId).mapId});
}

void UIFriendSummon::onSummon()
{
    // The summon is passed as a callback, so it happens when the card runs it and not on the
    // button press itself.
    m_card.ask([] { User::instance().userFriendSummon().summon(); });
}

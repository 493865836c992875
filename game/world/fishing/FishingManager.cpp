/*
 * Ties the rig, the cast's two dummies and the port area to the fishing states, and works out the
 * boat's range. whenCreated insists on all four references, and the other methods use them
 * unchecked. initialize has to run before a state is set, since it adds the cases; update then
 * runs the state before the player.
 */
#include "game/world/fishing/FishingManager.h"

#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/world/field/AreaTriggers.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Boat.h"
#include "game/world/rig/Player.h"

namespace {
constexpr float ShortestCast = 5;
}

void FishingManager::describe(Fields& fields)
{
    fields("player", m_player);
    fields("castingStartPointDummy", m_castingStartPointDummy);
    fields("castingEndPointDummy", m_castingEndPointDummy);
    fields("portAreaTrigger", m_portAreaTrigger);
}

void FishingManager::whenCreated()
{
    Console::assertThat(m_player);
    Console::assertThat(m_castingStartPointDummy);
    Console::assertThat(m_castingEndPointDummy);
    Console::assertThat(m_portAreaTrigger);
}

void FishingManager::initialize()
{
    m_player->initialize();
    m_stateMachine.addCases(*this);
    // The extra range survives a visit to the aquarium, but no other start of the scene.
    if (!PlayScene::isBackFromAquarium())
        User::instance().userInfo().canAddtionalMove = false;
    refreshMoveEnd();
}

void FishingManager::update()
{
    m_stateMachine.update();
    m_player->update();
}

void FishingManager::refreshMoveEnd()
{
    User& user = User::instance();
    // Without the extra move, or when the equipped boat has no row, the user's own boatMove is the
    // limit.
    const BoatRow* extended = user.userInfo().canAddtionalMove ? tryRowOf<BoatRow>(user.userBoat().equipId()) : nullptr;
    m_player->setBoatMoveEndPosX(extended ? extended->moveAds : user.userStatus().boatMove());
    m_player->setMapMoveEndPosX(PlayScene::groundRow().moveEnd);
}

void FishingManager::resetEndCastingPointDummy()
{
    const float y = m_castingEndPointDummy->position().y;
    // A player at x 12 gets a target at x 17, whatever the last cast had added; the height is
    // kept.
    m_castingEndPointDummy->setPosition(Vec2(m_player->position().x + ShortestCast, y));
}

bool FishingManager::isInPort() const
{
    return m_portAreaTrigger->bounds().intersects(m_player->boat().bounds());
}

/*
 * Flies a chest icon between two points on the HUD. create() hands the points and the pool's name
 * to the base effect, which calls back into createItemObject() for the icon it moves.
 */
#include "game/ui/chest/UIChestGainEvent.h"

#include "engine/core/Random.h"
#include "game/data/tables/RewardTables.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "klib/ui/base/CanvasUIHelper.h"

void UIChestGainItem::initialize(int chestId)
{
    m_imgIcon->setSprite(ResourceManager::instance().getSprite(rowOf<ChestRow>(chestId).closeSpriteName));
}

// The base effect takes objects, not positions, so two temporary ones stand in for the points and
// go again before this returns.
void UIChestGainEvent::create(Vec3 startPos, Vec3 destPos, int itemType, int eventcount, Action doneCallback)
{
    // The effect only reads where these two are.
    Object& start = Object::create("Start");
    Object& dest = Object::create("Dest");
    start.setPosition(startPos);
    dest.setPosition(destPos);
    ItemGainEvent::create<UIChestGainEvent>({.startObject = start,
                                             .destObject = dest,
                                             .moveSpeed = 8,
                                             .eventCount = eventcount,
                                             .itemType = itemType,
                                             .poolName = ePool::UIChestGainItem},
                                            std::move(doneCallback));
    start.destroy();
    dest.destroy();
}

float UIChestGainEvent::getCenterPositionAngle()
{
    // An even chance of either side, so that chests do not all fly the same curve.
    return Random::shared().range(0, 2) == 0 ? 160 : -160;
}

// Gives null when there is no play HUD or the pool yields no item.
Ref<KLib::BasePool> UIChestGainEvent::createItemObject(int itemType, const std::string& poolName)
{
    // Both ends of the scale range are 9, so only the time of the centre point varies, from 0.2 to
    // 0.3.
    m_centerTRange = {0.2f, 0.3f};
    m_centerScaleRange = Vec2(9);
    const Ref<UIPlayScene> hud = UIPlayScene::current();
    const auto item = hud ? GamePoolManager::instance().pop<UIChestGainItem>(poolName) : nullptr;
    if (!item)
        return nullptr;
    // Put under the HUD's holder before its picture is set.
    KLib::CanvasUIHelper::setParent(hud->gainItemHolder(), item->object(), false, true, true, true);
    item->initialize(itemType);
    return item;
}

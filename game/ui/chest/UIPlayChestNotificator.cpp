/*
 * Shows the held chests as a row of icons and leads a tap to the opening or the contents of one.
 * The list is filled from UserChest, and its removal signal takes icons out again. Items keep only
 * a uid and a table id and ask UserChest whether they are open, so a change there shows after
 * refresh().
 */
#include "game/ui/chest/UIPlayChestNotificator.h"

#include "engine/scene/Tween.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/user/User.h"
#include "game/menus/rewards/UIChestInfoWindow.h"
#include "game/menus/rewards/UIChestOpenWindow.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/chest/UIChestGainEvent.h"

void UIPlayChestNotificatorItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("closeIcon", m_closeIcon);
    fields("openIcon", m_openIcon);
    fields("canvsGroup", m_canvsGroup);
    fields("button", m_button);
    fields("objParticle", m_objParticle);
}

void UIPlayChestNotificatorItem::whenCreated()
{
    Console::assertThat(m_closeIcon && m_openIcon && m_canvsGroup && m_button && m_objParticle);
}

void UIPlayChestNotificatorItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    const auto& data = dynamic_cast<const UIPlayChestNotificatorItemCreateData&>(createData);
    m_uid = data.uid;
    m_tableId = data.tableId;
    refresh();
}

// For an opened chest with gold, the open picture is replaced by the reward's sprite; with other
// rewards it stays as it is.
void UIPlayChestNotificatorItem::refresh()
{
    const bool isOpened = User::instance().userChest().isOpened(m_uid);
    m_closeIcon->object().setActive(!isOpened);
    m_openIcon->object().setActive(isOpened);
    const RewardRow& reward = rowOf<RewardRow>(rowOf<ChestRow>(m_tableId).rewardId);
    if (isOpened && reward.rewardType == eRewardType::Gold)
        m_openIcon->setSprite(ResourceManager::instance().getSprite(reward.spriteName));
}

// The particles mark a chest that can be tapped, so they follow the button.
void UIPlayChestNotificatorItem::setInteractable(bool interactable)
{
    m_button->setInteractable(interactable);
    m_objParticle->setActive(interactable);
}

// An inactive item starts no flight and keeps its alpha, because the hiding happens inside the
// routine.
void UIPlayChestNotificatorItem::runGainEvent(Vec3 pos)
{
    if (object().isActive())
        startRoutine(coGainEvent(pos));
}

Routine UIPlayChestNotificatorItem::coGainEvent(Vec3 pos)
{
    // Hidden by alpha, not by deactivation, so the list still gives the icon its place, which is
    // where the flight must end.
    m_canvsGroup->setAlpha(0);
    m_objParticle->setActive(false);
    co_await nextFrame(); // The list places its new item.
    // The item may be removed during the flight, hence the check before it is shown again.
    UIChestGainEvent::create(pos, m_closeIcon->object().position(), m_tableId, 1, [self = Ref(this)] {
        if (!self)
            return;
        self->m_canvsGroup->setAlpha(1);
        self->m_objParticle->setActive(true);
    });
}

// An opened chest goes straight to its contents; a closed one first goes through the opening
// window.
void UIPlayChestNotificatorItem::onClick()
{
    const UIChestInfoWindowCreateData info(m_uid, m_tableId);
    if (User::instance().userChest().isOpened(m_uid))
        return gameUI().openChestInfoWindow(info);
    // The callback holds its own copy of the ids, so the chest is marked open and its contents
    // shown even if this icon is gone. Marking comes before refresh(), which reads that state.
    gameUI().openChestOpenWindow({static_cast<eChest>(m_tableId), [self = Ref(this), info] {
                                      User::instance().userChest().setOpened(info.uid, true);
                                      gameUI().openChestInfoWindow(info);
                                      if (self)
                                          self->refresh();
                                  }});
}

void UIPlayChestNotificator::describe(Fields& fields)
{
    UILayoutGroup::describe(fields);
    fields("canvasGroup", m_canvasGroup);
}

void UIPlayChestNotificator::whenCreated()
{
    UILayoutGroup::whenCreated();
    Console::assertThat(m_canvasGroup);
}

void UIPlayChestNotificator::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    UserChest& chests = User::instance().userChest();
    for (const auto& [uid, chest] : chests.chests())
        addChest(uid, chest.tableId);
    // Whatever removes a chest from the user's data also removes its icon, without a call to this
    // list.
    chests.chestRemoved.connect(this, [this](int uid) { removeItem(uid); });
}

Ref<UIPlayChestNotificatorItem> UIPlayChestNotificator::addChest(int uid, int tableId)
{
    UIPlayChestNotificatorItemCreateData data;
    // The chest's row picks which of the list's prefabs its icon is made from.
    data.itemPrefabIndex = rowOf<ChestRow>(tableId).notificatorPrefabIndex;
    data.uid = uid;
    data.tableId = tableId;
    return addItem<UIPlayChestNotificatorItem>(data);
}

// Finds the icon by uid and passes it to the inherited overload. A uid without an icon is ignored.
void UIPlayChestNotificator::removeItem(int uid)
{
    const auto chests = items<UIPlayChestNotificatorItem>();
    if (const auto found = std::ranges::find(chests, uid, [](const auto& item) { return item->uid(); });
        found != chests.end())
        removeItem(*found);
}

// Switches both the buttons and the look of the row. A fade starts from the opposite state, not
// from the present alpha: turning on runs from 0.3 to 1, turning off from 1 to 0.3.
void UIPlayChestNotificator::interactable(bool active, bool isFade, float fadeTime)
{
    constexpr float dimmed = 0.3f;
    for (const auto& item : items<UIPlayChestNotificatorItem>())
        item->setInteractable(active);
    // An older fade still running would otherwise go on changing the alpha set below.
    killTweens(m_canvasGroup);
    if (isFade)
        TweenHelper::fadeCanvasGroup(m_canvasGroup, active ? dimmed : 1, active ? 1 : dimmed, fadeTime, false);
    else
        m_canvasGroup->setAlpha(active ? 1 : dimmed);
}

/*
 * Fills a row with one card per slot of the current aquarium and lets the player sell the fish on
 * a card. The group reads the slots from the user data and hands a copy of each to its card, which
 * finds the fish's scheduled work by the slot's uid and drains a gauge from it frame by frame. A
 * tap leads through the sell window to sell(), which updates the scene and the user data, plays a
 * short exit and then has the group rebuild its cards.
 */
#include "game/menus/aquarium/UIAquariumFishLayoutGroup.h"

#include "engine/ui/Button.h"
#include "game/data/user/User.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UISellWindow.h"
#include "game/ui/widgets/SizeStars.h"
#include "game/world/aquarium/AquariumScene.h"
#include "game/world/field/MapManager.h"

namespace {

constexpr float IdleAlpha = 0.35f;
constexpr float SoldSeconds = 0.25f;
constexpr float SoldRise = 40;

} // namespace

void UIAquariumFishLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("fishIcon", m_fishIcon);
    fields("imgStars", m_imgStars);
    fields("imgGaugeBg", m_imgGaugeBg);
    fields("imgGauge", m_imgGauge);
    fields("rectPanel", m_rectPanel);
}

void UIAquariumFishLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    const auto& data = dynamic_cast<const UIAquariumFishLayoutGroupItemCreateData&>(createData);
    m_aquariumId = data.aquariumId;
    m_slotId = data.slotId;
    m_aquariumSlot = data.aquariumSlot;
    refresh();
    startRoutine(coUpdateGauge());
}

bool UIAquariumFishLayoutGroupItem::isEarning() const
{
    return m_scheduleWork && !m_scheduleWork->IsEnd();
}

void UIAquariumFishLayoutGroupItem::refresh()
{
    m_scheduleWork = GameSchedulerManager::instance().GetScheduleWork(eScheduler::AquariumFishEnd, m_aquariumSlot.uid);
    // While the fish earns, the fill is left to coUpdateGauge(). Here it is only zeroed, so that
    // an ended period or a slot without work shows no remainder.
    if (!isEarning())
        m_imgGauge->setFillAmount(0);
    m_rectPanel->object().getOrAdd<CanvasGroup>().setAlpha(isEarning() ? 1 : IdleAlpha);

    const FishRow* row = tryRowOf<FishRow>(m_aquariumSlot.fishId);
    m_fishIcon->setSprite(row ? ResourceManager::instance().getSprite(row->spriteName) : Sprite());
    m_fishIcon->object().setActive(row != nullptr);
    m_imgGaugeBg->object().setActive(row != nullptr);
    showSizeStars(m_imgStars, row ? row->eSizeType : eSizeType::None);
}

// The fill is the part of the period still left: an Evaluate() of 0.25 gives 0.75, and a result
// past 1 is held at 0. The last refresh() then dims the card.
Routine UIAquariumFishLayoutGroupItem::coUpdateGauge()
{
    while (isEarning()) {
        m_imgGauge->setFillAmount(std::max(1 - m_scheduleWork->Evaluate(), 0.f));
        co_await nextFrame();
    }
    refresh();
}

void UIAquariumFishLayoutGroupItem::onClick()
{
    UILayoutGroupItem::onClick();
    if (m_aquariumSlot.fishId <= 0)
        return;
    gameUI().openSellWindow({m_aquariumSlot.fishId, [self = Ref(this)] {
                                 // The card may be gone by the time the sale is confirmed, so self
                                 // is tested first.
                                 if (self)
                                     self->sell();
                             }});
}

void UIAquariumFishLayoutGroupItem::sell()
{
    const UserAquarium::Slot sold = std::exchange(m_aquariumSlot, {});
    if (const Ref<AquariumScene> scene = AquariumScene::current())
        scene->mapMgr().removeAquariumFish(sold.uid);
    const auto price = static_cast<float>(rowOf<FishRow>(sold.fishId).price);
    // The cast drops the fraction: a price of 10 with a bonus rate of 0.25 comes to 12.5 and pays
    // 12.
    User::instance().userCurrency().increaseGold(static_cast<int>(price + crewGoldBonusRate() * price));
    User::instance().userAquarium().removeFish(m_aquariumId, std::exchange(m_slotId, 0));

    // The card stays visible during its exit and must not take another tap meanwhile.
    object().get<Button>()->setInteractable(false);
    const Vec2 place = m_rectPanel->anchoredPosition();
    TweenHelper::fadeCanvasGroup(Ref(m_rectPanel->object()), 1, 0, SoldSeconds, true);
    // The callback holds the list and not the card, because refreshing the list removes its cards,
    // this one among them.
    TweenHelper::moveRectTransform(m_rectPanel, place, place + Vec2(0, SoldRise), SoldSeconds, true, Ease::Linear, {},
                                   [list = m_parent] { list->refresh(); });
}

void UIAquariumFishLayoutGroup::initialize(const UILayoutGroupCreateData&)
{
    User& user = User::instance();
    const int aquariumId = user.userInfo().curAquariumId;
    for (const auto& [slotId, slot] : user.userAquarium().getSlots(aquariumId)) {
        const UIAquariumFishLayoutGroupItemCreateData data(aquariumId, slotId, slot);
        addItem<UIAquariumFishLayoutGroupItem>(data)->object().setActive(slot.isAquired);
    }
    layOutNow();
}

void UIAquariumFishLayoutGroup::refresh()
{
    // The old cards go first, since initialize() only adds.
    removeAll();
    initialize();
}

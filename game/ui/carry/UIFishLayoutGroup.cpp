/*
 * Fills lists with fish icons and carries out what a touch on one does. UIFishLayoutGroup builds
 * one create data per fish, from the hold or from a quest, and the icon copies it in
 * refreshByData(), which both the first setup and later refreshes go through. The item type then
 * decides the marks, the alpha and the action of a touch. Icons come from a pool, so initialize()
 * and Dispose() have to undo what the last use left behind. Sending a fish changes the user's data
 * at once, and the icon goes only when its animation ends.
 */
#include "game/ui/carry/UIFishLayoutGroup.h"

#include "engine/scene/Tween.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/user/User.h"
#include "game/menus/book/UIFishInfoWindow.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UISendAquariumWindow.h"
#include "game/ui/widgets/SizeStars.h"

void UIFishLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("objFishMiniIcon", m_objFishMiniIcon);
    fields("objDecoMiniIcon", m_objDecoMiniIcon);
    fields("sendTriangle", m_sendTriangle);
    fields("fishIcon", m_fishIcon);
    fields("imgStars", m_imgStars);
    fields("rectPanel", m_rectPanel);
    fields("canvasGroupPanel", m_canvasGroupPanel);
    fields("imgCheckMark", m_imgCheckMark);
    fields("activeMarkColor", m_activeMarkColor);
    fields("deactiveMarkColor", m_deactiveMarkColor);
    fields("canClick", m_canClick);
}

// Expects a UIFishLayoutGroupItemCreateData; the reference cast throws std::bad_cast on another
// type.
void UIFishLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    Console::assertThat(m_objFishMiniIcon && m_objDecoMiniIcon && m_sendTriangle && m_fishIcon && m_rectPanel &&
                        m_canvasGroupPanel && m_imgCheckMark);
    // sendAquarium() leaves the panel moved up by 40, faded to 0 and its button off. A reused icon
    // would stay invisible and dead without these resets.
    m_rectPanel->setAnchoredPosition(Vec2(0));
    m_canvasGroupPanel->setAlpha(1);
    if (m_button)
        m_button->setInteractable(true);
    refreshByData(dynamic_cast<const UIFishLayoutGroupItemCreateData&>(createData));
}

// Also called on a live icon by the group's refresh(), so it replaces the whole state. The fields
// come first because refreshByItemType() and refresh() read the id, the quest slot and the forced
// colour through isKnown() and the quest lookup.
void UIFishLayoutGroupItem::refreshByData(const UIFishLayoutGroupItemCreateData& data)
{
    m_tableId = data.tableId;
    m_eQuestSlot = data._eQuestSlot;
    m_carryItem = data.carryItem;
    m_sentCallback = data.sentCallback;
    m_forceActiveIcon = data.forceActiveIcon;
    refreshByItemType(data.itemType);
    refresh();
}

bool UIFishLayoutGroupItem::isKnown() const
{
    return m_forceActiveIcon || User::instance().userCatalog().containFish(m_tableId);
}

void UIFishLayoutGroupItem::refreshByItemType(ItemType type)
{
    m_itemType = type;
    m_imgCheckMark->object().setActive(type == ItemType::Quest);
    m_sendTriangle->setActive(type == ItemType::SendAquarium);
    // The check mark is shown for a quest fish whether it was caught or not; only its colour tells
    // the two apart.
    if (type == ItemType::Quest) {
        const bool isCaught = User::instance().userQuest().containFishId(m_eQuestSlot, m_tableId);
        m_imgCheckMark->setColor(isCaught ? m_activeMarkColor : m_deactiveMarkColor);
    }
    // An unknown fish in a Fishnet icon gets alpha 0.5, a quest fish stays at 1 even when unknown.
    // SendAquarium keeps the alpha it has.
    if (type != ItemType::SendAquarium)
        m_canvasGroupPanel->setAlpha(type == ItemType::Quest || isKnown() ? 1 : 0.5f);
}

// Without a valid id there is no row to look up, so the icon keeps its present pictures. The
// silhouette is the normal sprite tinted black.
void UIFishLayoutGroupItem::refresh()
{
    if (m_tableId <= 0)
        return;
    const FishRow& row = rowOf<FishRow>(m_tableId);
    m_fishIcon->setSprite(ResourceManager::instance().getSprite(row.spriteName));
    m_fishIcon->setColor(isKnown() ? Color::white() : Color::black());
    m_objFishMiniIcon->setActive(row.fishType == eFishType::Fish);
    m_objDecoMiniIcon->setActive(row.fishType == eFishType::Deco);
    showSizeStars(m_imgStars, row.eSizeType);
}

void UIFishLayoutGroupItem::onClick()
{
    if (!m_canClick || m_tableId <= 0)
        return;
    if (m_itemType == ItemType::SendAquarium) {
        sendAquarium();
    } else if (m_itemType == ItemType::Fishnet) {
        // The player answers later, when the list may have dropped this icon, so the callback
        // checks its reference before it sends the fish.
        gameUI().openSendAquariumWindow({m_tableId, [self = Ref(this)] {
                                             if (self)
                                                 self->sendAquarium();
                                         }});
    } else {
        gameUI().openFishInfoWindow({m_tableId});
    }
}

// Checks come first, so a refused send changes nothing: the button must be on, the icon must hold
// a carry entry and the aquarium must have room for one more fish.
void UIFishLayoutGroupItem::sendAquarium()
{
    constexpr int aquariumId = 1;
    constexpr float seconds = 0.25f;
    if (!m_button || !m_button->isInteractable() || !m_carryItem)
        return;
    User& user = User::instance();
    if (!user.userAquarium().canAddFish(aquariumId, 1))
        return gameUI().openToastWindow(StringHelper::get(eString::AquariumFull));

    // The button's state doubles as the guard against sending twice: a second call during the 0.25
    // seconds of animation returns at the check above.
    m_button->setInteractable(false);
    user.userAquarium().addFish(aquariumId, m_tableId);
    // Removes the very entry this icon was built from, which a table id alone would not single out
    // among fish of one kind.
    user.userCarry().removeFish(m_carryItem);
    TweenHelper::fadeCanvasGroup(m_canvasGroupPanel, 1, 0, seconds, true);
    // The end of the move takes the icon away: through the caller's callback if there is one, else
    // through the parent list. An icon outside a list therefore needs that callback.
    TweenHelper::moveRectTransform(
        m_rectPanel, Vec2(0), Vec2(0, 40), seconds, true, Ease::Linear, {},
        m_sentCallback ? m_sentCallback : [this] { m_parent->removeItem(this); });
    post<MsgUIRefreshCarry>();
}

void UIFishLayoutGroupItem::Dispose(bool disposing)
{
    // The pool may hand this icon to another list at once, which must get nothing of this one's.
    killTweens(m_canvasGroupPanel);
    // This tween ends in a callback that removes the icon, which would hit its next user if it
    // were left running.
    killTweens(m_rectPanel);
    // Takes back the tutorial tag that addCarriedFish() may have set; otherwise a reused icon
    // could carry it into another list.
    object().setTag({});
    m_forceActiveIcon = false;
    m_itemType = ItemType::None;
    m_eQuestSlot = eQuestSlot::Normal;
    m_carryItem = nullptr;
    UILayoutGroupItem::Dispose(disposing);
}

void UIFishLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    const auto& data = dynamic_cast<const UIFishLayoutGroupCreateData&>(createData);
    m_eGroupType = data.type;
    m_eQuestSlot = data._eQuestSlot;
    if (m_eGroupType == eType::Carry)
        addCarriedFish();
    else
        for (const auto& fish : questFish())
            addPoolItem<UIFishLayoutGroupItem>(fish);
    // A pooled icon keeps its old click flag, since neither its initialize() nor its Dispose()
    // sets it.
    for (const auto& item : items<UIFishLayoutGroupItem>())
        item->setCanClick(true);
}

// Builds one icon per carry entry, so two fish of one kind give two icons. The tutorial tag goes
// to the first icon, and to none when the hold is empty.
void UIFishLayoutGroup::addCarriedFish()
{
    for (const UserCarry::CarryItem& carried : User::instance().userCarry().carries()) {
        UIFishLayoutGroupItemCreateData data(carried->fishTableId, false, UIFishLayoutGroupItem::ItemType::Fishnet);
        data.carryItem = carried;
        addPoolItem<UIFishLayoutGroupItem>(data);
    }
    if (!m_items.empty())
        m_items.front()->object().setTag("TutorialFishnet2");
}

std::vector<UIFishLayoutGroupItemCreateData> UIFishLayoutGroup::questFish() const
{
    std::vector<UIFishLayoutGroupItemCreateData> fish;
    // The slot is no constructor argument, so it is set on the element that emplace_back()
    // returns. Colour is forced, because a quest shows its fish before they are caught.
    for (const int id : rowOf<QuestRow>(User::instance().userQuest().getQuestId(m_eQuestSlot)).fishIds)
        fish.emplace_back(id, true, UIFishLayoutGroupItem::ItemType::Quest)._eQuestSlot = m_eQuestSlot;
    return fish;
}

// Updates quest icons in place, so their check marks follow the catches. Icons are neither added
// nor removed: with 3 icons and 2 fish, the third keeps what it showed.
void UIFishLayoutGroup::refresh()
{
    UILayoutGroup::refresh();
    if (m_eGroupType != eType::Quest)
        return;
    const auto icons = items<UIFishLayoutGroupItem>();
    const auto fish = questFish();
    for (size_t i = 0; i < std::min(icons.size(), fish.size()); ++i)
        icons[i]->refreshByData(fish[i]);
}

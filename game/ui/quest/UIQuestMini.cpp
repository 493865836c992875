/*
 * Shows the current quest in small form: a shortened name, its fish and a mark for open or
 * completed. Each item remembers its slot from initialize, so refresh can read the user's quest
 * for it again at any later time. Both the panel and the list variant start their first item on
 * the normal slot and pass refresh on to their items. A click leads to the book.
 */
#include "game/ui/quest/UIQuestMini.h"

#include "game/data/tables/GoalTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/hud/BookShortcut.h"

namespace {

constexpr int BossQuestPage = 0;

} // namespace

std::string shortQuestName(const std::string& name)
{
    // Length is counted in UTF-16 units, while the text is UTF-8. A name of 22 letters stays
    // whole; one of 30 is cut to its first 21 letters plus three dots.
    constexpr int maxUnits = 22;
    int units = 0;
    size_t cut = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Continuation bytes are passed over, so the cut falls on the start of a character and
        // never splits one.
        if ((byte & 0xC0) == 0x80)
            continue;
        // Stops moving at the last character that starts within the limit; that character itself
        // is dropped when the name is too long.
        if (units < maxUnits)
            cut = i;
        // A character of four bytes is a surrogate pair.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units > maxUnits ? name.substr(0, cut) + "..." : name;
}

void UIQuestMiniLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("textQuestName", m_textQuestName);
    fields("uiFishLayoutGroup", m_uiFishLayoutGroup);
    fields("objQuestMark", m_objQuestMark);
    fields("objQuestCompleteMark", m_objQuestCompleteMark);
}

void UIQuestMiniLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    m_eQuestSlot = dynamic_cast<const UIQuestMiniLayoutGroupItemCreateData&>(createData)._eQuestSlot;
    m_uiFishLayoutGroup->initialize(UIFishLayoutGroupCreateData(UIFishLayoutGroup::eType::Quest, m_eQuestSlot));
    refreshByData(m_eQuestSlot);
}

void UIQuestMiniLayoutGroupItem::refresh()
{
    refreshByData(m_eQuestSlot);
    m_uiFishLayoutGroup->refresh();
}

void UIQuestMiniLayoutGroupItem::refreshByData(eQuestSlot eSlot)
{
    const UserQuest& quests = User::instance().userQuest();
    // Exactly one of the two marks is visible at a time.
    m_objQuestCompleteMark->setActive(quests.isCompleted(eSlot));
    m_objQuestMark->setActive(!quests.isCompleted(eSlot));
    const QuestRow& row = rowOf<QuestRow>(quests.getQuestId(eSlot));
    TextExtension::setText(m_textQuestName, shortQuestName(StringHelper::get(row.nameId)));
}

void UIQuestMiniLayoutGroupItem::onClick()
{
    openBookIfIdle(BossQuestPage);
}

void UIQuestMini::initialize()
{
    // Needs at least one item in the list; at() throws on an empty one.
    m_questLayoutItems.at(0)->initialize(UIQuestMiniLayoutGroupItemCreateData(eQuestSlot::Normal));
}

void UIQuestMini::refresh()
{
    for (const auto& item : m_questLayoutItems)
        item->refresh();
}

void UIQuestMiniLayoutGroup::describe(Fields& fields)
{
    UILayoutGroup::describe(fields);
    fields("questLayoutItems", m_questLayoutItems);
}

void UIQuestMiniLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    UIQuestMiniLayoutGroupItemCreateData data(eQuestSlot::Normal);
    // Ties the item to this list, which the create data in UIQuestMini does not do.
    data.parent = this;
    m_questLayoutItems.at(0)->initialize(data);
}

void UIQuestMiniLayoutGroup::refresh()
{
    // These items come from the described field and not from addPoolItem, so they are refreshed
    // here by hand.
    for (const auto& item : m_questLayoutItems)
        item->refresh();
    UILayoutGroup::refresh();
}

#pragma once

#include "game/data/tables/TableTypes.h"
#include "game/ui/list/UILayoutGroup.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Label;
}

class UIFishLayoutGroup;

/// A name of more than 22 UTF-16 units is cut to 21 and "...", never within a character.
std::string shortQuestName(const std::string& name);

struct UIQuestMiniLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIQuestMiniLayoutGroupItemCreateData(eQuestSlot slot) : _eQuestSlot(slot) {}

    eQuestSlot _eQuestSlot;
};

/// A quest in brief: its name, whether it is done, and its fish. It leads to the book.
class UIQuestMiniLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void refreshByData(eQuestSlot eSlot);
    void onClick() override;

private:
    Ref<Label> m_textQuestName;
    Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;
    Ref<Object> m_objQuestMark, m_objQuestCompleteMark;
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
};

/// The HUD's place for the normal quest.
class UIQuestMini : public KLib::UIPanel {
public:
    void describe(Fields& fields) override { fields("questLayoutItems", m_questLayoutItems); }
    void initialize() override;
    void refresh() override;

private:
    void whenCreated() override { Console::assertThat(!m_questLayoutItems.empty()); }

    std::vector<Ref<UIQuestMiniLayoutGroupItem>> m_questLayoutItems;
};

/// The same as a list, for a window that wants it.
class UIQuestMiniLayoutGroup : public UILayoutGroup {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void refresh() override;

private:
    std::vector<Ref<UIQuestMiniLayoutGroupItem>> m_questLayoutItems;
};

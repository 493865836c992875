#pragma once

#include "game/data/tables/GoalTables.h"
#include "game/ui/list/UILayoutGroup.h"

namespace engine {
class Button;
class Label;
} // namespace engine

class UIFishLayoutGroup;

struct UIQuestLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIQuestLayoutGroupItemCreateData(eQuestSlot slot) : _eQuestSlot(slot) {}

    eQuestSlot _eQuestSlot;
};

/// The card of one slot's quest, with the one button that fits it: take the reward, finish it, or draw another.
class UIQuestLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void Dispose(bool disposing = true) override;

    void refreshByData(eQuestSlot eSlot);
    void refreshButtons(eQuestSlot eSlot);
    /// Every card of the list.
    void refreshAllByData();
    /// Puts a new quest in this one's place.
    void completeQuest();

    void onGetReward();
    void onAdSkip();
    void onAdsComplete();

    const QuestRow& questRow() const { return *m_questRow; }

private:
    Ref<Label> m_textReward, m_textQuestName, m_textDesc;
    Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;
    Ref<Button> m_btnSkip, m_btnGetReward, m_btnComplete;
    Ref<Object> m_objAdsLoadingPanel;
    /// Each shares a row with its button's label, which is centred without it.
    Ref<Object> m_objAdsSkipIcon, m_objAdsCompleteIcon;
    const QuestRow* m_questRow = nullptr;
};

/// One card for each quest slot.
class UIQuestLayoutGroup : public UILayoutGroup {
public:
    /// Builds the list unless it is built.
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void Dispose(bool disposing = true) override;
    void refreshByDatas();

private:
    bool m_initialized = false;
};

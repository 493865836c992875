#pragma once

#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace engine
class UIFishLayoutGroupItem;

/// The card of the special fish that confirmed friends earn: their count and the button that calls it, or its time
/// left.
class UIFriendSummon : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override;
    void refresh() override;
    void refreshCount();
    void onSummon();

private:
    void whenCreated() override;
    void eachFrame() override;

    Ref<Label> m_textName;
    Ref<Label> m_textDesc;
    Ref<Button> m_btnSummon;
    Ref<CanvasGroup> m_btnSummonCanvasGroup;
    Ref<Label> m_textRemainTime;
    Ref<Label> m_textConditionCount;
    Ref<Image> m_imgDefaultPanel;
    Ref<Object> m_objSummonedPanel;
    Ref<Object> m_objConditionCountPanel;
    Ref<Object> m_objRemainTimePanel;
    Ref<Image> m_imgGauge;
    Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    int m_summonTableId = 0;
    int m_friendSummonTableId = 0;
    /// This card's summon is the one that runs.
    bool m_canUpdate = false;
};

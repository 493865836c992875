#pragma once

#include "game/Prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace engine

class UIFishLayoutGroupItem;

/// What the cards of all special fish share, however one is earned: its progress and the button that calls it, or its
/// time left. The component that holds it lists its fields as its own.
class SummonCard {
public:
    struct Condition {
        /// What is counted.
        std::string name;
        int count = 0;
        int maxCount = 0;
        /// The ground on which the fish can be called.
        int mapId = 0;
    };

    void describe(Fields& fields);
    void assertComplete() const;
    void setSummon(int summonTableId);
    void refresh(const Condition& condition);
    void refreshCount(int count, int maxCount);
    /// Call it each frame. True in the one in which this card's summon ends.
    bool updateTime();
    /// Asks the player; a yes runs `spend`, starts the summon and shows it.
    void ask(Action spend) const;

private:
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
    /// This card's summon is the one that runs.
    bool m_canUpdate = false;
};

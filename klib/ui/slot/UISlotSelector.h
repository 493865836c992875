#pragma once

#include "engine/scene/Template.h"
#include "klib/core/state/StateFunction.h"
#include "klib/ui/slot/UISlotSelectorNode.h"

namespace engine {
class Button;
}

namespace KLib {

/// A slot-machine reel: a column of equally tall nodes scrolls down, speeds up, runs, slows, and stops with a chosen
/// item in the middle. Speeds are canvas units a scaled second.
class UISlotSelector : public Component {
public:
    enum class eStep { None, Acceleration, Constant, Deceleration, Select };

    void describe(Fields& fields) override;

    /// Once: fills and places the nodes.
    void initialize(const Template& nodeItemPrefab);
    /// Spins from a standstill. The winning item is copied onto the reel and then destroyed.
    void run(Ref<UISlotSelectorNodeItem> selectNodeItem, Action selectCallback);

    /// True also before `initialize`.
    bool isRunning() const { return m_stateFunction.curType<eStep>() != eStep::None; }
    Ref<UISlotSelectorNode> selectNode() const { return m_selectNode; }
    /// By the node's place in the template's list; null when there is no such node.
    Ref<UISlotSelectorNodeItem> getMaskNodeItem(int nodeIndex) const;

private:
    void eachFrame() override { m_stateFunction.update(); }

    void addSteps();
    void updateAcceleration();
    void updateConstant();
    void updateDeceleration();
    void beginSelect();
    void updateSelect();
    void move(float offsetY, bool isChangeLast);
    void giveNextItem(UISlotSelectorNode& node);

    std::vector<Ref<UISlotSelectorNode>> m_maskNodeList;
    int m_bufferCount = 5;
    /// Both for speeding up and for slowing down.
    float m_initA = 0.1f;
    float m_maxV = 1;
    float m_constantStepTime = 2;
    /// The speed at which the slowing ends.
    float m_decelerationThrashHold = 100;

    /// From the top down.
    std::vector<Ref<UISlotSelectorNode>> m_column;
    float m_pitch = 0;
    float m_bottomY = 0;
    float m_v = 0;
    UpdateTimer m_constantTimer;
    StateFunction m_stateFunction;
    UISlotSelectorNodeItemBuffer m_nodeItemBuffer;
    Ref<UISlotSelectorNode> m_selectNode;
    Ref<UISlotSelectorNodeItem> m_selectNodeItem;
    Action m_selectCallback;
};

/// Shows how a reel is used: builds it, and spins it when its button calls the handler "onChange".
class UISlotSelectorSample : public Component {
public:
    void describe(Fields& fields) override;
    void onChange();

private:
    void whenStarted() override { m_selector->initialize(m_nodeItemPrefab); }

    Ref<UISlotSelector> m_selector;
    Ref<Button> m_changeButton;
    Template m_nodeItemPrefab;
};

} // namespace KLib

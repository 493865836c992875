/*
 * Spins a column of nodes by lowering them each frame and lifting those that reach the bottom back
 * to the top. `initialize` places the nodes and registers the steps, and `run` starts the chain
 * Acceleration, Constant, Deceleration, Select, None. The steps share the speed `m_v` and pass the
 * distance of the frame to `move`, which also keeps `m_column` sorted from the top down.
 * `beginSelect` puts the winning item on a node above the middle, and `updateSelect` brings that
 * node to height 0.
 */
#include "klib/ui/slot/UISlotSelector.h"

#include "engine/ui/Button.h"
#include "klib/core/Console.h"

namespace KLib {

namespace {

float heightOf(const Ref<UISlotSelectorNode>& node)
{
    return node->object().localPosition().y;
}

// Also sets x to 0, so a node loses any sideways offset that it was authored with.
void setHeight(const Ref<UISlotSelectorNode>& node, float y)
{
    node->object().setLocalPosition(Vec2(0, y));
}

} // namespace

void UISlotSelector::describe(Fields& fields)
{
    fields("maskNodeList", m_maskNodeList);
    fields("bufferCount", m_bufferCount);
    fields("initA", m_initA);
    fields("maxV", m_maxV);
    fields("constantStepTime", m_constantStepTime);
    fields("decelerationThrashHold", m_decelerationThrashHold);
}

void UISlotSelector::initialize(const Template& nodeItemPrefab)
{
    // The template lists the nodes from the bottom up, so the list is reversed. It must hold at
    // least one node, as `at(0)` throws on an empty column.
    m_column.assign(m_maskNodeList.rbegin(), m_maskNodeList.rend());
    m_pitch = m_column.at(0)->object().get<Widget>()->size().y;
    const int nodeCount = static_cast<int>(m_column.size());
    // A slot takes only an item that no slot shows, so one item more than there are nodes is always free: with
    // fewer, slots would stay empty, and with as many, a wrapping node could only keep the symbol it had.
    m_nodeItemBuffer.makeNodeItems(
        object(), [&] { return nodeItemPrefab.instantiate<UISlotSelectorNodeItem>(object()); },
        std::max(m_bufferCount, nodeCount + 1));

    for (int i = 0; i < nodeCount; ++i) {
        giveNextItem(*m_column[i]);
        // Whole-number division puts node nodeCount / 2 at height 0. With a pitch of 100, five
        // nodes stand at 200, 100, 0, -100 and -200, and four at 200, 100, 0 and -100.
        setHeight(m_column[i], m_pitch * static_cast<float>(nodeCount / 2 - i));
    }
    m_bottomY = heightOf(m_column.back());

    addSteps();
    m_stateFunction.setCase(eStep::None);
}

// A null item is allowed: the reel then stops on a symbol that it already has.
void UISlotSelector::run(Ref<UISlotSelectorNodeItem> selectNodeItem, Action selectCallback)
{
    m_selectNodeItem = std::move(selectNodeItem);
    m_selectCallback = std::move(selectCallback);
    m_stateFunction.setCase(eStep::Acceleration);
}

// The index does not follow the wrapping. Node 0 starts at the bottom, but after a spin it can
// stand in another slot.
Ref<UISlotSelectorNodeItem> UISlotSelector::getMaskNodeItem(int nodeIndex) const
{
    const bool exists = nodeIndex >= 0 && nodeIndex < std::ssize(m_maskNodeList);
    return Console::assertThat(exists, "Invalid nodeIndex {0}", nodeIndex) ? m_maskNodeList[nodeIndex]->nodeItem()
                                                                           : nullptr;
}

void UISlotSelector::addSteps()
{
    m_stateFunction.addCase(eStep::None, {});
    m_stateFunction.addCase(eStep::Acceleration,
                            {.begin = [this] { m_v = 0; }, .update = [this] { updateAcceleration(); }});
    m_stateFunction.addCase(eStep::Constant,
                            {.begin = [this] { m_constantTimer.initialize(m_constantStepTime, false); },
                             .update = [this] { updateConstant(); }});
    // Has no begin action, as it slows down from the speed that the earlier steps left in `m_v`.
    m_stateFunction.addCase(eStep::Deceleration, {.update = [this] { updateDeceleration(); }});
    m_stateFunction.addCase(eStep::Select, {.begin = [this] { beginSelect(); }, .update = [this] { updateSelect(); }});
}

void UISlotSelector::updateAcceleration()
{
    // With the defaults 0.1 and 1, full speed takes ten seconds.
    m_v = std::min(m_v + m_initA * Time::delta(), m_maxV);
    if (m_v >= m_maxV)
        m_stateFunction.setCase(eStep::Constant);
    move(m_v * Time::delta(), false);
}

void UISlotSelector::updateConstant()
{
    if (m_constantTimer.update(Time::delta()))
        m_stateFunction.setCase(eStep::Deceleration);
    // Only here do wrapping nodes get new items; in the other steps they carry their old ones
    // round.
    move(m_v * Time::delta(), true);
}

void UISlotSelector::updateDeceleration()
{
    const float slower = m_v - m_initA * Time::delta();
    // The reel must keep some speed, or the winner would never reach the middle.
    if (slower > 0)
        m_v = slower;
    // A negative threshold counts as 0. `m_v` stops falling before it reaches 0, so `slower` might
    // never get down to a negative one, and the step would not end.
    if (slower <= std::max(m_decelerationThrashHold, 0.f))
        m_stateFunction.setCase(eStep::Select);
    else
        move(m_v * Time::delta(), false);
}

void UISlotSelector::beginSelect()
{
    m_selectNode = nullptr;
    const auto nearMiddle =
        std::ranges::find_if(m_column, [this](const auto& node) { return std::abs(heightOf(node)) < m_pitch; });
    if (nearMiddle == m_column.end())
        return;
    // Takes the node above the one found, which leaves the winner at least a full pitch to travel.
    // With a pitch of 100 and heights 290, 190, 90, -10 and -110, the search stops at 90 and the
    // node at 190 wins.
    m_selectNode = nearMiddle == m_column.begin() ? *nearMiddle : *std::prev(nearMiddle);
    if (m_selectNodeItem) {
        // Must come before the destruction, as the node copies from the item. The node keeps its
        // own pooled item.
        m_selectNode->replaceItem(*m_selectNodeItem);
        m_selectNodeItem->object().destroy();
    }
}

void UISlotSelector::updateSelect()
{
    if (!m_selectNode)
        return m_stateFunction.setCase(eStep::None);

    const float step = m_v * Time::delta(), wayLeft = heightOf(m_selectNode);
    // The last step is cut to land exactly on 0: with 15 to go this frame and 10 left, the reel
    // moves 10. The step must still be Select here, since `move` spares the winner from wrapping
    // just in that step.
    move(std::min(step, wayLeft), false);
    if (step >= wayLeft) {
        // Set before the callback, so that a callback which calls `run` does not have its new spin
        // ended here.
        m_stateFunction.setCase(eStep::None);
        invokeIfSet(m_selectCallback);
    }
}

void UISlotSelector::move(float offsetY, bool isChangeLast)
{
    for (const Ref<UISlotSelectorNode>& node : m_column)
        setHeight(node, heightOf(node) - offsetY);

    // A slow frame can carry several nodes past the bottom. The winner stays, as the middle may be the bottom slot.
    const bool isSelecting = m_stateFunction.curType<eStep>() == eStep::Select;
    // With heights from 200 to -200 and a pitch of 100, a step of 10 puts the last node at -210.
    // It goes to 190 + 100 = 290, and the next one, at -110, ends the loop. A pitch of 0 would
    // lift nothing and loop for ever.
    while (m_pitch > 0 && heightOf(m_column.back()) <= m_bottomY && !(isSelecting && m_column.back() == m_selectNode)) {
        setHeight(m_column.back(), heightOf(m_column.front()) + m_pitch);
        // Brings the lifted node to the front, so that the back is again the lowest node for the
        // next test.
        std::rotate(m_column.begin(), std::prev(m_column.end()), m_column.end());
        if (isChangeLast)
            giveNextItem(*m_column.front());
    }
}

void UISlotSelector::giveNextItem(UISlotSelectorNode& node)
{
    // Also the node's own item is passed over, so that the node shows another symbol. Should every item be shown, the
    // node keeps its own.
    if (const Ref<UISlotSelectorNodeItem> item = m_nodeItemBuffer.popHidden())
        node.setItem(item);
}

void UISlotSelectorSample::describe(Fields& fields)
{
    fields("selector", m_selector);
    fields("changeButton", m_changeButton);
    fields("nodeItemPrefab", m_nodeItemPrefab);
    fields.handler("onChange", [this] { onChange(); });
}

void UISlotSelectorSample::onChange()
{
    // Stays off until the reel stops, so that a second click cannot restart a running spin.
    m_changeButton->setInteractable(false);
    const Ref<UISlotSelectorNodeItem> winner = m_nodeItemPrefab.instantiate<UISlotSelectorNodeItem>(object());
    winner->object().setName("selectNodeItem");
    winner->object().setActive(false);
    // The button is held by the callback itself and tested, as it may be gone when the reel stops.
    m_selector->run(winner, [button = m_changeButton] {
        if (button)
            button->setInteractable(true);
    });
}

} // namespace KLib

#pragma once

#include "klib/core/motion/Mover.h"
#include "klib/ui/base/UIPanel.h"

namespace KLib {

/// Moves a target between two marker objects. A loop repeats one direction; it does not swing back.
class UIMoveTransform : public UIPanel {
public:
    void describe(Fields& fields) override;

    Ref<Object> target() const { return m_target; }
    void setTarget(Ref<Object> target) { m_target = std::move(target); }
    Vec3 fromPosition() const { return m_from->position(); }
    Vec3 toPosition() const { return m_to->position(); }

    /// `endCallback` follows every leg.
    void play(bool isLoop = false, Action endCallback = {});
    void reverse(bool isLoop = false, Action endCallback = {});
    /// The other way from the last; at first, in reverse.
    void toggle(Action endCallback = {});
    void run(Vec3 from, Vec3 to, bool isLoop, Action endCallback);
    /// The target stays where it is, and nothing is called.
    void stop() { m_isMoving = false; }

    void setFromPosition() { jumpTo(fromPosition(), true); }
    void setToPosition() { jumpTo(toPosition(), false); }
    bool isFromPosition() const { return isAt(fromPosition()); }
    bool isToPosition() const { return isAt(toPosition()); }

private:
    void eachFrame() override;
    void startLeg(bool isReverse, bool isLoop, Action endCallback);
    void finishLeg();
    void jumpTo(Vec3 position, bool isReverse);
    bool isAt(Vec3 position) const;

    Ref<Object> m_target, m_from, m_to;
    /// Without keys the move is even.
    Curve m_moveCurve;
    float m_moveTime = 1;
    Action m_endCallback;
    Mover m_mover;
    bool m_isMoving = false, m_isLoop = false, m_isReverse = false;
};

} // namespace KLib

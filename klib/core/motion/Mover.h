#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// A position that its owner steps from a start to an end.
class Mover {
public:
    using Callback = std::function<void(bool isEnd, Vec3 position)>;

    void initialize(Vec3 startPos, Vec3 endPos, float moveTime);
    /// `moveCurve` eases the progress and `accelerationCurve` adds speed as time goes by; either may be null. The end
    /// is reported by the first step that would pass it, and by every step after that.
    void update(float dt, const Curve* moveCurve, const Curve* accelerationCurve, Callback callback);

    Vec3 startPos() const { return m_startPos; }
    Vec3 endPos() const { return m_endPos; }
    /// How long the whole way takes at the present speed.
    float calvLastMoveTime() const { return m_totalMoveLen / m_moveV; }

private:
    Vec3 m_startPos{0}, m_endPos{0};
    float m_moveV = 1, m_moveV0 = 0;
    float m_totalMoveLen = 0, m_elapsedMoveLen = 0;
    float m_moveTime = 0, m_elapsedTime = 0;
};

} // namespace KLib

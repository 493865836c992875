#pragma once

#include "klib/core/motion/Placement.h"

namespace KLib {

/// Shakes a component's object around its position, in scaled time.
class ObjectShaker {
public:
    struct Data {
        void describe(Fields& fields);
        bool isLoop() const { return count < 0; }

        /// Runs the routine; its object is the one that is shaken.
        Ref<Component> host;
        float startDelay = 0;
        bool isLocalPosition = false;
        /// The largest offset on each axis, before `shakeIntensity`.
        Vec3 shakeDir{0};
        /// The length of one shake.
        float shakeTime = 0;
        float shakeIntensity = 0;
        /// Negative: without end.
        int count = 0;
        float countInterval = 0;
    };

    ObjectShaker() = default;
    ObjectShaker(const ObjectShaker&) = delete;
    ~ObjectShaker() { m_coShake.stop(); }

    /// During a shake this starts nothing new: the shake goes on around the same place, with the new figures.
    void run(Data data);
    /// Ends the shake and puts the object back.
    void stop();
    float getShakeValue(float v) const;

private:
    Routine coShake();

    RoutineHandle m_coShake;
    Data m_data;
    /// Set for as long as the object may be away from `m_oriPosition`.
    Placement m_shaken;
    Vec3 m_oriPosition{0};
};

} // namespace KLib

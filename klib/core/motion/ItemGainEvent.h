#pragma once

#include "klib/core/pool/BasePool.h"

namespace KLib {

/// Flies pooled items from one object to another, each on a curve of its own, and pulses the destination at every
/// arrival. It removes itself when all have arrived. A subclass makes the items.
class ItemGainEvent : public Component {
public:
    struct Data {
        /// Their positions are read once, at the start.
        Ref<Object> startObject, destObject;
        /// Along the straight line, in world units a real second.
        float moveSpeed = 0;
        int eventCount = 0;
        int itemType = 0;
        std::string poolName;
        bool isRotation = false;
        /// The most degrees a second that an item spins.
        float rotationSpeed = 0;
    };

    /// `doneCallback` is called once for each item.
    template <class T>
    static Ref<T> create(Data data, Action doneCallback)
    {
        const Ref<T> effect = Object::create("ItemGainEvent").add<T>();
        static_cast<ItemGainEvent&>(*effect).initialize(std::move(data), std::move(doneCallback));
        return effect;
    }

    virtual void initialize(Data data, Action doneCallback);

protected:
    /// Degrees clockwise from the line of flight to the side to which the curve bends.
    virtual float getCenterPositionAngle();
    virtual Ref<BasePool> createItemObject(int /*itemType*/, const std::string& /*poolName*/) { return nullptr; }
    virtual void doneMove() { invokeIfSet(m_doneCallback); }
    /// Each frame of a flight between two widgets, with a size between theirs.
    virtual void setSizeDelta(Vec2 /*sizeData*/) {}

    Data m_data;
    Vec3 m_destPosition{0}, m_startPosition{0};
    /// Where the curve's middle point is anchored, as a share of the way back from the destination.
    Vec2 m_centerTRange{0.2f, 0.8f};
    /// How far to the side it lies, in world units.
    Vec2 m_centerScaleRange{0, 3};
    float m_destObjectMaxScale = 1.2f;
    float m_destObjectScaleV = 5;
    /// Each item's wait before it starts, in scaled seconds.
    Vec2 m_delayRange{0, 0.2f};

private:
    Routine coMoves();
    Routine coMove();
    Vec3 calcCenterPosition();

    Action m_doneCallback;
    bool m_isAnimationSizeDelta = false;
    Vec2 m_destSizeDelta{0}, m_startSizeDelta{0};
};

} // namespace KLib

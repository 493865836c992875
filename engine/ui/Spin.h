#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Turns its object for ever, whatever the time scale: a spinner, or the rays behind a prize.
class Spin final : public Component {
public:
    void describe(Fields& fields) override { fields("speed", m_speed); }

private:
    void eachFrame() override
    {
        object().setLocalRotation(std::fmod(object().localRotation() + m_speed * Time::unscaledDelta(), 360.f));
    }

    /// Degrees a second, anticlockwise.
    float m_speed = -360;
};

} // namespace engine

#pragma once

#include "engine/scene/Tween.h"
#include "game/ui/window/UIGameWindow.h"

/// The camera's tour of a ground: a smooth curve from where the object stands, through points given from there.
class ObservePath : public Component {
public:
    void describe(Fields& fields) override;
    /// Moves the object along it.
    Tween play();

private:
    std::vector<Vec3> m_points;
    float m_duration = 10;
    Ease m_ease = Ease::InOutSine;
};

/// Shows the player round the current ground, and runs its close callback when the camera is back.
class UIObserveMapWindow : public UIGameWindow {
public:
    void initialize(const WindowOptions& createData) override;

private:
    void fly();
    void land();

    Action m_closeCallback;
};

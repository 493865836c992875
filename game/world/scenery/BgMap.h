#pragma once

#include "game/Prelude.h"
#include "klib/core/object/DisposableBehaviour.h"

namespace engine {
class Camera;
}

/// A background layer that follows a share of the camera's way: at speed 0 it stands in the world, at 1 on the screen.
class ParallaxObject : public KLib::DisposableBehaviour {
public:
    void describe(Fields& fields) override;
    void Dispose(bool disposing = true) override;

    /// The layer stands where it was placed whenever the camera is where it is now.
    void initialize(Camera& camera);
    void update();

    bool isScrolling() const { return m_isScrolling; }
    void setScrolling(bool scrolling) { m_isScrolling = scrolling; }

private:
    void initializePos();
    Vec2 cameraShare() const;

    Ref<Object> m_cameraTransform;
    Vec2 m_defaultPos{0};
    float m_speedX = 1;
    float m_speedY = 1;
    bool m_isScrolling = false;
};

/// The root of a ground's background. It moves its layers when told to, which is after the camera has moved.
class BgMap : public KLib::DisposableBehaviour {
public:
    void Dispose(bool disposing = true) override;

    void initialize();
    void update();

private:
    std::vector<Ref<ParallaxObject>> m_parallaxObjs;
};

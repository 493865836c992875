#pragma once

#include "engine/core/Keyed.h"
#include "game/world/field/FieldMap.h"

namespace engine {
class Camera;
}
class Fish;
class GameBasePool;

/// The aquarium's fish and decorations, and the touches on them. The tank is as wide as the screen.
class AquariumFieldMap : public FieldMap {
public:
    enum class eMode {
        None, ///< A tap opens a fish's information.
        Deco, ///< The fish are hidden, and decorations can be dragged.
    };

    /// Null outside the aquarium scene.
    static Ref<AquariumFieldMap> current();

    void describe(Fields& fields) override;
    void initialize() override;
    void update() override;
    void Dispose(bool disposing = true) override;

    void setMap(int aquariumId);
    void removeFish(int slotUID);
    /// After a feeding, which gives every fish a new income work.
    void reviveCoinAni();

    eMode mode() const { return m_mode; }
    void setMode(eMode mode);
    /// In slot order.
    const std::vector<Ref<Fish>>& fishes() const { return m_fishes; }
    /// Where decorations may stand.
    const Rect& screenWorldArea() const { return m_screenWorldArea; }

private:
    void fitToScreen();
    void release(Fish& fish);
    void place(Fish& decoration, Vec2 position) const;
    void setActiveFishes(bool active);
    void updateTouch();
    void touch(const Ref<Fish>& fish);

    Ref<Camera> m_mainCamera;
    eMode m_mode = eMode::None;
    int m_aquariumId = 0;
    /// How far from the screen's sides the fish turn.
    float m_sideMargin = 0;
    /// The size at which a fish is shown, by its size grade.
    Curve m_scaleBySize;
    Rect m_screenWorldArea;
    std::vector<Ref<Fish>> m_fishes;
    std::vector<Ref<GameBasePool>> m_moveTools;
    Ref<Fish> m_touchedFish;
};

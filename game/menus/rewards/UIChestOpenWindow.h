#pragma once

#include "engine/graphics/Sprite.h"
#include "game/ui/window/UIGameWindow.h"
#include "game/world/field/eChest.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
} // namespace engine

struct UIChestOpenWindowCreateData : UIGameWindowCreateData {
    UIChestOpenWindowCreateData(eChest chestType = eChest::None, Action onClosed = {}) : chestType(chestType)
    {
        closeCallback = std::move(onClosed);
    }

    eChest chestType;
};

/// The show of a chest springing open. The template's clip starts by itself and ends the window. The world stays
/// blurred and the HUD hidden for the chest's info window, which the close callback opens.
class UIChestOpenWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void onEnd();

private:
    /// The pictures of one kind of chest, and what it throws up as it opens: coins only where gold is inside.
    struct Look {
        Sprite body, lid, openLid;
        std::vector<Sprite> treasure;

        void describe(Fields& fields);
    };

    void whenCreated() override;
    void dress(const Look& look);

    Ref<Animator> m_animator;
    Ref<Image> m_imgBody, m_imgLid, m_imgOpenLid;
    Ref<ParticleSystem> m_treasure;
    Look m_matSilver, m_matGold;
    Action m_closeCallback;
};

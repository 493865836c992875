#pragma once

#include "game/Prelude.h"
#include "game/shell/scenes/SceneLoadData.h"
#include "klib/core/scene/Scene.h"

/// Base of the game's scene roots. A scene that has a world and a HUD overrides the two public operations, which is
/// all that the windows need to know about it.
class GameScene : public KLib::Scene {
public:
    /// Switches the camera's blur. False when it was so already, or there is nothing to blur.
    virtual bool changeBlur(bool /*active*/) { return false; }
    virtual void setActiveMainPanel(bool /*active*/, bool /*useFade*/) {}

protected:
    /// Becomes the current scene, restarts time and ends the loading step that led here. Call it first.
    void initialize() override;
};

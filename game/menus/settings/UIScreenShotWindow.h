#pragma once

#include "engine/graphics/Sprite.h"
#include "game/ui/window/UIGameWindow.h"

struct UIScreenShotWindowCreateData : UIGameWindowCreateData {
    UIScreenShotWindowCreateData(Picture texScreenShot = {}) : texScreenShot(std::move(texScreenShot)) {}

    Picture texScreenShot;
};

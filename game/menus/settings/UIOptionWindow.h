#pragma once

#include "game/ui/window/UIGameWindow.h"

struct UIOptionWindowCreateData : UIGameWindowCreateData {};

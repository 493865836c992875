#pragma once

#include "engine/scene/Component.h"
#include "klib/core/Console.h"

// The game lives in the global namespace and is written in the engine's terms.
using namespace engine;
using KLib::Console;

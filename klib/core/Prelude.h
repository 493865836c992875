#pragma once

#include "engine/scene/Component.h"

namespace KLib {
using namespace engine;
}

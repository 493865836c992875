#pragma once

#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

// TODO(tutorial)
class UISummonMini : public KLib::UIPanel {};

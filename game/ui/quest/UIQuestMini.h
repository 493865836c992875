#pragma once

#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

// TODO(tutorial)
class UIQuestMini : public KLib::UIPanel {};

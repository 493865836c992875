#pragma once

#include "game/Prelude.h"

/// Keeps a mark that rides on a fish the right way up, however the fish turns.
class Upright : public Component {
private:
    void eachLateFrame() override { object().setRotation(0); }
};

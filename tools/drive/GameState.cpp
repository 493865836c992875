#include "tools/drive/Driver.h"

#include "engine/scene/Stage.h"

using namespace engine;

GameState Driver::state() const
{
    GameState state{.scene = Stage::current().sceneName(), .timeScale = Time::scale()};
    return state;
}

#pragma once

#include "game/shell/resources/GamePoolManager.h"

namespace engine {
class SpriteRenderer;
}

/// The coin that rises from a fish when its gold is collected.
class GoldCollectEffect : public GameBasePool {
public:
    void describe(Fields& fields) override;
    void Dispose(bool disposing = true) override;

    /// Runs in real time, and gives the effect back at its end.
    void play();

private:
    void whenCreated() override { Console::assertThat(m_sprite); }
    void stop();

    Ref<SpriteRenderer> m_sprite;
};

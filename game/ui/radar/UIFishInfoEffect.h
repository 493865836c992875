#pragma once

#include "engine/ui/WorldText.h"
#include "game/shell/resources/GamePoolManager.h"

class Fish;

/// The radar's label over one fish: its power, unless that is far beyond the rod's.
class UIFishInfoEffect : public GameBasePool {
public:
    static constexpr const char* questionText = "???";

    void describe(Fields& fields) override;
    void setData(const Ref<Fish>& fish);
    /// Pops up after `delay` seconds of real time.
    void play(float delay);
    void Dispose(bool disposing = true) override;

private:
    void whenCreated() override { Console::assertThat(m_text && m_effect); }

    Ref<WorldText> m_text;
    Ref<Object> m_effect;
};

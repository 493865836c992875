#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/world/AreaType.h"

/// Names the place that the player has come to. Its clip hides it again.
class UIAreaTitle : public Component {
public:
    void describe(Fields& fields) override;

    void run(eAreaType type);
    void setActive(bool active) { object().setActive(active); }
    void onEnd() { setActive(false); }

private:
    void whenCreated() override { Console::assertThat(m_text && m_rectTransform); }

    Ref<Label> m_text;
    Ref<Widget> m_rectTransform;
};

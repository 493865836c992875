#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GamePoolManager.h"

/// A text that rises over the HUD, fades and goes back to its pool.
class UITriggerTextEffect : public GameBasePool {
public:
    using Type = eTriggerText;

    void describe(Fields& fields) override;
    void initialize(Type type, std::string text);
    void Dispose(bool disposing = true) override;

private:
    void whenCreated() override;

    Ref<Label> m_text;
    Ref<Widget> m_rectContainer;
    Ref<CanvasGroup> m_cgContainer;
    Vec2 m_defaultPos{0};
};

#pragma once

#include "game/Prelude.h"

namespace engine {
class Canvas;
class Label;
class Widget;
} // namespace engine

/// Keeps an icon at either end of the centred label on its object, however long the text is.
class UITextSideAttacher : public Component {
public:
    void describe(Fields& fields) override;

private:
    void whenCreated() override;
    void attach();

    Ref<Label> m_text;
    float m_prevPreferrdWidth = 0;
    Ref<Widget> m_left, m_right;
    float m_spacing = 0;
};

/// Fills the label on its object from the string table.
class UIStringTableApplyer : public Component {
public:
    void describe(Fields& fields) override { fields.row("stringId", m_stringId, "String"); }

private:
    void whenStarted() override;

    int m_stringId = 0;
};

/// Keeps its widget, anchored to the centre of the canvas, over an object of the world.
class UIWorldPositionTracker : public Component {
public:
    void describe(Fields& fields) override;
    void setWorldTransform(Ref<Object> followed) { m_worldTransform = std::move(followed); }

private:
    void whenEnabled() override { follow(); }
    void eachLateFrame() override { follow(); }
    void follow();

    Ref<Object> m_worldTransform;
    /// Left out, it is the canvas that the widget is on.
    Ref<Canvas> m_rootCanvas;
};

/// Gives buttons their sound: `"onFeedback": "onPlay(11015)"`.
class UIClickSoundEffect : public Component {
public:
    void describe(Fields& fields) override;
    void onPlay(int id);
};

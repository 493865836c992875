/*
 * Holds small helpers that each adjust one object in place: two icons beside a label, a label's
 * text, a widget over a world object, and a button's sound. The icons move when the label reports
 * a new layout, while the tracker recomputes its place every late frame. The text is looked up
 * once, at the start, and a sound plays only when its handler is called.
 */
#include "game/ui/widgets/SmallWidgets.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"

void UITextSideAttacher::describe(Fields& fields)
{
    fields("left", m_left);
    fields("right", m_right);
    fields("spacing", m_spacing);
}

void UITextSideAttacher::whenCreated()
{
    m_text = object().get<Label>();
    if (!Console::assertThat(m_text))
        return;
    m_text->layoutChanged.connect(this, [this] { attach(); });
    attach();
}

void UITextSideAttacher::attach()
{
    const float width = m_text->preferredWidth();
    // The new width is stored as it is compared, so a layout change that keeps the width moves
    // nothing. The stored width starts at 0, so an empty label leaves the icons where they are.
    if (width == std::exchange(m_prevPreferrdWidth, width))
        return;
    const float centre = m_text->widget().anchoredPosition().x;
    // Half the text plus the gap: a width of 100 and a spacing of 10 put each icon 60 from the
    // centre.
    const float reach = m_spacing + width / 2;
    if (m_left)
        m_left->setAnchoredPosition({centre - reach, m_left->anchoredPosition().y});
    if (m_right)
        m_right->setAnchoredPosition({centre + reach, m_right->anchoredPosition().y});
}

void UIStringTableApplyer::whenStarted()
{
    TextExtension::setText(object().get<Label>(), StringHelper::get(m_stringId));
}

void UIWorldPositionTracker::describe(Fields& fields)
{
    fields("worldTransform", m_worldTransform);
    fields("rootCanvas", m_rootCanvas);
}

void UIWorldPositionTracker::follow()
{
    const Ref<Canvas> canvas = m_rootCanvas ? m_rootCanvas : Canvas::rootOf(object());
    const Ref<Camera> camera = Camera::main();
    if (!m_worldTransform || !canvas || !camera)
        return;
    // The viewport runs from 0 to 1 and the anchor is the canvas centre, hence the 0.5: a viewport
    // x of 0.75 on a canvas 1000 wide gives 250.
    const Vec2 viewport = camera->worldToViewport(m_worldTransform->position());
    object().getOrAdd<Widget>().setAnchoredPosition((viewport - 0.5f) * canvas->size());
}

void UIClickSoundEffect::describe(Fields& fields)
{
    fields.handler("onPlay", [this](int id) { onPlay(id); });
}

void UIClickSoundEffect::onPlay(int id)
{
    playSE(id);
}

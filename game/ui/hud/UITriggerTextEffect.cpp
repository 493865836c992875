/*
 * Plays one floating text: a rise and a fade start together, and the end of the fade disposes the
 * effect. The position read at creation is the start of every rise, so a reused instance does not
 * begin where its last one ended.
 */
#include "game/ui/hud/UITriggerTextEffect.h"

#include "engine/scene/Tween.h"
#include "game/shell/helpers/TweenHelper.h"

void UITriggerTextEffect::describe(Fields& fields)
{
    fields("text", m_text);
    fields("rectContainer", m_rectContainer);
    fields("cgContainer", m_cgContainer);
}

void UITriggerTextEffect::whenCreated()
{
    Console::assertThat(m_text && m_rectContainer && m_cgContainer);
    m_defaultPos = m_rectContainer->anchoredPosition();
}

void UITriggerTextEffect::initialize(Type type, std::string text)
{
    const float rise = type == Type::Fishing ? 80 : 60;
    const float seconds = type == Type::Fishing ? 2 : 1;
    object().setSiblingIndex(0);
    m_text->setText(std::move(text));
    TweenHelper::moveRectTransform(m_rectContainer, m_defaultPos, m_defaultPos + Vec2(0, rise), seconds, true,
                                   Ease::OutQuad);
    // A fade left from an earlier use would go on writing the alpha and then dispose the new text.
    killTweens(m_cgContainer);
    m_cgContainer->setAlpha(0);
    // Two passes of half the time fill the rise: 2 x 1 s for Fishing, 2 x 0.5 s otherwise.
    tween(m_cgContainer, seconds / 2, [this](float alpha) { m_cgContainer->setAlpha(alpha); })
        .yoyo(2)
        .unscaled()
        .onComplete([this] { Dispose(); });
}

void UITriggerTextEffect::Dispose(bool disposing)
{
    // A scene switch takes the text back early; its fade must not give it back a second time.
    killTweens(m_cgContainer);
    GameBasePool::Dispose(disposing);
}

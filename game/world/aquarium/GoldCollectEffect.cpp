/*
 * Animates one coin sprite with three overlapping tweens and disposes of the effect when the
 * longest one ends.
 */
#include "game/world/aquarium/GoldCollectEffect.h"

#include "engine/graphics/renderers/SpriteRenderer.h"
#include "engine/scene/Tween.h"

void GoldCollectEffect::describe(Fields& fields)
{
    GameBasePool::describe(fields);
    fields("sprite", m_sprite);
}

void GoldCollectEffect::play()
{
    stop();
    Object& coin = m_sprite->object();
    m_sprite->setColor(Color::white());
    coin.setLocalPosition(Vec3(0));
    coin.setLocalScale(Vec2(0));

    const auto setAlpha = [this](float alpha) { m_sprite->setColor(Color::white().withAlpha(alpha)); };
    // The fade ends at 0.4 + 1 = 1.4 seconds, before the 1.7 second rise whose completion disposes
    // of the effect.
    tweenValue(m_sprite, 1.f, 0.f, 1, setAlpha).delay(0.4f).ease(Ease::OutQuad).unscaled();
    tweenScale(coin, Vec2(0.3f), 0.6f).ease(Ease::OutBack).unscaled();
    tweenLocalMoveY(coin, 1.25f, 1.7f).ease(Ease::OutQuart).unscaled().onComplete([this] { Dispose(); });
}

void GoldCollectEffect::Dispose(bool disposing)
{
    if (disposing)
        stop();
    GameBasePool::Dispose(disposing);
}

void GoldCollectEffect::stop()
{
    // The fade belongs to the sprite, the scaling and the rise to its object, so both owners must
    // be cleared.
    killTweens(m_sprite);
    killTweens(m_sprite->object());
}

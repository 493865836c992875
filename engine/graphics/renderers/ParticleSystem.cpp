/*
 * Spawns particles over time and draws each by a formula of its age, so no position or velocity is
 * stored or stepped. eachFrame moves the clock through advance, which spawns for bursts and rate,
 * and then drops dead particles from the front of the queue. A particle's other traits come from
 * hashing its seed with a Trait, which gives the same answer in every frame.
 */
#include "engine/graphics/renderers/ParticleSystem.h"

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/graphics/renderers/Shapes.h"

namespace engine {

namespace {

/// What a particle's seed is asked for.
enum Trait : std::uint32_t { PlaceA, PlaceB, Lifetime, Speed, Direction, Size, Rotation, Spin, Tint, Look, Wobble };

/// What a particle looks like when it is given no sprite.
struct SoftDot {
    SoftDot()
    {
        constexpr int Side = 32;
        Picture picture{Side, Side};
        for (int i = 0; i < Side * Side; ++i) {
            // Measured from the pixel's middle against a radius of 15, so the outermost pixels, at
            // least 15.5 away, are fully clear.
            const float distance = glm::length(Vec2(i % Side, i / Side) + 0.5f - Side / 2.f) / (Side / 2.f - 1);
            const auto alpha = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.3f, 1.f, distance)));
            picture.pixels.insert(picture.pixels.end(), {255, 255, 255, alpha});
        }
        sprite = Sprite::fromPicture(std::move(picture));
    }

    Sprite sprite;
};

/// A place on the shape when that is one unit across.
Vec2 birthplace(EmitterShape shape, float a, float b)
{
    if (shape == EmitterShape::Box)
        return {a - 0.5f, b - 0.5f};
    // The square root spreads places evenly over the disc instead of crowding its middle: b = 0.25
    // gives radius 0.25, and a quarter of the disc's area lies within that.
    return directionOf(a * 360) * (shape == EmitterShape::Ring ? 0.5f : std::sqrt(b) / 2);
}

} // namespace

void Codec<EmitterShape>::read(const Reader& in, EmitterShape& shape)
{
    // The words must stay in the order of the enum, because the choice is cast straight to it.
    shape = static_cast<EmitterShape>(in.choice({"box", "circle", "ring"}));
}

void ParticleSystem::Burst::describe(Fields& fields)
{
    fields("time", time);
    fields("count", count);
}

void ParticleSystem::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("sprite", m_sprite);
    fields("sprites", m_sprites);
    fields("rate", m_rate);
    fields("bursts", m_bursts);
    fields("duration", m_duration);
    fields("loop", m_loop);
    fields("autoPlay", m_autoPlay);
    fields("prewarm", m_prewarm);
    fields("worldSpace", m_worldSpace);
    fields("maxParticles", m_maxParticles);
    fields("shape", m_shape);
    fields("area", m_area);
    fields("lifetime", m_lifetime);
    fields("speed", m_speed);
    fields("direction", m_direction);
    fields("size", m_size);
    fields("rotation", m_rotation);
    fields("spin", m_spin);
    fields("startColor", m_startColor);
    fields("outward", m_outward);
    fields("alignToMotion", m_alignToMotion);
    fields("gravity", m_gravity);
    fields("drag", m_drag);
    fields("wobble", m_wobble);
    fields("wobbleSpeed", m_wobbleSpeed);
    fields("ceiling", m_ceiling);
    fields("floor", m_floor);
    fields("colorOverLife", m_colorOverLife);
    fields("sizeOverLife", m_sizeOverLife);
    fields.handler("play", Action([this] { play(); }));
    fields.handler("stop", Action([this] { stop(); }));
    fields.handler("clear", Action([this] { clear(); }));
    fields.handler("emit", std::function<void(int)>([this](int count) { emit(count); }));
}

// Nothing is born before the next update, because an effect is usually shown first and put in its place afterwards.
void ParticleSystem::play()
{
    m_emitting = true;
    // Prewarming moves the clock far ahead, which would also age particles in flight, so it is
    // asked for only when there are none.
    m_wantsPrewarm = m_prewarm && m_loop && m_particles.empty();
    m_cycleTime = m_owed = 0;
}

void ParticleSystem::emit(int count)
{
    for (int i = 0; i < count; ++i)
        spawn(0);
}

int ParticleSystem::particleCount() const
{
    return static_cast<int>(std::ranges::count_if(
        m_particles, [this](const Particle& particle) { return m_clock - particle.birth < particle.lifetime; }));
}

void ParticleSystem::whenEnabled()
{
    if (m_autoPlay)
        play();
}

void ParticleSystem::whenDisabled()
{
    stop();
    clear();
}

void ParticleSystem::eachFrame()
{
    // The longest lifetime is run through at once, so the effect looks as if it had been going for
    // long. The exchange makes this happen once for each play().
    if (std::exchange(m_wantsPrewarm, false))
        advance(std::max(m_lifetime.min, m_lifetime.max));
    advance(m_unscaled ? Time::unscaledDelta() : Time::delta());
    // Only the front is tested. A dead particle behind one that lives longer waits its turn, which
    // is why counting and drawing test the age themselves.
    while (!m_particles.empty() && m_clock - m_particles.front().birth >= m_particles.front().lifetime)
        m_particles.pop_front();
}

void ParticleSystem::advance(float seconds)
{
    constexpr float ShortestCycle = 0.01f;
    // With a cycle of no length, the loop below would take nothing from `left` and a looping
    // system would never leave it.
    const float duration = std::max(m_duration, ShortestCycle);
    m_clock += seconds;
    // Splits the time at the ends of cycles. With a duration of 1 and 0.9 of it gone, 0.3 seconds
    // become a step of 0.1 and then one of 0.2 from the start of the next cycle.
    for (float left = seconds; m_emitting && left > 0;) {
        const bool endsCycle = left >= duration - m_cycleTime;
        const float step = endsCycle ? std::max(duration - m_cycleTime, 0.f) : left;
        const float end = m_cycleTime + step;
        // The start of a step counts and its end does not, so a burst on the border between two
        // frames fires once. Its particles are as old as the time that has passed since the burst
        // was due.
        for (const Burst& burst : m_bursts)
            for (int i = 0; burst.time >= m_cycleTime && burst.time < end && i < burst.count; ++i)
                spawn(left - (burst.time - m_cycleTime));

        left -= step;
        m_owed += std::max(m_rate, 0.f) * step;
        // What remains after taking one off tells how long ago that particle was due: at rate 10,
        // with 2.5 owed and nothing left, the ages are 0.15 and 0.05 seconds. The fraction waits
        // for later frames. Only a positive rate can bring the debt to 1, so the division is never
        // by zero.
        while (m_owed >= 1)
            spawn(left + --m_owed / m_rate);
        m_cycleTime = endsCycle ? 0 : end;
        m_emitting = m_loop || !endsCycle;
    }
}

void ParticleSystem::spawn(float age)
{
    if (std::ssize(m_particles) >= m_maxParticles)
        return;
    const auto seed = static_cast<std::uint32_t>(Random::cosmetic().range(0, 1 << 30));
    // The clock already stands at the end of the frame, so the birth is set back by the age.
    m_particles.push_back({m_clock - age, m_lifetime.at(scatter(seed, Lifetime)), seed, object().toWorld()});
}

void ParticleSystem::draw(Painter& painter, const View& view)
{
    const Paint paint = tintedPaint(view);
    for (const Particle& particle : m_particles)
        if (paint.color.a > 0 && m_clock - particle.birth < particle.lifetime)
            drawParticle(painter, view, particle, paint);
}

void ParticleSystem::drawParticle(Painter& painter, const View& view, const Particle& particle, Paint paint) const
{
    // Traits are picked from the current ranges at each draw, so a changed speed or size also
    // affects particles in flight.
    const auto pick = [&](Trait trait) { return scatter(particle.seed, trait); };
    const float age = static_cast<float>(m_clock - particle.birth), life = age / particle.lifetime;
    const Affine& emitter = m_worldSpace && !view.onCanvas ? particle.emitter : object().toWorld();
    const float scale = scaleOf(emitter);

    const Vec2 place = birthplace(m_shape, pick(PlaceA), pick(PlaceB));
    const Vec2 heading = m_outward ? normalized(place) : directionOf(m_direction.at(pick(Direction)));
    const float speed = m_speed.at(pick(Speed));
    // Drag makes the speed decay exponentially, and the distance below is the integral of that. At
    // drag 2 and speed 1, a particle has gone (1 - 0.135) / 2 = 0.43 after one second, instead of
    // 1.
    const float slowing = m_drag > 0 ? std::exp(-m_drag * age) : 1;
    Vec2 local = place * m_area + heading * (speed * (m_drag > 0 ? (1 - slowing) / m_drag : age));
    if (m_wobble != 0) {
        const float swing = std::sin(turnsToAngle(age * m_wobbleSpeed + pick(Wobble)));
        // The swing is at right angles to the heading and grows over the first third of a second,
        // so that a particle starts at its birthplace.
        local += Vec2(heading.y, -heading.x) * (m_wobble * swing * std::min(1.f, age * 3));
    }
    // Gravity is added after the emitter's map, so it keeps its direction when the object is
    // turned and only its strength is scaled.
    const Vec2 position = emitter.point(local) + m_gravity * (scale * age * age / 2);
    const float size = m_size.at(pick(Size)) * (m_sizeOverLife.keys.empty() ? 1 : m_sizeOverLife.evaluate(life));
    if ((m_ceiling && position.y > *m_ceiling) || (m_floor && position.y < *m_floor))
        return;

    const size_t look = static_cast<size_t>(pick(Look) * static_cast<float>(m_sprites.size()));
    // With an empty list `look` is 0, which is not below the size, so the single sprite is used,
    // or else the soft dot.
    const Sprite& sprite = look < m_sprites.size() ? m_sprites[look] : m_sprite ? m_sprite : perRun<SoftDot>().sprite;
    if (!sprite)
        return;
    const Vec2 extent = sprite.size() * (size / sprite.size().x);
    if (!Rect::around(position, Vec2(2 * scale * (extent.x + extent.y))).intersects(view.visible))
        return;

    Affine frame{emitter.xAxis, emitter.yAxis, position};
    if (m_alignToMotion) {
        // This is the derivative of the path above, leaving out the wobble.
        const Vec2 velocity = emitter.vector(heading * (speed * slowing)) + m_gravity * (scale * age);
        frame = Affine::from(position, angleOf(velocity), Vec2(scale));
    }
    const float angle = m_rotation.at(pick(Rotation)) + m_spin.at(pick(Spin)) * age;
    paint.color = paint.color * m_startColor.at(pick(Tint)) * m_colorOverLife.evaluate(life);
    const Vec2 corner = -sprite.pivot() * extent;
    painter.drawSprite(sprite, view.toScreen * frame * Affine::from(Vec2(0), angle, Vec2(1)),
                       Rect::between(corner, corner + extent), paint);
}

} // namespace engine

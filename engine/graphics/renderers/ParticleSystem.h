#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/renderers/Range.h"

#include <deque>

namespace engine {

enum class EmitterShape { Box, Circle, Ring };

template <>
struct Codec<EmitterShape> {
    static void read(const Reader& in, EmitterShape& shape);
};

/// Emits sprites that fly, grow and fade. A frame only notes when and where particles are born; where they are now
/// is worked out from their age when they are drawn. Lengths are in the object's own units.
class ParticleSystem : public Renderer {
public:
    /// So many particles at once, so many seconds into each cycle.
    struct Burst {
        float time = 0;
        int count = 0;

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

    /// Starts a cycle from its beginning. Particles in flight stay.
    void play();
    /// Emits no more. Particles in flight stay.
    void stop() { m_emitting = false; }
    void clear() { m_particles.clear(); }
    void emit(int count);

    bool isEmitting() const { return m_emitting; }
    /// Emitting, or some particle still lives.
    bool isPlaying() const { return m_emitting || !m_particles.empty(); }
    int particleCount() const;
    float duration() const { return m_duration; }
    /// Particles a second.
    float rate() const { return m_rate; }
    void setRate(float rate) { m_rate = rate; }
    /// Each particle picks one of them; none leaves the single sprite.
    void setSprites(std::vector<Sprite> sprites) { m_sprites = std::move(sprites); }

private:
    struct Particle {
        double birth;
        float lifetime;
        std::uint32_t seed;
        /// Where the object stood at its birth.
        Affine emitter;
    };

    void whenEnabled() override;
    void whenDisabled() override;
    void eachFrame() override;

    void advance(float seconds);
    void spawn(float age);
    void drawParticle(Painter& painter, const View& view, const Particle& particle, Paint paint) const;

    Sprite m_sprite;
    std::vector<Sprite> m_sprites;
    float m_rate = 0;
    std::vector<Burst> m_bursts;
    float m_duration = 1;
    bool m_loop = true, m_autoPlay = true, m_prewarm = false, m_worldSpace = true;
    int m_maxParticles = 500;

    EmitterShape m_shape = EmitterShape::Box;
    Vec2 m_area{0};
    Range<float> m_lifetime{1, 1}, m_speed, m_direction{90, 90}, m_size{0.2f, 0.2f}, m_rotation, m_spin;
    Range<Color> m_startColor;
    bool m_outward = false, m_alignToMotion = false;
    Vec2 m_gravity{0};
    float m_drag = 0;
    float m_wobble = 0, m_wobbleSpeed = 1;
    std::optional<float> m_ceiling, m_floor;
    Gradient m_colorOverLife;
    Curve m_sizeOverLife;

    std::deque<Particle> m_particles;
    double m_clock = 0;
    float m_cycleTime = 0;
    float m_owed = 0;
    bool m_emitting = false;
    bool m_wantsPrewarm = false;
};

} // namespace engine

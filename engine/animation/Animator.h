#pragma once

#include "engine/animation/Channel.h"

#include <deque>

namespace engine {

/// Plays keyed clips on its object's descendants, one clip at a time (docs/animation.md).
class Animator : public Component {
public:
    struct Key {
        float time = 0;
        Channel::Value value{0};
        /// Shapes the way from this key to the next.
        Ease ease = Ease::Linear;
    };

    /// A moment of a clip that is announced by name or calls handlers.
    struct Mark {
        float time = 0;
        std::string name;
        Event calls;
    };

    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        /// By channel; empty for a channel that the clip leaves at rest.
        std::vector<std::vector<Key>> tracks;
        std::vector<Mark> marks;
    };

    struct Library {
        Ref<Object> animated;
        std::vector<Channel> channels;
        std::vector<Clip> clips;
    };

    void describe(Fields& fields) override;

    const std::vector<Clip>& clips() const { return m_library.clips; }
    const Clip* findClip(std::string_view name) const;
    /// The clip that the template starts, and starts anew whenever the object is shown.
    const std::string& defaultClip() const { return m_play; }

    /// Starts a clip and drops the queue. Without `loop`, the clip says whether it loops. An unknown name is logged.
    void play(std::string_view name, std::optional<bool> loop = {});
    /// Plays a clip when the current one (and what is queued already) has next come to its end.
    void queue(std::string_view name, std::optional<bool> loop = {});
    /// Holds the present pose.
    void stop();
    bool isPlaying() const { return m_playing; }
    /// The clip that plays or played last; empty before the first.
    std::string currentClip() const { return m_clip ? m_clip->name : std::string(); }
    void setSpeed(float speed) { m_speed = speed; }

    /// A clip's named event.
    Signal<const std::string&> eventFired;
    /// A clip has come to its end; a looping one does each time round.
    Signal<const std::string&> completed;

protected:
    void whenCreated() override;
    void whenEnabled() override;

private:
    struct System;

    const Clip* requireClip(std::string_view name) const;
    void begin(const Clip& clip, bool loop);
    void advance();
    void pose();

    Library m_library;
    std::string m_play;
    float m_speed = 1;
    float m_mix = 0;
    bool m_unscaled = false;
    bool m_randomStart = false;

    const Clip* m_clip = nullptr;
    std::deque<std::pair<const Clip*, bool>> m_queue;
    std::vector<Channel::Value> m_mixFrom;
    float m_time = 0;
    float m_mixTime = 0;
    size_t m_nextMark = 0;
    /// Counts starts, so that a step can tell that a listener has begun another clip.
    int m_generation = 0;
    bool m_loop = false;
    bool m_playing = false;
    bool m_isListed = false;
};

template <>
struct Codec<Animator::Library> {
    static void read(const Reader& in, Animator::Library& library);
};

} // namespace engine

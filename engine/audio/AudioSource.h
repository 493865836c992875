#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A sound file. Cheap to copy; an empty one tests false. As a field it is a resource path.
class AudioClip {
public:
    struct Data;

    /// Empty when there is no such resource.
    static AudioClip load(std::string_view path);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    float length() const;
    int samples() const;

private:
    friend class AudioSource;

    std::shared_ptr<const Data> m_data;
};

template <>
struct Codec<AudioClip> {
    static void read(const Reader& in, AudioClip& clip);
};

/// Plays one clip at a time, in real time. Without a sound device it is silent but keeps time all the same.
class AudioSource : public Component {
public:
    const AudioClip& clip() const;
    /// Stops what is playing.
    void setClip(AudioClip clip);
    bool loop() const;
    void setLoop(bool loop);
    float volume() const;
    void setVolume(float volume);

    void play();
    /// Plays another clip once, over whatever is playing.
    void playOneShot(const AudioClip& clip, float volume = 1);
    void pause();
    void resume();
    void stop();
    /// False while paused.
    bool isPlaying() const;
    int positionInSamples() const;
};

} // namespace engine

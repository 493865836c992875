#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Voice;

/// A sound file. Cheap to copy; an empty one tests false. As a field it is a resource path. Clips in a folder named
/// "Bgm" are streamed; the others are decoded when first played and then kept.
class AudioClip {
public:
    struct Data;

    /// Empty when there is no such resource.
    static AudioClip load(std::string_view path);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    /// The last element of the path.
    std::string name() const;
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
/// Fields: clip, loop, volume.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void describe(Fields& fields) override;

    const AudioClip& clip() const { return m_clip; }
    /// Stops the clip that is playing.
    void setClip(AudioClip clip);
    bool loop() const { return m_loop; }
    /// Holds from the next `play`.
    void setLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    void setVolume(float volume);

    void play();
    /// Plays another clip once, over whatever is playing.
    void playOneShot(const AudioClip& clip, float volume = 1);
    void pause();
    void resume();
    void stop();
    /// False while paused.
    bool isPlaying() const;
    /// The clip's length once it has played to its end, and 0 after a stop.
    int positionInSamples() const;

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volume;
    };

    void whenDisabled() override { stop(); }
    void setPaused(bool paused);

    AudioClip m_clip;
    bool m_loop = false;
    float m_volume = 1;
    std::unique_ptr<Voice> m_voice;
    std::vector<OneShot> m_oneShots;
};

} // namespace engine

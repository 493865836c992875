#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {

class Mixer;

struct SoundFile {
    std::string path;
    int sampleRate = 0;
    int samples = 0;
    bool isStreamed = false;

    double seconds() const { return static_cast<double>(samples) / sampleRate; }
};

/// One playing of a sound, heard for as long as this object lives. Its time is the application's real time and not
/// the device's, so the game behaves the same with a sound device and without.
class Voice {
public:
    Voice(const SoundFile& file, bool loop, float volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setVolume(float volume);
    void setPaused(bool paused);

    double position() const;
    bool hasEnded() const { return !m_loop && played() >= m_length; }
    bool isPlaying() const { return !m_pausedAt && !hasEnded(); }

private:
    double played() const;

    Ref<Mixer> m_mixer;
    double m_length;
    bool m_loop;
    double m_startedAt;
    std::optional<double> m_pausedAt;
};

} // namespace engine

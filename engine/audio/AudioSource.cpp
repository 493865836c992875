/*
 * Measures sound files and plays them through voices. A clip is a shared pointer to the
 * measurements of one file, kept for the run under its path, so clips loaded twice from one path
 * compare equal. A source has one main voice at most and a list of one-shots, each with a voice of
 * its own; destroying a voice ends its sound. While there is a main voice the source's clip is not
 * empty, which the position relies on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"
#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/system/Files.h"

#include <map>

namespace engine {

struct AudioClip::Data : SoundFile {};

namespace {

struct LoadedClips {
    std::map<std::string, std::shared_ptr<const AudioClip::Data>, std::less<>> byPath;
};

// Reads up to four bytes, lowest first; bytes beyond the end count as zero. The bytes 44 AC 00 00
// in hex give 68 + 172 * 256 = 44100.
int littleEndianAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << (8 * i);
    return static_cast<int>(value);
}

/// Measures an Ogg Vorbis file without a decoder, which would need a sound device: the first packet names the
/// sample rate, and the last page's header counts the samples.
std::shared_ptr<const AudioClip::Data> measure(const std::filesystem::path& path)
{
    constexpr std::size_t RateInPacket = 12, SamplesInPage = 6;
    const std::string bytes = readFile(path).value_or("");
    const std::size_t firstPacket = bytes.find("\x01vorbis");
    // The length is given because the text holds a zero byte, where it would otherwise be cut off.
    const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (firstPacket != std::string::npos && lastPage != std::string::npos) {
        const SoundFile file{path, littleEndianAt(bytes, firstPacket + RateInPacket),
                             littleEndianAt(bytes, lastPage + SamplesInPage), path.parent_path().filename() == "Bgm"};
        // Keeps `seconds` from dividing by zero. Four bytes that hold 2^31 or more came out
        // negative and are refused as well.
        if (file.sampleRate > 0 && file.samples > 0)
            return std::make_shared<AudioClip::Data>(file);
    }
    log::error(path.string() + " is not an Ogg Vorbis file");
    return nullptr;
}

} // namespace

AudioClip AudioClip::load(std::string_view path)
{
    // A reference into the map, so the assignment below fills the cache. A failed load leaves null
    // there, and the next call looks for the file again.
    auto& data = perRun<LoadedClips>().byPath[std::string(path)];
    if (const auto file = data ? std::nullopt : Assets::file(path, ".ogg"))
        data = measure(*file);
    AudioClip clip;
    clip.m_data = data;
    return clip;
}

std::string AudioClip::name() const
{
    return m_data ? std::filesystem::path(m_data->path).stem().string() : "";
}

float AudioClip::length() const
{
    return m_data ? static_cast<float>(m_data->seconds()) : 0;
}

int AudioClip::samples() const
{
    return m_data ? m_data->samples : 0;
}

void Codec<AudioClip>::read(const Reader& in, AudioClip& clip)
{
    clip = in.isNull() ? AudioClip() : AudioClip::load(in.string());
    if (!clip && !in.isNull())
        in.fail("there is no sound \"" + in.string() + "\"");
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::describe(Fields& fields)
{
    fields("clip", m_clip);
    fields("loop", m_loop);
    fields("volume", m_volume);
}

void AudioSource::setClip(AudioClip clip)
{
    // Before the clip changes, since the position of a voice is worked out with the sample rate of
    // `m_clip`.
    m_voice.reset();
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume)
{
    m_volume = clamp01(volume);
    if (m_voice)
        m_voice->setVolume(m_volume);
    // Each shot keeps its own factor: a source at 0.5 and a shot at 0.4 give 0.2.
    for (const OneShot& shot : m_oneShots)
        shot.voice->setVolume(m_volume * shot.volume);
}

void AudioSource::play()
{
    m_voice.reset(); // First, so that the new voice finds the music stream free.
    if (m_clip)
        m_voice = std::make_unique<Voice>(*m_clip.m_data, m_loop, m_volume);
}

void AudioSource::playOneShot(const AudioClip& clip, float volume)
{
    // Nothing tells the source that a shot has ended, so ended ones are cleared out here;
    // otherwise the list would grow with each shot.
    std::erase_if(m_oneShots, [](const OneShot& shot) { return shot.voice->hasEnded(); });
    if (clip)
        m_oneShots.push_back({std::make_unique<Voice>(*clip.m_data, false, m_volume * volume), volume});
}

void AudioSource::pause()
{
    setPaused(true);
}

void AudioSource::resume()
{
    setPaused(false);
}

void AudioSource::setPaused(bool paused)
{
    if (m_voice)
        m_voice->setPaused(paused);
    for (const OneShot& shot : m_oneShots)
        shot.voice->setPaused(paused);
}

void AudioSource::stop()
{
    m_voice.reset();
    m_oneShots.clear();
}

bool AudioSource::isPlaying() const
{
    return (m_voice && m_voice->isPlaying()) ||
           std::ranges::any_of(m_oneShots, [](const OneShot& shot) { return shot.voice->isPlaying(); });
}

int AudioSource::positionInSamples() const
{
    return m_voice ? static_cast<int>(std::lround(m_voice->position() * m_clip.m_data->sampleRate)) : 0;
}

} // namespace engine

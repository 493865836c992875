/*
 * Plays sounds through SDL_mixer and keeps the time of each playing apart from it. A voice asks
 * the run's mixer for a line when it is made and gives it up when destroyed; in between the mixer
 * finds the line by the voice's address. A voice may get no line, or lose it to a later sound once
 * it has played out. Calls for it then change nothing on the device, while its clock runs on.
 */
#include "engine/audio/Voice.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/system/Format.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace engine {

/// The sound device: one stream for music and a set of channels for decoded sounds. A voice that has no line on
/// it, because there is no device or every channel is busy, is ignored.
class Mixer : public Tracked {
public:
    Mixer()
    {
        Application& app = Application::current();
        if (!app.options().interactive)
            return;
        // Noted apart from `m_isOpen`, so that the subsystem is given back even when the device
        // did not open.
        m_hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        m_isOpen = m_hasSubsystem && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!m_isOpen) {
            log::warning(format("No sound device ({0}): playing without sound", SDL_GetError()));
            return;
        }
        Mix_AllocateChannels(ChannelCount);
        app.pauseChanged.connect(this, [this](bool paused) { setAppPaused(paused); });
    }

    ~Mixer() override
    {
        // Freed by hand while the device is open; left to the members' own destructors, the sounds
        // would go only after it had closed.
        m_music.reset();
        m_chunks.clear();
        if (m_isOpen) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (m_hasSubsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void start(const Voice& voice, const SoundFile& file, bool loop, float volume)
    {
        if (!m_isOpen)
            return;
        // Only one file streams at a time; a second streamed one is decoded and takes a channel. A
        // line of -1 means that every channel is busy.
        const bool streams = file.isStreamed && !Mix_PlayingMusic();
        const int line = streams ? MusicLine : Mix_GroupAvailable(-1);
        if (line < 0)
            return;

        // Takes the line over from a voice that played out there, so that the old voice's later
        // `stop` does not cut this sound off. It must come before `setVolume`, which looks the
        // line up.
        m_lines[line] = {&voice};
        setVolume(voice, volume);
        const int repeats = loop ? -1 : 0;
        if (streams)
            m_music.reset(Mix_LoadMUS(file.path.c_str()));
        if ((streams ? Mix_PlayMusic(m_music.get(), repeats) : Mix_PlayChannel(line, chunk(file), repeats)) < 0)
            log::error(format("Cannot play {0}", file.path));
        // After the start, so that a sound begun while the application is paused waits too.
        applyPause(line);
    }

    void stop(const Voice& voice)
    {
        if (const auto line = lineOf(voice)) {
            *line == MusicLine ? Mix_HaltMusic() : Mix_HaltChannel(*line);
            m_lines[*line] = {};
        }
    }

    void setVolume(const Voice& voice, float volume)
    {
        const int level = static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME));
        if (const auto line = lineOf(voice))
            *line == MusicLine ? Mix_VolumeMusic(level) : Mix_Volume(*line, level);
    }

    void setPaused(const Voice& voice, bool paused)
    {
        if (const auto line = lineOf(voice)) {
            m_lines[*line].isPaused = paused;
            applyPause(*line);
        }
    }

private:
    static constexpr int ChannelCount = 32;
    static constexpr int MusicLine = ChannelCount;

    struct Line {
        const Voice* voice = nullptr;
        bool isPaused = false;
    };

    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::optional<int> lineOf(const Voice& voice) const
    {
        const auto found = std::ranges::find(m_lines, &voice, &Line::voice);
        return found == m_lines.end() ? std::nullopt : std::optional<int>(found - m_lines.begin());
    }

    Mix_Chunk* chunk(const SoundFile& file)
    {
        // A failed load is kept as null, so the file is not tried again.
        if (!m_chunks.contains(file.path))
            m_chunks.emplace(file.path, Chunk(Mix_LoadWAV(file.path.c_str()), Mix_FreeChunk));
        return m_chunks.at(file.path).get();
    }

    void setAppPaused(bool paused)
    {
        m_isAppPaused = paused;
        for (int line = 0; line <= MusicLine; ++line)
            applyPause(line);
    }

    void applyPause(int line) const
    {
        // Two separate reasons to pause: a voice paused by itself stays so when the application
        // goes on.
        const bool paused = m_isAppPaused || m_lines[line].isPaused;
        if (line == MusicLine)
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        else
            paused ? Mix_Pause(line) : Mix_Resume(line);
    }

    bool m_hasSubsystem = false;
    bool m_isOpen = false;
    bool m_isAppPaused = false;
    std::array<Line, ChannelCount + 1> m_lines;
    std::map<std::string, Chunk> m_chunks;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
};

Voice::Voice(const SoundFile& file, bool loop, float volume)
    : m_mixer(perRun<Mixer>()), m_length(file.seconds()), m_loop(loop), m_startedAt(Time::realElapsed())
{
    m_mixer->start(*this, file, loop, volume);
}

Voice::~Voice()
{
    if (m_mixer)
        m_mixer->stop(*this);
}

void Voice::setVolume(float volume)
{
    m_mixer->setVolume(*this, volume);
}

void Voice::setPaused(bool paused)
{
    // Moves the start so that the time played stays the same. It must run before `m_pausedAt`
    // changes, since `played` reads that. Started at 10 and paused at 14, a voice has played 4;
    // resumed at 20, it counts as started at 16, and at 21 it has played 5.
    m_startedAt = Time::realElapsed() - played();
    m_pausedAt = paused ? std::optional(Time::realElapsed()) : std::nullopt;
    m_mixer->setPaused(*this, paused);
}

double Voice::position() const
{
    // A loop of 3 seconds that has played for 7.5 is at 1.5; a sound that does not loop stays at
    // its length.
    return m_loop ? std::fmod(played(), m_length) : std::min(played(), m_length);
}

double Voice::played() const
{
    return m_pausedAt.value_or(Time::realElapsed()) - m_startedAt;
}

} // namespace engine

#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"
#include "game/shell/resources/ResourceIds.h"
#include "klib/core/IntKey.h"
#include "klib/core/object/Singleton.h"

#include <map>

enum class SoundType { Bgm, SE };

/// One voice of the sound manager. It is free while it holds no clip.
class Speaker : public Component {
public:
    /// Of the clip that it holds or last held.
    int resId() const { return m_resId; }
    AudioSource& sound() const { return *m_sound; }

    void start(int resId, const AudioClip& clip, bool loop, float volume, float fadeIn);
    /// In real time, and in place of the fade that is running.
    void fadeTo(float volume, float seconds, Action done = {});

private:
    void whenCreated() override { m_sound = object().getOrAdd<AudioSource>(); }

    int m_resId = 0;
    Ref<AudioSource> m_sound;
};

/// Plays music and effects by resource id (an eResource or a plain one), on a fixed set of speakers.
class SoundManager : public KLib::MonoSingleton<SoundManager> {
public:
    static constexpr int MAX_BGM_POOL_SIZE = 1;
    static constexpr int MAX_SE_POOL_SIZE = 20;

    void describe(Fields& fields) override;
    void initialize();

    /// `prevFadeOut` is for what the sound replaces; `sameCount` limits the copies of one effect.
    void play(KLib::IntKey resId, SoundType type, float prevFadeOut = 0, float curFadeIn = 0, bool loop = false,
              int sameCount = 3);
    /// Plays the pieces in a ring, until other music is started.
    void playBgmList(std::vector<int> args);

    void stop(KLib::IntKey resId, float fadeOut = 0);
    /// Effects stop at once.
    void stop(SoundType type, float fadeOut = 0);
    void pause(KLib::IntKey resId);
    void pause(SoundType type);
    void pauseAll();
    void unPause(SoundType type);
    void unPauseAll();

    // The player's switches. A muted sound plays on, silently.
    void setActiveBgm(bool active) { setActive(m_bgm, active); }
    void setActiveSE(bool active) { setActive(m_se, active); }
    void setActiveAll(bool active);

    const std::vector<Ref<Speaker>>& speakers(SoundType type) { return channel(type).speakers; }

private:
    /// The speakers of one type.
    struct Channel {
        Ref<Object> holder;
        std::vector<Ref<Speaker>> speakers;
        bool isActive = true;
    };

    struct Start {
        int resId;
        SoundType type;
        float curFadeIn = 0;
        bool loop = false;
    };

    Channel& channel(SoundType type) { return type == SoundType::Bgm ? m_bgm : m_se; }
    void initializePool(int size, SoundType type);
    const AudioClip& clipOf(int resId);
    Ref<Speaker> findSpeaker(int resId) const;
    void playBgm(Start start, float prevFadeOut);
    void playSE(Start start, float prevFadeOut, int sameCount);
    void setSpeaker(Ref<Speaker> speaker, Start start) { startRoutine(coPlayWait(speaker, start)); }
    static void setActive(Channel& channel, bool active);

    Routine coPlayWait(Ref<Speaker> speaker, Start start);
    Routine coCheckBgmList(std::vector<int> list);

    std::map<int, AudioClip> m_soundPackages;
    Channel m_bgm;
    Channel m_se;
    RoutineHandle m_coBgmList;
};

/// An effect with no fades.
inline void playSE(KLib::IntKey resId)
{
    SoundManager::instance().play(resId, SoundType::SE);
}

#pragma once

#include "engine/audio/AudioSource.h"
#include "klib/core/object/DisposableBehaviour.h"
#include "klib/core/object/Singleton.h"

namespace KLib {

/// Plays music and effects by sound id (0 is none) on the sources that its template names.
class SoundManagerBase : public DisposableBehaviour {
public:
    void describe(Fields& fields) override;
    /// Stops everything and lets go of the clips. The two switches stay.
    void Dispose(bool disposing = true) override;

    /// Does nothing for the music that was started last.
    void playBgm(int soundId);
    int playBgmId() const { return m_playBgmId; }
    bool isPauseBgm() const { return m_isPauseBgm; }
    /// The music goes on silently.
    void setPauseBgm(bool isPause);

    void playOneShot(int soundId);
    /// Keeps a source to itself until `stopLoop`.
    void playLoop(int soundId);
    void stopLoop(int soundId);
    bool isPlayingLoop(int soundId) const;
    bool isPauseEffect() const { return m_isPauseEffect; }
    void setPauseEffect(bool isPause);

    bool isAllPlayingEffects() const;
    /// The clips of the busy sources, each followed by a comma unless its source is the last.
    std::string getPlayingEffectNames() const;

protected:
    virtual std::string getResPath(int soundId) const = 0;
    /// Whether that music loops.
    virtual bool isLoop(int soundId) const = 0;

private:
    Ref<AudioSource> getEffectSource() const;
    AudioClip getEffectClip(int soundId);
    AudioClip loadClip(int soundId) const;

    Ref<AudioSource> m_bgm;
    std::vector<Ref<AudioSource>> m_effects;
    int m_playBgmId = 0;
    OrderedMap<int, AudioClip> m_effectClips;
    OrderedMap<int, Ref<AudioSource>> m_loopEffectSources;
    bool m_isPauseBgm = false, m_isPauseEffect = false;
    float m_oldBgmVolume = 0;
};

template <class T>
class SoundManager : public MonoSingleton<T, SoundManagerBase> {
};

} // namespace KLib

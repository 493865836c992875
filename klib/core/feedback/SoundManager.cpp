/*
 * Plays one piece of music on its own source and spreads effects over a pool of sources. An effect
 * takes the first source that isBusy reports free, and a looping one is also noted by id in
 * m_loopEffectSources so that stopLoop can find it. Having a clip set is what marks a playing
 * source as taken, so silence, which removes the clip, also hands the source back. Effect clips
 * are loaded on first use and kept until Dispose.
 */
#include "klib/core/feedback/SoundManager.h"

#include "klib/core/Console.h"

namespace KLib {

namespace {

/// One-shots mix on a source without making it busy.
bool isBusy(const Ref<AudioSource>& source)
{
    return source->isPlaying() && source->clip();
}

void silence(const Ref<AudioSource>& source)
{
    if (!source)
        return;
    source->stop();
    source->setClip({});
}

} // namespace

void SoundManagerBase::describe(Fields& fields)
{
    fields("bgm", m_bgm);
    fields("effects", m_effects);
}

void SoundManagerBase::Dispose(bool disposing)
{
    if (!disposing)
        return;
    silence(m_bgm);
    // Looping effects run on sources from this same list, so they are stopped here too and their
    // map needs only clearing.
    std::ranges::for_each(m_effects, silence);
    m_effectClips.clear();
    m_loopEffectSources.clear();
    // Without this reset, playBgm would ignore a request for the music that was playing before.
    m_playBgmId = 0;
}

void SoundManagerBase::playBgm(int soundId)
{
    if (soundId == 0 || soundId == m_playBgmId)
        return;
    silence(m_bgm);
    m_playBgmId = soundId;
    m_bgm->setClip(loadClip(soundId));
    m_bgm->setLoop(isLoop(soundId));
    m_bgm->play();
}

void SoundManagerBase::setPauseBgm(bool isPause)
{
    // A repeated call must stop here: a second pause would store the muted volume 0 as the old
    // one, and the music would stay silent after resuming.
    if (std::exchange(m_isPauseBgm, isPause) == isPause)
        return;
    if (isPause)
        m_oldBgmVolume = m_bgm->volume();
    m_bgm->setVolume(isPause ? 0 : m_oldBgmVolume);
}

void SoundManagerBase::playOneShot(int soundId)
{
    if (soundId == 0 || m_isPauseEffect)
        return;
    if (const Ref<AudioSource> source = getEffectSource())
        source->playOneShot(getEffectClip(soundId));
}

void SoundManagerBase::playLoop(int soundId)
{
    // One loop per id: a second start would take another source, while the map finds a source by
    // its id alone.
    if (soundId == 0 || m_isPauseEffect || m_loopEffectSources.contains(soundId))
        return;
    const Ref<AudioSource> source = getEffectSource();
    if (!source)
        return;
    source->setLoop(true);
    source->setClip(getEffectClip(soundId));
    source->play();
    m_loopEffectSources.add(soundId, source);
}

void SoundManagerBase::stopLoop(int soundId)
{
    // An id that is not looping is harmless: nothing is found to silence.
    if (const Ref<AudioSource>* source = m_loopEffectSources.find(soundId))
        silence(*source);
    m_loopEffectSources.erase(soundId);
}

bool SoundManagerBase::isPlayingLoop(int soundId) const
{
    const Ref<AudioSource>* source = m_loopEffectSources.find(soundId);
    return source && (*source)->isPlaying();
}

void SoundManagerBase::setPauseEffect(bool isPause)
{
    // While this is set, playOneShot and playLoop drop their requests; these are not queued for
    // the resume.
    m_isPauseEffect = isPause;
    for (const Ref<AudioSource>& source : m_effects)
        isPause ? source->pause() : source->resume();
}

bool SoundManagerBase::isAllPlayingEffects() const
{
    // True as well when the template names no effect sources, since all_of holds for an empty
    // list.
    return std::ranges::all_of(m_effects, isBusy);
}

std::string SoundManagerBase::getPlayingEffectNames() const
{
    std::string names;
    for (const Ref<AudioSource>& source : m_effects)
        if (isBusy(source))
            names += source->clip().name() + (source == m_effects.back() ? "" : ",");
    return names;
}

Ref<AudioSource> SoundManagerBase::getEffectSource() const
{
    if (const auto source = std::ranges::find_if_not(m_effects, isBusy); source != m_effects.end())
        return *source;
    Console::warning("Effect sound is all plyaing!");
    return nullptr;
}

AudioClip SoundManagerBase::getEffectClip(int soundId)
{
    // The reference points into the map, so the assignment below fills the cache. A clip that
    // failed to load stays empty there and is tried again at the next request.
    AudioClip& clip = m_effectClips[soundId];
    if (!clip)
        clip = loadClip(soundId);
    return clip;
}

AudioClip SoundManagerBase::loadClip(int soundId) const
{
    const std::string path = getResPath(soundId);
    AudioClip clip = AudioClip::load(path);
    if (!clip)
        Console::error("Failed load audio clip {0}", path);
    return clip;
}

} // namespace KLib

/*
 * Plays music on a single speaker and effects on a pool of them. A request goes from play to
 * playBgm or playSE, which picks the speaker and fades out what has to give way, and then to the
 * routine coPlayWait, which holds the start back while an ad is open. Clips are loaded at first
 * use and kept in m_soundPackages. initialize has to come first: until it has filled the pools,
 * requests find no speaker and do nothing.
 */
#include "game/shell/sound/SoundManager.h"

#include "engine/scene/Tween.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/resources/ResourceManager.h"

namespace {

/// A loop that is only paused is still wanted: the game runs on under an ad, and nothing would start it again.
bool isInUse(const AudioSource& sound)
{
    return sound.isPlaying() || (sound.loop() && sound.positionInSamples() > 0);
}

} // namespace

void Speaker::start(int resId, const AudioClip& clip, bool loop, float volume, float fadeIn)
{
    m_resId = resId;
    m_sound->setClip(clip);
    m_sound->setLoop(loop);
    // Without a fade-in, a fade that still runs has to be killed first, or it would go on
    // overwriting the volume set here.
    if (volume == 0 || fadeIn <= 0) {
        killTweens(this);
        m_sound->setVolume(volume);
    } else {
        fadeTo(volume, fadeIn);
    }
    m_sound->play();
}

void Speaker::fadeTo(float volume, float seconds, Action done)
{
    // The new fade begins at the volume of this moment, so one that replaces another half way goes
    // on without a jump.
    killTweens(this);
    tweenValue(this, m_sound->volume(), volume, seconds, [this](float value) { m_sound->setVolume(value); })
        .ease(Ease::Linear)
        .unscaled()
        .onComplete(std::move(done));
}

void SoundManager::describe(Fields& fields)
{
    fields("bgmHolder", m_bgm.holder);
    fields("seHolder", m_se.holder);
}

void SoundManager::initialize()
{
    initializePool(MAX_BGM_POOL_SIZE, SoundType::Bgm);
    initializePool(MAX_SE_POOL_SIZE, SoundType::SE);
}

void SoundManager::initializePool(int size, SoundType type)
{
    Channel& pool = channel(type);
    // Without a holder the check fails, and the speakers are created under the manager's own
    // object instead.
    const Ref<Object> parent = Console::assertThat(pool.holder) ? pool.holder : object();
    for (int i = 0; i < size; ++i)
        pool.speakers.emplace_back(
            Object::create(type == SoundType::Bgm ? "Bgm_Speaker" : "SE_Speaker", parent).add<Speaker>());
}

void SoundManager::play(KLib::IntKey resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop,
                        int sameCount)
{
    // Zero stands for no sound; it is also the id of a speaker that has not started anything yet.
    if (resId.value == 0)
        return;
    const Start start{resId.value, type, curFadeIn, loop};
    if (type == SoundType::Bgm) {
        // Otherwise the list routine would later start its next piece over this music. The routine
        // itself calls playBgm, not play, so that it does not stop itself.
        m_coBgmList.stop();
        playBgm(start, prevFadeOut);
    } else {
        playSE(start, prevFadeOut, sameCount);
    }
}

void SoundManager::playBgm(Start start, float prevFadeOut)
{
    if (m_bgm.speakers.empty())
        return;
    const Ref<Speaker> speaker = m_bgm.speakers.front();
    // The new piece waits for the end of the old one's fade. The closure holds copies, because the
    // fade outlasts this call.
    if (speaker->sound().isPlaying())
        speaker->fadeTo(0, prevFadeOut, [=, this] { setSpeaker(speaker, start); });
    else
        setSpeaker(speaker, start);
}

// Takes the first free speaker in pool order, and thins out the copies of the same effect that it
// meets on the way. With a sameCount of 3, the fourth copy met makes the one furthest into its
// clip fade out and give up that clip. When every speaker is in use, the new effect is dropped.
void SoundManager::playSE(Start start, float prevFadeOut, int sameCount)
{
    std::vector<Speaker*> copies;
    for (const Ref<Speaker>& speaker : m_se.speakers) {
        if (!isInUse(speaker->sound())) {
            speaker->sound().setClip({});
            return setSpeaker(speaker, start);
        }
        // Later speakers go to the front, so among copies at equal positions max_element picks the
        // one met last.
        if (speaker->resId() == start.resId)
            copies.insert(copies.begin(), speaker.get());
        if (std::ssize(copies) > std::max(sameCount, 0)) {
            const auto furthest =
                std::ranges::max_element(copies, {}, [](Speaker* copy) { return copy->sound().positionInSamples(); });
            (*furthest)->fadeTo(0, prevFadeOut, [copy = *furthest] { copy->sound().setClip({}); });
            copies.erase(furthest);
        }
    }
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine SoundManager::coPlayWait(Ref<Speaker> speaker, Start start)
{
    const Ref<GameAdsManager> ads = GameAdsManager::Instance();
    while (ads && !ads->isClosed())
        co_await nextFrame();
    // The switch is read after the wait, so a change made during the ad counts. A muted sound
    // still starts, at volume 0.
    if (const AudioClip& clip = clipOf(start.resId))
        speaker->start(start.resId, clip, start.loop, channel(start.type).isActive ? 1 : 0, start.curFadeIn);
}

// A failed load is remembered too: the check fails once, and later requests get the empty clip
// without another try. The reference stays valid while other clips are added, as a std::map does
// not move its entries.
const AudioClip& SoundManager::clipOf(int resId)
{
    const auto [entry, isNew] = m_soundPackages.try_emplace(resId);
    if (isNew) {
        entry->second = ResourceManager::instance().getResource<AudioClip>(resId);
        Console::assertThat(entry->second);
    }
    return entry->second;
}

void SoundManager::playBgmList(std::vector<int> args)
{
    // The routine relies on both: it takes the first speaker, and it divides by the list's length.
    if (args.empty() || m_bgm.speakers.empty())
        return;
    m_coBgmList.stop();
    m_coBgmList = startRoutine(coCheckBgmList(std::move(args)));
}

Routine SoundManager::coCheckBgmList(std::vector<int> list)
{
    const AudioSource& sound = m_bgm.speakers.front()->sound();
    // With three pieces the index runs 0, 1, 2, 0; with one piece it stays 0 and the piece
    // repeats.
    for (size_t index = 0;; index = (index + 1) % list.size()) {
        playBgm({list[index], SoundType::Bgm}, 0);
        // The pieces are started without looping, so the position can reach the end. Paused music
        // holds its position, and the ring waits with it.
        do
            co_await nextFrame();
        while (!sound.clip() || sound.positionInSamples() < sound.clip().samples());
    }
}

// Music is searched before effects and the first match wins, so stopping or pausing by id reaches
// just one of several copies.
Ref<Speaker> SoundManager::findSpeaker(int resId) const
{
    for (const Channel* pool : {&m_bgm, &m_se})
        for (const Ref<Speaker>& speaker : pool->speakers)
            if (speaker->resId() == resId)
                return speaker;
    return nullptr;
}

void SoundManager::stop(KLib::IntKey resId, float fadeOut)
{
    if (const Ref<Speaker> speaker = findSpeaker(resId.value))
        speaker->fadeTo(0, fadeOut, [speaker] { speaker->sound().stop(); });
}

void SoundManager::stop(SoundType type, float fadeOut)
{
    for (const Ref<Speaker>& speaker : speakers(type)) {
        if (type == SoundType::Bgm)
            speaker->fadeTo(0, fadeOut, [speaker] { speaker->sound().stop(); });
        else
            speaker->sound().stop();
    }
}

void SoundManager::pause(KLib::IntKey resId)
{
    if (const Ref<Speaker> speaker = findSpeaker(resId.value))
        speaker->sound().pause();
}

void SoundManager::pause(SoundType type)
{
    for (const Ref<Speaker>& speaker : speakers(type))
        speaker->sound().pause();
}

void SoundManager::pauseAll()
{
    pause(SoundType::Bgm);
    pause(SoundType::SE);
}

void SoundManager::unPause(SoundType type)
{
    for (const Ref<Speaker>& speaker : speakers(type))
        speaker->sound().resume();
}

void SoundManager::unPauseAll()
{
    unPause(SoundType::Bgm);
    unPause(SoundType::SE);
}

void SoundManager::setActiveAll(bool active)
{
    setActiveBgm(active);
    setActiveSE(active);
}

void SoundManager::setActive(Channel& channel, bool active)
{
    // Kept for the sounds that start later; the loop below changes those that are already there.
    channel.isActive = active;
    for (const Ref<Speaker>& speaker : channel.speakers)
        speaker->sound().setVolume(active ? 1 : 0);
}

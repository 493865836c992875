/*
 * Reads clips into tracks of keys and plays one clip at a time. All clips share the library's
 * channels, and a track's index in its clip is the index of its channel. begin() starts a clip; on
 * each step System has live animators advance(), which moves the time, lets pose() write the
 * channels, fires the marks passed and, at the end, loops, starts the next queued clip or stops.
 * Listeners may start or stop clips from within those signals, and m_generation tells advance()
 * that they have.
 */
#include "engine/animation/Animator.h"

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Needs at least one key. Before the first key its value holds, and after the last key the last
// one's. Of keys with equal times the later one wins, so two such keys make a jump.
Channel::Value sample(const std::vector<Animator::Key>& keys, float time, bool smooth)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Animator::Key::time);
    if (next == keys.begin())
        return next->value;
    const Animator::Key& key = next[-1];
    if (next == keys.end() || !smooth)
        return key.value;
    // next->time lies after time and key.time does not, so the divisor is above zero. Between keys
    // at 1 and 3, time 1.5 gives 0.25 to the ease.
    return lerpUnclamped(key.value, next->value, applyEase(key.ease, (time - key.time) / (next->time - key.time)));
}

void readTrack(const std::string& target, const Reader& in, Ease ease, Animator::Library& library, Animator::Clip& clip)
{
    auto channel = std::ranges::find(library.channels, target, &Channel::target);
    if (channel == library.channels.end())
        channel = library.channels.emplace(channel, target, *library.animated, in);
    clip.tracks.resize(library.channels.size());
    auto& keys = clip.tracks[channel - library.channels.begin()];
    for (size_t i = 0; i < in.size(); ++i) {
        const Reader source = in.element(i);
        Animator::Key key{static_cast<float>(source.element(0).number()), channel->parse(source.element(1)), ease};
        if (source.size() > 2)
            readValue(source.element(2), key.ease);
        if (!keys.empty() && key.time < keys.back().time)
            source.fail("keys must ascend");
        keys.push_back(key);
        clip.length = std::max(clip.length, key.time);
    }
}

void readMarks(const Reader& in, bool areCalls, Animator::Clip& clip)
{
    for (size_t i = 0; i < in.size(); ++i) {
        const Reader source = in.element(i);
        Animator::Mark& mark = clip.marks.emplace_back();
        readValue(source.element(0), mark.time);
        if (areCalls)
            readValue(source.element(1), mark.calls);
        else
            readValue(source.element(1), mark.name);
        clip.length = std::max(clip.length, mark.time);
    }
}

void readClip(const Reader& in, Animator::Library& library, Animator::Clip& clip)
{
    // Read in a pass of its own, as "ease" may stand after "tracks", whose keys take it when they
    // name none.
    Ease ease = Ease::InOutSine;
    in.forEachMember([&](const std::string& name, const Reader& value) {
        if (name == "ease")
            readValue(value, ease);
    });
    in.forEachMember([&](const std::string& name, const Reader& value) {
        if (name == "length")
            clip.length = std::max(clip.length, static_cast<float>(value.number()));
        else if (name == "loop")
            clip.loop = value.boolean();
        else if (name == "events" || name == "calls")
            readMarks(value, name == "calls", clip);
        else if (name == "tracks")
            value.forEachMember(
                [&](const std::string& target, const Reader& keys) { readTrack(target, keys, ease, library, clip); });
        else if (name != "ease")
            value.fail("unknown field");
    });
    // Events and calls were appended separately, while begin() searches and advance() walks the
    // marks by time. Being stable, the sort keeps marks of one time in the order read.
    std::ranges::stable_sort(clip.marks, {}, &Animator::Mark::time);
}

} // namespace

void Codec<Animator::Library>::read(const Reader& in, Animator::Library& library)
{
    in.forEachMember([&](const std::string& name, const Reader& clip) {
        readClip(clip, library, library.clips.emplace_back(name));
    });
}

/// Steps the live animators after the updates, so that late updates see this frame's poses.
struct Animator::System : Tracked {
    System()
    {
        Stage::current().on(Phase::Animation).connect(this, [this] { step(); });
    }

    void step()
    {
        // The count is taken first and the list indexed, since a listener may enable another
        // animator, which appends to the list; that one is first stepped next time.
        for (size_t i = 0, count = animators.size(); i < count; ++i)
            if (Animator* animator = animators[i].get(); animator && animator->isLive())
                animator->advance();
        // An animator dropped while not live has its flag cleared here, so that whenEnabled()
        // lists it again.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            return !animator || !(animator->m_isListed = animator->isLive());
        });
    }

    std::vector<Ref<Animator>> animators;
};

void Animator::describe(Fields& fields)
{
    m_library.animated = object();
    fields("clips", m_library);
    fields("play", m_play);
    fields("speed", m_speed);
    fields("mix", m_mix);
    fields("unscaled", m_unscaled);
    fields("randomStart", m_randomStart);
}

void Animator::whenCreated()
{
    for (Channel& channel : m_library.channels)
        channel.takeRest();
    // A clip read while two channels were known gets an empty third track if a later clip keys a
    // third, so that pose() returns that channel to rest.
    for (Clip& clip : m_library.clips)
        clip.tracks.resize(m_library.channels.size());
}

void Animator::whenEnabled()
{
    if (!std::exchange(m_isListed, true))
        perRun<System>().animators.emplace_back(this);
    if (!m_play.empty()) {
        m_clip = nullptr;
        play(m_play);
    }
}

const Animator::Clip* Animator::findClip(std::string_view name) const
{
    const auto found = std::ranges::find(clips(), name, &Clip::name);
    return found == clips().end() ? nullptr : &*found;
}

const Animator::Clip* Animator::requireClip(std::string_view name) const
{
    const Clip* clip = findClip(name);
    if (!clip)
        log::error(object().path() + " has no clip \"" + std::string(name) + '"');
    return clip;
}

void Animator::play(std::string_view name, std::optional<bool> loop)
{
    if (const Clip* clip = requireClip(name)) {
        m_queue.clear();
        begin(*clip, loop.value_or(clip->loop));
    }
}

void Animator::queue(std::string_view name, std::optional<bool> loop)
{
    if (!m_playing)
        play(name, loop);
    else if (const Clip* clip = requireClip(name))
        m_queue.emplace_back(clip, loop.value_or(clip->loop));
}

void Animator::stop()
{
    m_queue.clear();
    m_playing = false;
    ++m_generation;
}

void Animator::begin(const Clip& clip, bool loop)
{
    m_mixFrom.clear();
    for (const Channel& channel : m_library.channels)
        m_mixFrom.push_back(channel.value());
    m_mixTime = m_clip ? 0 : m_mix;
    m_clip = &clip;
    m_loop = loop;
    m_playing = true;
    m_time = m_randomStart && loop ? Random::cosmetic().range(0.f, clip.length) : 0;
    // Marks before a random start are skipped, and one exactly at it still fires: with marks at 0,
    // 0.4 and 0.9, a start at 0.5 gives index 2.
    m_nextMark = std::ranges::lower_bound(clip.marks, m_time, {}, &Mark::time) - clip.marks.begin();
    ++m_generation;
    pose();
}

void Animator::advance()
{
    const float seconds = (m_unscaled ? Time::unscaledDelta() : Time::delta()) * m_speed;
    if (!m_playing || seconds <= 0)
        return;
    const Clip& clip = *m_clip;
    const auto interrupted = [this, generation = m_generation] { return generation != m_generation || !isLive(); };
    m_time += seconds;
    m_mixTime += seconds;
    pose();

    while (m_nextMark < clip.marks.size() && clip.marks[m_nextMark].time <= m_time && !interrupted()) {
        // The index moves on before the signals, because a listener that starts a clip sets it
        // anew.
        const Mark& mark = clip.marks[m_nextMark++];
        if (!mark.name.empty())
            eventFired.emit(mark.name);
        mark.calls.emit();
    }
    if (interrupted() || m_time < clip.length)
        return;

    m_playing = m_loop;
    // A loop keeps its overshoot: length 1 and time 1.05 go on from 0.05. A length of zero never
    // reaches fmod.
    m_time = m_loop && clip.length > 0 ? std::fmod(m_time, clip.length) : clip.length;
    m_nextMark = 0;
    if (!m_queue.empty()) {
        const auto [next, loop] = m_queue.front();
        m_queue.pop_front();
        begin(*next, loop);
    }
    // Comes last, when the next clip is already set up, so that a listener's play() has the final
    // word.
    completed.emit(clip.name);
}

// With m_mix at 0.2 and m_mixTime at 0.05 the weight is 0.25; with m_mix at 0 it is 1 and nothing
// is divided.
void Animator::pose()
{
    const Clip& clip = *m_clip;
    // A clip that ends before its mix does still ends on its own last pose.
    const float weight = m_mixTime < m_mix && m_time < clip.length ? m_mixTime / m_mix : 1;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        Channel& channel = m_library.channels[i];
        const auto& keys = clip.tracks[i];
        const Channel::Value value = keys.empty() ? channel.rest() : sample(keys, m_time, channel.isSmooth());
        channel.set(weight < 1 && channel.isSmooth() ? lerpUnclamped(m_mixFrom[i], value, weight) : value);
    }
}

} // namespace engine

/*
 * Checks playback both as bookkeeping and as sound that reaches a device. The first test counts
 * frames and compares the source's position with the time that should have passed. The
 * parameterized ones start a whole application on a chosen SDL driver: "disk" writes the mixed
 * output to a file, which is then searched for bytes other than zero, and an unknown name stands
 * for a machine without sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/system/Files.h"
#include "tests/support/EngineTest.h"

#include <unistd.h>

namespace engine {
namespace {

constexpr const char* Effect = "Sound/Se/SeAppear";
constexpr const char* Music = "Sound/Bgm/BgmCartoon";

AudioSource& sourceWith(const char* path)
{
    auto& source = Object::create("Speaker").add<AudioSource>();
    source.setClip(AudioClip::load(path));
    return source;
}

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, KeepsRealTimeWithoutADevice)
{
    EXPECT_FALSE(AudioClip::load("Sound/Se/Missing"));
    AudioSource& source = sourceWith(Music);
    const AudioClip clip = source.clip();
    EXPECT_NEAR(clip.length(), 25, 2);
    const auto seconds = [&] { return clip.length() * source.positionInSamples() / clip.samples(); };

    // Game time stands still from here on, yet playback must advance.
    Time::setScale(0);
    source.play();
    runFrames(60);
    source.pause();
    runFrames(60);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    runFrames(60);
    // Only the two unpaused runs of 60 frames count, one second each; the second pause must change
    // nothing.
    EXPECT_NEAR(seconds(), 2, 0.001);

    // Another 30 seconds outlast the clip of about 25, so it stops with the position at its very
    // end.
    runFrames(30 * 60);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.positionInSamples(), clip.samples());

    source.setLoop(true);
    source.play();
    runFrames(30 * 60);
    EXPECT_TRUE(source.isPlaying());
    // Playing again starts from the beginning, and 30 seconds wrap round once: a clip of 25
    // seconds would stand at 5.
    EXPECT_NEAR(seconds(), 30 - clip.length(), 0.01);

    // The loop has to stop first, or isPlaying would stay true after the effect has ended.
    source.stop();
    source.playOneShot(AudioClip::load(Effect));
    EXPECT_TRUE(source.isPlaying());
    runFrames(10 * 60);
    EXPECT_FALSE(source.isPlaying());
}

/// Runs an application that uses the given SDL audio driver; the "disk" one writes what would be heard to a file.
class SoundDeviceTest : public testing::TestWithParam<const char*>, protected LogWatch {
protected:
    // The variable belongs to the whole process and would otherwise choose the driver for later
    // tests too.
    ~SoundDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    Application startWith(const char* driver)
    {
        // The variables must be set before the application is built, as SDL reads them when it
        // opens its audio.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
        return Application({.dataDir = m_folder.path(), .interactive = true});
    }

    /// Waits for `bytes` more of output and tells whether any of it is not silence.
    bool hearsSomethingWithin(std::size_t bytes)
    {
        // Only output written after this point counts; a file that does not exist yet has length
        // 0.
        const std::size_t start = readFile(m_output).value_or("").size();
        std::string output;
        // Waits at least 30 seconds in steps of 10 ms before giving up. Output that never comes
        // gives false, just as silence does.
        for (int tries = 0; tries < 3000 && output.size() < start + bytes; ++tries) {
            usleep(10'000);
            output = readFile(m_output).value_or("");
        }
        return output.find_first_not_of('\0', start) != std::string::npos;
    }

    TempFolder m_folder;
    // Uses m_folder, which must therefore stay declared above it.
    std::string m_output = m_folder.path() / "output.raw";
};

TEST_P(SoundDeviceTest, IsHeardUnlessMutedOrTheAppIsPaused)
{
    constexpr std::size_t Moment = 32 * 1024;
    Application app = startWith("disk");
    AudioSource& source = sourceWith(GetParam());
    source.setLoop(true);
    source.setVolume(0);
    source.play();
    // No frame runs during these waits, so the sound must be mixed without the frame loop's help.
    EXPECT_FALSE(hearsSomethingWithin(Moment));
    source.setVolume(1);
    EXPECT_TRUE(hearsSomethingWithin(Moment));

    app.setPaused(true);
    hearsSomethingWithin(Moment); // What was already mixed drains away.
    EXPECT_FALSE(hearsSomethingWithin(Moment));
    app.setPaused(false);
    EXPECT_TRUE(hearsSomethingWithin(Moment));
}

TEST_P(SoundDeviceTest, PlaysOnInSilenceWhenThereIsNoDevice)
{
    Application app = startWith("no-such-driver");
    AudioSource& source = sourceWith(GetParam());
    source.play();
    app.runFrame(0.05f);
    // The missing device may only cost the sound and a log line; the source still counts as
    // playing after a frame.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(logged("No sound device"));
}

// The test names use just the last part of the path, such as "SeSeaWave", because GoogleTest
// allows no slash in them.
INSTANTIATE_TEST_SUITE_P(DecodedAndStreamed, SoundDeviceTest, testing::Values("Sound/Se/SeSeaWave", Music),
                         [](const auto& info) { return std::filesystem::path(info.param).filename().string(); });

} // namespace
} // namespace engine

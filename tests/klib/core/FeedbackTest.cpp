/*
 * Checks sound, vibration and the resource cache through small subclasses that supply the paths or
 * the switch the managers ask for. The jukebox fixture spawns one music source and two effect
 * sources, and its tests reach the same component through Jukebox::instance(). Results are read
 * from the audio sources, the log and the managers' own queries.
 */
#include "engine/core/Assets.h"
#include "klib/core/feedback/SoundManager.h"
#include "klib/core/feedback/VibrationManager.h"
#include "klib/core/resource/ResourceManager.h"
#include "klib/ui/base/UIPanel.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;

namespace {

struct Jukebox : SoundManager<Jukebox> {
    std::string getResPath(int soundId) const override
    {
        // The id is the index into this list, and at() throws beyond 4. Id 4 has a path without a
        // clip, for the failure test.
        return std::array{"", "Sound/Bgm/BgmCartoon", "Sound/Se/SeSeaWave", "Sound/Se/SeSonar", "Nowhere"}.at(soundId);
    }
    bool isLoop(int) const override { return true; }
};

struct Buzzer : VibrationManager<Buzzer> {
    bool isEnable() const override { return isOn; }

    bool isOn = true;
};

class Resources : public ResourceManager<Resources> {};

class JukeboxTest : public KLibTest {
protected:
    JukeboxTest()
    {
        // The component must be registered first, since the template below refers to it by this
        // name.
        registerComponent<Jukebox>("TestJukebox");
        m_music = spawn(R"({"TestJukebox": {"bgm": ".", "effects": ["A", "B"]}, "AudioSource": {"volume": 0.5},
            "children": {"A": {"AudioSource": {}}, "B": {"AudioSource": {}}}})")
                      ->get<AudioSource>();
    }

    Ref<AudioSource> m_music;
};

TEST_F(JukeboxTest, MusicRunsOnAndGetsItsVolumeBackAfterTwoPauses)
{
    Jukebox& sound = Jukebox::instance();
    sound.playBgm(1);
    runSeconds(0.5f);
    // Asking for the music that is already playing must not start it again, so the position stays
    // above 0.
    sound.playBgm(1);
    EXPECT_GT(m_music->positionInSamples(), 0);
    sound.setPauseBgm(true);
    // A second pause must not save the muted volume of 0 as the one to return to.
    sound.setPauseBgm(true);
    EXPECT_EQ(m_music->volume(), 0);
    sound.setPauseBgm(false);
    EXPECT_EQ(m_music->volume(), 0.5f);
    sound.Dispose();
    EXPECT_FALSE(m_music->isPlaying());
    EXPECT_EQ(sound.playBgmId(), 0);
}

TEST_F(JukeboxTest, LoopsKeepTheirSourcesThroughAPause)
{
    Jukebox& sound = Jukebox::instance();
    sound.playLoop(2);
    // A loop that is already playing takes no second source, and neither does the clip that fails
    // to load. Loop 3 therefore gets the last of the two, and the one-shot after it finds none
    // free.
    sound.playLoop(2);
    EXPECT_EQ(sound.getPlayingEffectNames(), "SeSeaWave,");
    sound.playOneShot(4);
    EXPECT_TRUE(takeError("Failed load audio clip Nowhere"));
    sound.playLoop(3);
    sound.playOneShot(3);
    EXPECT_TRUE(logged("Effect sound is all plyaing!"));

    sound.setPauseEffect(true);
    // A paused loop does not count as playing but keeps its source, so it goes on after the pause.
    EXPECT_FALSE(sound.isPlayingLoop(3));
    sound.setPauseEffect(false);
    sound.stopLoop(2);
    EXPECT_EQ(sound.getPlayingEffectNames(), "SeSonar");
}

TEST_F(KLibTest, VibrationFollowsThePlatformAndTheSwitch)
{
    Buzzer& buzzer = Buzzer::instance();
    buzzer.initialize(Buzzer::ePlatform::Other);
    buzzer.vibrate(Buzzer::eIntensity::High);
    EXPECT_FALSE(logged("Vibrate"));
    buzzer.initialize(Buzzer::ePlatform::Ios);
    buzzer.vibrate(Buzzer::eIntensity::High);
    EXPECT_TRUE(logged("Vibrate"));
    EXPECT_FALSE(logged("150"));
    buzzer.initialize(Buzzer::ePlatform::Android);
    buzzer.vibrate(Buzzer::eIntensity::Mid);
    EXPECT_TRUE(logged("Vibrate 80 ms"));
    // The switch is asked on each vibrate, so no new initialize is needed.
    buzzer.isOn = false;
    buzzer.vibrate(Buzzer::eIntensity::Low);
    EXPECT_FALSE(logged("Vibrate 20 ms"));
}

TEST_F(KLibTest, ResourcesAreCachedOnlyOnceFound)
{
    Resources& resources = Resources::instance();
    // The failed lookup must not be remembered, or the template defined next would never be found.
    EXPECT_FALSE(resources.instantate<UIPanel>("Test/Panel"));
    EXPECT_TRUE(takeError("Failed loadObject(), Test/Panel is not found"));

    Template::define("Test/Panel", R"({"UIPanel": {}})");
    int made = 0;
    const auto make = [&] {
        resources.instantateAsync<UIPanel>("Test/Panel", [&](auto panel) { made += bool(panel); });
    };
    // Both requests are made before the path is cached; each still gets its own answer once a
    // frame runs.
    make();
    make();
    EXPECT_EQ(made, 0);
    runFrames();
    EXPECT_EQ(made, 2);
    make();
    EXPECT_EQ(made, 3) << "a cached path answers at once";
    EXPECT_FALSE(resources.load<AudioClip>("Test/Panel"));

    // One by three pixels with four bytes each make the 12 bytes.
    Assets::define("Test/loose", ".png", Picture{1, 3, std::vector<std::uint8_t>(12, 255)}.encodePng());
    EXPECT_EQ(resources.getSprite("Test/loose").size(), Vec2(1, 3));
    // Just the last part of the path counts when the sprite is found by name.
    EXPECT_EQ(resources.getSprite("Any/Folder/ui_white").name(), "ui_white");
}

} // namespace

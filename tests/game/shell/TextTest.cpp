/*
 * Checks how the game turns its string table, numbers, device locale and time spans into the text
 * a player reads. The table tests write a small JSON table, encrypt it as an asset and let
 * LocalManager load it, after which texts are looked up by id and language. The countdown test
 * needs no engine and only compares formatted strings. The gold test starts a whole user and
 * watches a label count towards the balance.
 */
#include "engine/core/Assets.h"
#include "engine/system/Files.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/settings/DebugSettings.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/text/LanguageHelper.h"
#include "game/shell/text/LocalManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextCounter.h"
#include "klib/core/data/AES.h"
#include "tests/game/support/UserTest.h"

namespace {

class StringTableTest : public EngineTest {
protected:
    static void load(const std::string& json)
    {
        // The asset has to be defined before initialize, which reads the table from it.
        Assets::define("Table/StringTable", ".txt",
                       KLib::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey()));
        LocalManager::instance().initialize();
    }
};

TEST_F(StringTableTest, LanguagesGoByPositionAndReachLabels)
{
    GameSettings::instance().app().language = eLanguage::Jp;
    // Keys are out of order and meaningless on purpose: the first value is taken as Kr, the second
    // as En and the third as Jp, wherever id stands. The null turns into an empty text and the
    // number 12 into "12". The row with id 0 is reported as an error, yet row 7 still loads.
    load(R"([{"z": null, "y": 12, "x": "{0}を釣った", "id": 7}, {"id": 0, "Kr": "lost"}])");

    EXPECT_TRUE(takeError("LocalManager load failed : id : 0"));
    EXPECT_EQ(LocalManager::instance().getText(7, eLanguage::Kr), "");
    EXPECT_EQ(LocalManager::instance().getText(7, eLanguage::En), "12");
    EXPECT_EQ(StringHelper::get(7, "鯛"), "鯛を釣った");
    // A label given only an id shows the raw text, placeholder included, as nothing is put in for
    // {0}.
    EXPECT_EQ(spawn(R"({"Label": {"textId": 7}})")->get<Label>()->text(), "{0}を釣った");
    EXPECT_EQ(TextSettings::current().language, "ja");
    // Row 7 has three texts, so a language beyond them throws instead of giving an empty text, and
    // so does an unknown id.
    EXPECT_THROW(LocalManager::instance().getText(7, eLanguage::Fr), std::out_of_range);
    EXPECT_THROW(StringHelper::get(8), std::out_of_range);
}

TEST_F(StringTableTest, ANumberPutIntoATextKeepsItsUnitOnItsLine)
{
    load(R"([{"id": 7, "x": "на {0} сек.", "y": "{0} ~ {1} gold"}])");
    // The language is switched after the load, so it has to be looked up at each get.
    GameSettings::instance().app().language = eLanguage::Kr;
    EXPECT_EQ(StringHelper::get(7, 4), "на 4\u00A0сек.");
    GameSettings::instance().app().language = eLanguage::En;
    EXPECT_EQ(StringHelper::get(7, "1,500", 2), "1,500 ~ 2\u00A0gold");

    // A closing tag between number and unit is skipped, and a percent sign counts as a unit. A
    // number followed by another number, an opening tag or a lone full stop keeps its plain space,
    // so in "ver 2 4 won't" only the 4 is joined.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF4A4A>20</color> gold", "<color=#FF4A4A>20</color>\u00A0gold"},
        {"10–20 зол. and 5 %", "10–20\u00A0зол. and 5\u00A0%"},
        {"ver 2 4 won't", "ver 2 4\u00A0won't"},
        {"level 30", "level 30"},
        {"30 <b>x</b> 4 .", "30 <b>x</b> 4 ."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringHelper::joinNumbersToUnits(text), expected) << text;
}

TEST_F(StringTableTest, ABrokenTableStopsTheLoad)
{
    // A repeated id, a fractional id and JSON that breaks off each end in a FieldError.
    for (const char* json : {R"([{"id": 1}, {"id": 1}])", R"([{"id": 2.5}])", "[{"})
        EXPECT_THROW(load(json), FieldError) << json;
}

TEST_F(StringTableTest, TheDeviceLocalePicksTheLanguage)
{
    using enum eLanguage;
    // The variable belongs to the whole process, so it is put back at the end for the tests that
    // follow.
    const std::string original = environmentVariable("LC_ALL");
    // "qaa" is kept for local use and names no language, so no language that the game adds can take its place.
    const std::pair<const char*, eLanguage> cases[] = {
        {"ko_KR.UTF-8", Kr}, {"zh_CN", Cn}, {"zh_TW", Tw}, {"zh", En},     {"nl_BE", Ni},
        {"hi_IN", Hi},       {"ms_MY", My}, {"fr_FR", Fr}, {"qaa_QQ", En}, {"C", En},
    };
    for (const auto& [locale, language] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(LanguageHelper::getDeviceLanguage(), language) << locale;
    }
    setenv("LC_ALL", original.c_str(), 1);
}

TEST_F(StringTableTest, ErrorsAreLoggedOutsideDebugMode)
{
    DebugSettings::instance().initialize();
    Console::trace("chatter");
    Console::error("trouble");
    EXPECT_FALSE(logged("chatter"));
    EXPECT_TRUE(takeError("trouble"));
}

TEST(CountdownText, KeepsItsFirstFieldWhole)
{
    // The largest field is not wrapped: 75 minutes stay "75:00" and 26 hours stay 26. Fractions
    // are cut, so 0.5 s reads "0:00", and an infinite span reads as zero. Days appear from 24
    // hours on: 53 hours are 2 days and 5 hours.
    const std::pair<std::string, const char*> cases[] = {
        {TimeHelper::timeSpan_MMSS(TimeSpan::fromSeconds(185)), "3:05"},
        {TimeHelper::timeSpan_MMSS(TimeSpan::fromMinutes(75)), "75:00"},
        {TimeHelper::timeSpan_MMSS(0.5f), "0:00"},
        {TimeHelper::timeSpan_MMSS_00(65), "01:05"},
        {TimeHelper::timeSpan_HHMM(59.9f), "0:00"},
        {TimeHelper::timeSpan_HHMMSS(26 * 3600 + 189.f), "26:03:09"},
        {TimeHelper::timeSpan_HHMMSS(INFINITY), "0:00:00"},
        {TimeHelper::timeSpan_DDHH(TimeSpan::fromHours(23)), "23 H"},
        {TimeHelper::timeSpan_DDHH(TimeSpan::fromHours(24)), "1 D 0 H"},
        {TimeHelper::timeSpan_DDHH(TimeSpan::fromHours(53)), "2 D 5 H"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

using GoldLabelTest = UserTest;

TEST_F(GoldLabelTest, CountsToTheExactAmountWhileTimeStandsStill)
{
    UserCurrency& wallet = user().userCurrency();
    // Adding the difference gives a balance of exactly 1,000, whatever a new user starts with.
    wallet.increaseGold(1000 - wallet.gold());
    const Ref<Label> label = spawn(R"({"Label": {}, "GoldTextCounterListener": {}})")->get<Label>();
    EXPECT_EQ(label->text(), "1,000");
    Time::setScale(0);
    runFrames();

    wallet.increaseGold(1000);
    // No frame has run since the increase, so the first step of the count, 33 of the 1,000 added,
    // is shown at once.
    EXPECT_EQ(label->text(), "1,033");
    wallet.increaseGold(123'454'789);
    // An increase of nothing in the middle of a count must not disturb it; the target stays 2,000
    // + 123,454,789 = 123,456,789.
    wallet.increaseGold(0);
    runSeconds(0.55f);
    EXPECT_EQ(label->text(), "123,456,789");
    // The sum would overflow 64 bits, so the balance stops at the largest value, and the label has
    // to show all of its digits exactly.
    wallet.increaseGold(std::numeric_limits<std::int64_t>::max());
    runSeconds(0.55f);
    EXPECT_EQ(label->text(), "9,223,372,036,854,775,807");
}

} // namespace

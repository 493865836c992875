/*
 * Checks how text is parsed, shaped, wrapped and fitted to its box, from rich text tags to scripts
 * without spaces. Some tests call the parser or the shaper directly; others change the one label
 * of the fixture, 200x40, whose font may shrink from 30 to 14. The language and the text table
 * come from `TextSettings::current()`, and the language has to be set before the text is shaped.
 */
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Shaper.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    TextTest() { build(R"("Text": {"Widget": {"size": [200, 40]}, "Label": {"size": 30, "minSize": 14}})"); }

    // Hands back the same label at each call, so a later call also changes what an earlier result
    // refers to.
    Label& label(std::string text)
    {
        Label& label = get<Label>("Text");
        label.setText(std::move(text));
        return label;
    }
};

TEST(RichText, OnlyWellFormedTagsAreTags)
{
    // What is not a tag stays as it was typed: a colour given by name, a size such as 1e9 or 3x, a
    // lone bracket, an entity. Closing tags may cross, as in the first case.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b<b>c</color></b><size=30>d", "abcd"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"<size=1e9><size=3x><size=>&amp;<", "<size=1e9><size=3x><size=>&amp;<"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(RichText::parse(text).plain, plain);
}

TEST_F(TextTest, TagsColourAndSizeTheirGlyphs)
{
    const auto shaped = shapeText("a<color=#ff0000><color=#0000ff>b</color>c</color><size=48>d</size>", {}, {0, 0});
    ASSERT_EQ(shaped->glyphs.size(), 4u);
    EXPECT_EQ(shaped->glyphs[0].color, std::nullopt);
    // Colours nest: b has the inner one and c falls back to the outer.
    EXPECT_EQ(shaped->glyphs[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(shaped->glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_FLOAT_EQ(shaped->glyphs[3].size, 48);
    // The largest glyph sets the height of the line, here 1.25 * 48.
    EXPECT_FLOAT_EQ(shaped->size.y, 60);
}

TEST_F(TextTest, ShrinksAsFarAsNeededAndOwnsUpWhenThatIsNotEnough)
{
    EXPECT_EQ(label("Sell").shownFontSize(), 30);

    Label& word = label("Angelausrüstung");
    // The preferred width is that at the full size of 30, whatever size is shown. A width of 240
    // would give floor(6000 / 240) = 25.
    EXPECT_EQ(word.shownFontSize(), std::floor(30 * 200 / word.preferredWidth())) << "a word is not broken";
    EXPECT_FALSE(word.isCutOff());

    // Neither of these has spaces to break at.
    for (const char* text : {"水槽がいっぱいです。魚を売ってください。", "ตู้ปลาเต็มแล้วกรุณาขายปลาก่อนที่จะเพิ่มตัวใหม่"}) {
        EXPECT_FALSE(label(text).isCutOff()) << text;
        // At 1.25 times the font size a line is 37.5 high, so more than 70 means that the text was
        // wrapped.
        EXPECT_GT(label(text).preferredHeight(), 70) << text;
    }

    // Two hundred letters in 200 units would have one unit each, which even size 14 cannot give.
    EXPECT_TRUE(label(std::string(200, 'w')).isCutOff());
    EXPECT_EQ(get<Label>("Text").shownFontSize(), 14);
}

TEST_F(TextTest, CentredLinesAreEvenedOutAndKoreanWordsStayWhole)
{
    // A box of 0 sets no limit and gives the natural width; otherwise the result is the width of
    // the widest line.
    const auto widthOf = [](const char* text, float box = 0, TextStyle style = {}) {
        return shapeText(text, style, {box, 0})->size.x;
    };
    const float roomForThree = widthOf("cod cod cod") + 5;
    // Filling the first line would give three words and one. Centred text is split two and two
    // instead, while text aligned to the left keeps three and one.
    EXPECT_NEAR(widthOf("cod cod cod cod", roomForThree), widthOf("cod cod"), 1);
    EXPECT_NEAR(widthOf("cod cod cod cod", roomForThree, {.align = {0, 1}}), widthOf("cod cod cod"), 1);

    TextSettings::current().language = "ko";
    // The box has room for all but the last syllable of the second word, which must move to the
    // next line whole.
    EXPECT_NEAR(widthOf("물고기 수족관", widthOf("물고기 수족") + 5, {.align = {0, 1}}), widthOf("물고기"), 1);
    // A path among Korean words breaks as it would elsewhere.
    const char* path = "저장: /home/angler/.local/share/lurewick/cloud/LurewickData_001.save";
    float box = 0;
    // The box is as wide as the widest part, so the path fits if it may be broken after these
    // slashes.
    for (const char* part : {"저장: /home/angler/.local/", "share/lurewick/cloud/", "LurewickData_001.save"})
        box = std::max(box, widthOf(part) + 5);
    EXPECT_LE(widthOf(path, box), box);
}

TEST_F(TextTest, EveryScriptHasGlyphs)
{
    for (const char* text :
         {"낚시", "釣りゲーム", "钓鱼", "釣魚", "Câu cá được", "ตกปลา", "Рыбалка", "मछली पकड़ना", "Işığı", "★ ×\n…"})
        EXPECT_FALSE(label(text).hasMissingGlyphs()) << text;
    EXPECT_TRUE(label("\U000EFFFD").hasMissingGlyphs());
    // The space after \xfe ends the escape, which would otherwise take in the b of "bytes" as a
    // hex digit.
    EXPECT_GT(label("bad \xff\xfe bytes").preferredWidth(), 0);
}

TEST_F(TextTest, HanCharactersTakeTheFormOfTheLanguage)
{
    std::set<unsigned> forms;
    for (const char* language : {"ja", "zh-cn", "zh-tw"}) {
        TextSettings::current().language = language;
        forms.insert(shapeText("骨", {}, {0, 0})->glyphs.at(0).index);
    }
    // A set drops duplicates, so 3 means that no two languages share a glyph.
    EXPECT_EQ(forms.size(), 3u);
}

TEST_F(TextTest, AnIdIsLookedUpOnceTheTableIsThereAndGivesWayToCode)
{
    Label& text = label("");
    text.setTextId(7);
    EXPECT_EQ(text.text(), "#7");
    TextSettings::current().lookUp = [](int id) { return "Text " + std::to_string(id); };
    // The id is resolved when the text is read, so a table that arrives later needs no second
    // `setTextId`.
    EXPECT_EQ(text.text(), "Text 7");

    const int& changes = count(text.layoutChanged);
    text.setText("Mine");
    text.setText("Mine");
    EXPECT_EQ(text.text(), "Mine");
    EXPECT_EQ(changes, 1);
}

} // namespace

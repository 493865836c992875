/*
 * Tours the game in one language and checks that the labels can be read: whole, with all glyphs,
 * large enough, clear of their button's sides and without stray spaces or English decimals.
 * Wherever a label shows a text of some family, the rest of that family is tried in it too, so
 * that texts the tour never brings up are measured in the place where they would stand. The
 * language is set before a restart, and the families are looked up after it. Faults gather in a
 * set and are reported at the end, so one run shows them all.
 */
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Shaper.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/NumberText.h"
#include "game/shell/text/StringHelper.h"
#include "tests/play/PlayTest.h"
#include "tools/drive/Tour.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

#include <sqlite3.h>

namespace {

/// In canvas units. A label would shrink further before it gave up, but nobody could read it on a phone.
constexpr float SmallestLegibleSize = 18;
/// In canvas units: what a caption leaves between itself and each side of its button.
constexpr float ButtonMargin = 3;

/// Texts of which any can stand where one of them does.
using Family = std::set<std::string>;

// Looks the texts up in the language in force at the call, so it must run after the restart in
// SetUp. Ids with the same translation merge into one entry.
Family textsOf(std::initializer_list<KLib::IntKey> ids)
{
    Family texts;
    for (const KLib::IntKey id : ids)
        texts.insert(StringHelper::get(id));
    return texts;
}

// A family is recognised by exact text: one member seen in a label is enough to have all of them
// tried there. That is why texts with arguments are filled in with sample values; the tour need
// not show those very values.
std::map<std::string, Family> listFamilies()
{
    using enum eString;
    std::map<std::string, Family> families = {
        {"toasts",
         textsOf({FishnetFull,       FishnetEmpty,    AquariumFull,     AquariumEmpty,        NoMoreSell,
                  MsgFishnetHasFish, MsgSaveSuccess,  MsgSaveFailed,    MsgLoadSuccess,       MsgLoadFailed,
                  MsgNoSaveData,     MsgNotLoginGPGS, LoginFailed,      MsgNotConnectNetWork, MsgAdsNoStop,
                  MsgAdsLoading,     MsgChangedQuest, MsgQuestComplete, MsgCloseEventMap,     MsgNoUseBaitDeco,
                  MsgSaveGarllery,   MsgConfirmMax,   ReserveComplete})},
        {"toasts with a picture", textsOf({MsgGetLoginBonus})},
        {"toasts with an item", textsOf({ChangeEquipped})},
        {"questions", textsOf({MsgAskSave, MsgAskQuit, MsgAskLoadRestore, MsgSaveRestoredFromBackup, MsgSavePartlyRead,
                               MsgSaveLostNewGame, MsgSaveRestoredWhenMissing, MsgSavePartlyReadCopyDamaged,
                               MsgSaveLostCopyDamaged})},
        {"save problems", textsOf({MsgCannotSaveDiskFull, MsgCannotSave, MsgSavingWorksAgain})},
        {"warnings", textsOf({MsgSummon, MsgSkipTutorial, MsgSummonCancle})},
        {"tips", textsOf({4124, 4125, 4126, 4127, 4128, TipRod, TipReel, TipFishLine})},
        {"limits", textsOf({NoMoreMove, NoMoreBoatMove})},
        {"shouts", textsOf({ChestFull, Success, MsgRunAway})},
    };
    families["questions"].insert(StringHelper::get(MsgAskLoad, "2030-12-28 20:48:00"));
    families["questions"].insert(StringHelper::get(MsgAskSaveToEmptyCloud));
    families["questions"].insert(
        StringHelper::get(MsgShareNoProgram, "/home/angler/.local/share/lurewick/Screenshot_Lurewick.png"));
    families["questions"].insert(StringHelper::get(
        MsgCloudSaveDamaged, "/home/angler/.local/share/lurewick/cloud/LurewickData_001.save.damaged-12"));
    // The notice of a damaged save names the parts of the game that it had to take from the backup or start over, and
    // that of a cloud load those that it kept: at most all of them, and some of each kind after a start that took the
    // whole file from the backup.
    std::string parts;
    // The first part gets no separator, so three parts read "A, B, C".
    for (const eString part : {SavedGold, SavedBoatsAndCrew, SavedTackle, SavedHold, SavedAquarium, SavedFishBook,
                               SavedSeas, SavedQuestsAndRewards, SavedInfo, SavedTutorial})
        parts += (parts.empty() ? "" : ", ") + StringHelper::get(part);
    const std::string someParts = StringHelper::get(SavedBoatsAndCrew) + ", " + StringHelper::get(SavedHold);
    families["questions"].insert(
        {StringHelper::get(MsgRecordsFromBackup, parts), StringHelper::get(MsgRecordsReset, parts),
         StringHelper::get(MsgCloudRecordsKept, parts),
         StringHelper::get(MsgSaveRestoredWhenMissing) + "\n\n" + StringHelper::get(MsgRecordsReset, someParts),
         StringHelper::get(MsgRecordsFromBackup, someParts) + "\n\n" +
             StringHelper::get(MsgRecordsReset, StringHelper::get(SavedAquarium))});
    // And what a later version took out of the save, every kind at once, after telling that a newer one wrote it.
    std::string stale;
    for (const eString line : {StaleHoldFish, StaleAquariumFish, StaleBookFish, StaleBoats, StaleCrew, StaleSeas,
                               StaleChests, StaleQuests, StaleItems, StaleTackle, StaleProgress})
        stale += (stale.empty() ? "" : ", ") + StringHelper::get(line, 1'234);
    families["questions"].insert(StringHelper::get(MsgSavedByNewerVersion) + "\n\n" +
                                 StringHelper::get(MsgStaleTakenOut, stale));
    families["shouts"].insert({StringHelper::get(NeedBiggerBait, "★★★★"), StringHelper::get(NeedMoreRodLevel, 30)});

    // The families named from here on come into being with their first insert. Each fish's name is
    // also set into the sentences that quote it, so the longest name is tried in each of them.
    for (const FishRow* fish : tableOf<FishTable>().rows()) {
        const std::string& name = StringHelper::get(fish->nameId);
        families["fish"].insert(name);
        families["fish descriptions"].insert(StringHelper::get(fish->descId));
        families["bait tips"].insert(StringHelper::get(UseBaitToCaughtFish, name));
        families["toasts"].insert(StringHelper::get(MsgSummonConditionDone, name));
    }
    for (const BossQuestRow* boss : tableOf<BossQuestTable>().rows()) {
        const std::string& name = StringHelper::get(rowOf<FishRow>(boss->fishId).nameId);
        // This holds the colour markup as well, because families are compared with the raw text of
        // a label and not with its plain text.
        families["bosses"].insert(StringHelper::get(rowOf<MapRow>(boss->mapId).mapNameId) + " " +
                                  StringHelper::getRichText(boss->nameColor, name));
    }
    for (const OptionItemRow* item : tableOf<OptionItemTable>().rows()) {
        const std::string& name = StringHelper::get(item->nameId);
        families["items"].insert(name);
        families["toasts"].insert(StringHelper::get(MsgEquip, name));
        families["toasts with an item"].insert(StringHelper::get(MsgAcquire, name));
    }
    // Serves both tables below, as it needs just the fields of GroundRow. The key is the name of
    // the fish that opens the ground.
    const auto addGround = [&](const GroundRow* ground) {
        const std::string& name = StringHelper::get(ground->mapNameId);
        const std::string& key = StringHelper::get(rowOf<FishRow>(ground->openConditionFishId).nameId);
        const std::string question = StringHelper::get(MsgAskMoveMap, name);
        families["grounds"].insert(name);
        families["conditions"].insert(StringHelper::get(OpenMapCondition, key, name));
        families["questions"].insert(question);
        families["warnings"].insert(StringHelper::get(MsgSummonCancle) + "\n" + question);
        families["toasts"].insert(StringHelper::get(MsgEntryNewMap, name));
        families["toasts with a picture"].insert(StringHelper::get(MsgAcquiredNewMap, name));
    };
    std::ranges::for_each(tableOf<MapTable>().rows(), addGround);
    std::ranges::for_each(tableOf<EventMapTable>().rows(), addGround);
    return families;
}

// Names run from the root down, as in "Root/Window/Title". Siblings of the same name share a path,
// so to the sets keyed by it they are one label.
std::string pathOf(const Object& object)
{
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

// A canvas nested in another is left out, since the search from its root canvas reaches its labels
// already; listing it too would visit them twice.
std::vector<Ref<Canvas>> rootCanvases()
{
    std::vector<Ref<Canvas>> canvases;
    for (const auto& root : Stage::current().roots())
        for (const Ref<Canvas>& canvas : root->getAllInChildren<Canvas>())
            if (canvas->object().isActive() && Canvas::rootOf(canvas->object()) == canvas)
                canvases.push_back(canvas);
    return canvases;
}

/// The rectangle, in world units, of the face of the button that the label is a caption of, and the world units of a
/// canvas unit there.
std::optional<std::pair<Rect, float>> buttonFaceOf(const Label& label)
{
    // The nearest button above decides. If it has no image there is no face to measure against,
    // and the search does not go on to a button further up.
    for (Ref<Object> above = label.object().parent(); above; above = above->parent()) {
        if (!above->get<Button>())
            continue;
        if (!above->get<Image>())
            return std::nullopt;
        const Ref<Widget> face = above->get<Widget>();
        const Rect own = face->rect();
        const Rect world = face->worldRect();
        // A face 200 canvas units wide that covers 2 world units gives 0.01, which makes the
        // margin of 3 units 0.03 in the world.
        return std::pair(world, world.width / own.width);
    }
    return std::nullopt;
}

// Switches on the object and then its ancestors, one per call, until the object is active in the
// scene; then the action runs, and the returning calls put each flag back. The climb ends below
// the root canvas at the latest, because rootCanvases lists active ones only.
void whileShown(Object& object, const Action& action)
{
    if (object.isActive())
        return action();
    // The object's own flag can be on while a parent hides it, so the old value is restored rather
    // than false.
    const bool wasActive = object.isActiveSelf();
    object.setActive(true);
    whileShown(*object.parent(), action);
    object.setActive(wasActive);
}

class LanguageTest : public PlayTest, public testing::WithParamInterface<eLanguage> {
protected:
    void SetUp() override
    {
        // Has to come before the restart, which brings the game up in the new language.
        gallery::setDeviceLanguage(GetParam());
        game().restart();
    }

    /// Also those that are scrolled out of sight, or wait for another state of their screen.
    void checkLabels()
    {
        // Built at the first stop of the tour and kept, since the language stays the same for the
        // whole test.
        if (m_families.empty())
            m_families = listFamilies();
        // The key in m_seen joins path and text, so a label is checked again when a later stop
        // shows another text in it, but not when nothing has changed.
        for (const Ref<Canvas>& canvas : rootCanvases())
            for (const Ref<Label>& label : canvas->object().getAllInChildren<Label>())
                if (label && !label->text().empty() && m_seen.insert(pathOf(label->object()) + label->text()).second)
                    whileShown(label->object(), [&] { checkWithKin(*label); });
    }

    void checkWithKin(Label& label)
    {
        // The label may have been switched on a moment ago, and its size and cut-off are worth
        // measuring only after a layout.
        layOutUi();
        check(label);
        // A family is tried once per label path, however often the label's text changes within it.
        // The entry in m_tried is made only after a match, and the test's last check of the
        // families relies on that.
        for (const auto& [name, family] : m_families)
            if (family.contains(label.text()) && m_tried[name].insert(pathOf(label.object())).second)
                tryAll(label, family);
    }

    void tryAll(Label& label, const Family& family)
    {
        const std::string own = label.text();
        for (const std::string& text : family) {
            label.setText(text);
            layOutUi();
            check(label);
        }
        // The caller goes on to compare this label's text with the remaining families, and the
        // tour goes on with the screen, so the original must be back and laid out.
        label.setText(own);
        layOutUi();
    }

    void check(const Label& label)
    {
        // A label designed at 30 is tiny below 18, while one designed at 14 is tiny only once it
        // has shrunk below 14.
        const bool isTiny = label.shownFontSize() < std::min(SmallestLegibleSize, label.fontSize());
        // One message per label and text: being cut off is named before missing glyphs, and those
        // before the size.
        if (label.isCutOff() || label.hasMissingGlyphs() || isTiny)
            m_faults.insert(format("{0}: \"{1}\" {2} at size {3}", pathOf(label.object()), label.plainText(),
                                   label.isCutOff()           ? "is cut off"
                                   : label.hasMissingGlyphs() ? "lacks glyphs"
                                                              : "is tiny",
                                   label.shownFontSize()));
        if (const auto face = buttonFaceOf(label)) {
            const auto& [button, scale] = *face;
            // Brought into world units to match the face; only the left and right sides are
            // compared.
            const Rect drawn = label.object().toWorld().bounds(label.drawnRect());
            if (drawn.x < button.x + ButtonMargin * scale || drawn.max().x > button.max().x - ButtonMargin * scale)
                m_faults.insert(
                    format("{0}: \"{1}\" reaches the sides of its button", pathOf(label.object()), label.plainText()));
        }
        const std::string text = label.plainText();
        if (text.find("  ") != text.npos)
            m_faults.insert(format("{0}: \"{1}\" has a double space", pathOf(label.object()), text));
        // Where "." neither groups nor marks decimals, a number with one is written in English; so is a price, which
        // the store writes in the player's language. A version has two points.
        const bool pointIsForeign =
            NumberText::decimal(0.5f, GetParam()) != "0.5" && NumberText::groupSeparator(GetParam()) != ".";
        // "1.5" matches, also inside a sentence. "1.2.3" does not: "1.2" is followed by a point
        // and "2.3" is preceded by one, and the pattern allows neither.
        if (pointIsForeign && std::regex_search(text, std::regex(R"((^|[^\d.])\d+\.\d+($|[^\d.]))")))
            m_faults.insert(format("{0}: \"{1}\" has an English decimal point", pathOf(label.object()), text));
    }

    std::map<std::string, Family> m_families;
    /// The labels in which each family has been tried.
    std::map<std::string, std::set<std::string>> m_tried;
    // As a set, m_faults reports a fault once even if several families lead to the same text in
    // the same label.
    std::set<std::string> m_seen, m_faults;
};

TEST_P(LanguageTest, EveryTextCanBeRead)
{
    gallery::tour(game(), [this](const std::string&) { checkLabels(); });
    // Without this, a language that did not take effect would pass as checked.
    ASSERT_EQ(LanguageHelper::appLanguage(), GetParam());
    // The strip that tells while the game cannot be saved, here because another program holds the save.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir() / "preferences.sqlite").c_str(), &holder), SQLITE_OK);
    // An exclusive transaction takes the lock at once and keeps it until the COMMIT below, so the
    // game's own writes fail meanwhile.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Gives the game something to save, which then runs into the lock.
    User::instance().userCurrency().increaseGold(1);
    await("the strip", [&] { return shows(StringHelper::get(eString::MsgCannotSave)); });
    checkLabels();
    // The lock has to go before the wait below, since the game reports that saving works again
    // only after a save succeeds.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    await("the save", [&] { return shows(StringHelper::get(eString::MsgSavingWorksAgain)); });
    game().takeErrors();

    for (const std::string& fault : m_faults)
        ADD_FAILURE() << fault;
    // A family that no label showed was never tried, so its texts went unmeasured; this keeps such
    // a gap from passing unnoticed.
    for (const auto& [name, family] : m_families)
        EXPECT_TRUE(m_tried.contains(name)) << "No label showed one of the " << name;
    // The English file supplies just the ids, and the texts are looked up in the language under
    // test. This covers the glyphs of texts that belong to no family and came up nowhere on the
    // tour.
    const Json english = Json::parse(std::ifstream(LUREWICK_CONTENT_DIR "/Strings/En.json"));
    for (const auto& entry : english.items()) {
        const std::string& text = StringHelper::get(std::stoi(entry.key()));
        EXPECT_FALSE(shapeText(text, {}, Vec2(0))->lacksGlyphs) << text;
    }
}

std::vector<eLanguage> allLanguages()
{
    std::vector<eLanguage> languages;
    // Relies on the values of eLanguage running from 0 without gaps.
    for (int i = 0; i < LanguageHelper::LanguageCount; ++i)
        languages.push_back(eLanguage(i));
    return languages;
}

// Names each case after its language instead of its index; GoogleTest needs these names to be
// unique within a suite.
constexpr auto nameOfCase = [](const auto& test) { return nameOf(test.param); };
// Russian has the widest words.
INSTANTIATE_TEST_SUITE_P(Sample, LanguageTest, testing::Values(eLanguage::En, eLanguage::Ru), nameOfCase);
// Covers the two sample languages again; the prefixes Sample and Long keep their cases apart.
INSTANTIATE_TEST_SUITE_P(Long, LanguageTest, testing::ValuesIn(allLanguages()), nameOfCase);

} // namespace

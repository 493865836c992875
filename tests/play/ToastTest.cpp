#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"
#include "game/data/tables/GearTables.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/window/UIToastWindow.h"
#include "tests/play/PlayTest.h"
#include "tools/drive/Gallery.h"

#include <set>

namespace {

using gallery::Exhibit;

std::string describe(const Rect& rect)
{
    return format("{0:.0f}, {1:.0f} to {2:.0f}, {3:.0f}", rect.x, rect.y, rect.max().x, rect.max().y);
}

/// A toast over each window of the game, on screens from 4:3 to 21:9, in a language of short words and one of long.
class ToastTest : public ScreenPlayTest {
protected:
    /// In pixels: the toast's panel, and each text of the window below it that a player can read.
    struct Sights {
        Rect panel;
        std::vector<std::pair<std::string, Rect>> words;
    };

    Sights sights(const UIToastWindow& toast, const Object& below)
    {
        layOutUi();
        Sights sights;
        const Ref<Object> panel = toast.object().find("Panel");
        for (const auto& [component, state] : flattenUi(true, [](Component& component) {
                 return dynamic_cast<Label*>(&component) || dynamic_cast<Image*>(&component);
             })) {
            const auto& graphic = static_cast<const Graphic&>(*component);
            const Rect rect = overlapOf(state.toScreen.bounds(graphic.drawnRect()), state.clip);
            if (&graphic.object() == panel.get())
                sights.panel = rect;
            const auto* label = dynamic_cast<const Label*>(&graphic);
            if (label && !label->text().empty() && label->color().a > 0 && hasArea(rect) &&
                label->object().isWithin(below))
                sights.words.emplace_back(label->plainText(), rect);
        }
        return sights;
    }
};

// A toast that tells what a press in a window did leaves the window's words in sight as they come back.
TEST_P(ToastTest, OverEveryWindowAToastCoversNoneOfItsWordsAndStaysOnTheScreen)
{
    gallery::prepareSave(game());
    // The longest of those that the shop's items bring.
    std::string text;
    for (const OptionItemRow* item : tableOf<OptionItemTable>().rows())
        if (std::string equip = StringHelper::get(eString::MsgEquip, StringHelper::get(item->nameId));
            equip.size() > text.size())
            text = std::move(equip);
    for (const Exhibit& exhibit : gallery::exhibits()) {
        SCOPED_TRACE(exhibit.name());
        gallery::open(game(), exhibit);
        const Ref<UIGameWindow> below = gameUI().getLastWindow<UIGameWindow>();
        ASSERT_TRUE(below);
        // A toast below another is on its way out.
        if (dynamic_cast<UIToastWindow*>(below.get())) {
            gallery::close(game(), exhibit);
            continue;
        }
        gameUI().openToastWindow(text, {}, 60);
        game().wait(0.5);
        const Ref<UIToastWindow> toast = gameUI().getLastWindow<UIToastWindow>();
        ASSERT_TRUE(toast);

        const auto [panel, words] = sights(*toast, below->object());
        ASSERT_TRUE(hasArea(panel));
        EXPECT_EQ(overlapOf(panel, Rect{0, 0, GetParam().size.x, GetParam().size.y}), panel)
            << "the toast, at " << describe(panel) << ", leaves the screen";
        std::set<std::string> covered;
        for (const auto& [what, rect] : words)
            if (hasArea(overlapOf(panel, rect)))
                covered.insert(format("\"{0}\" at {1}", what, describe(rect)));
        EXPECT_THAT(covered, testing::IsEmpty()) << "the toast, at " << describe(panel) << ", covers these";

        toast->onClose();
        game().wait(0.5);
        gallery::close(game(), exhibit);
        ASSERT_THAT(game().takeErrors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, ToastTest,
                         testing::ValuesIn(screensOf({eLanguage::En, eLanguage::De},
                                                     {Vec2(800, 600), Vec2(1280, 720), Vec2(2560, 1080)})),
                         screenName);

} // namespace

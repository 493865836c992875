/*
 * Opens each exhibit of the gallery, closes it by its own button and by the back key, and compares
 * HUD, blur and time scale with the state at rest. While a window is open, its blur and its rank
 * as a main window are held against the two lists here. At the end the windows seen are held
 * against the catalogue, so a window without an exhibit fails the test.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touch.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/camera/CameraController.h"
#include "tests/play/PlayTest.h"
#include "tools/drive/Gallery.h"

#include <set>

namespace {

using gallery::Exhibit;

/// What a window must give back when it leaves.
struct Backdrop {
    bool showsHud = false;
    bool isBlurred = false;
    float timeScale = 0;

    bool operator==(const Backdrop&) const = default;
    // GoogleTest finds this by its name and argument, and prints these words instead of raw bytes
    // when two backdrops differ.
    friend void PrintTo(const Backdrop& backdrop, std::ostream* out)
    {
        *out << "HUD " << backdrop.showsHud << ", blur " << backdrop.isBlurred << ", time " << backdrop.timeScale;
    }
};

/// What the catalogue of windows promises of each, written down apart from it: these blur the world behind them, and
/// the main ones take the place of the window below instead of dimming it. Every other window leaves the world in
/// sight. Whether the back key closes a window is its exhibit's `back`.
const std::set<std::string> Blurring = {
    "UIAquariumTipWindow", "UIBookWindow",       "UIBoxMenuWindow",      "UICarryWindow",
    "UIChestInfoWindow",   "UIChestOpenWindow",  "UIDailyReserveWindow", "UIMapWindow",
    "UIOptionWindow",      "UIScreenShotWindow", "UIShopWindow",
};
// Each of these stands in Blurring as well, so a new main window that blurs has to be entered in
// both lists.
const std::set<std::string> Main = {"UIBookWindow", "UIBoxMenuWindow", "UICarryWindow",
                                    "UIMapWindow",  "UIOptionWindow",  "UIShopWindow"};

class EveryWindowTest : public PlayTest {
protected:
    /// A hidden HUD still takes touches, so its opacity counts too.
    bool isInSight(const std::string& control)
    {
        for (const ReachableControl& reachable : reachableControls()) {
            if (reachable.name != control)
                continue;
            float alpha = 1;
            // Opacity multiplies up the parents: a group at 1 inside one at 0.5 gives 0.5. Only
            // exactly 1 counts as in sight, so a HUD still fading in is reported as hidden.
            for (Ref<Object> object = reachable.object; object; object = object->parent())
                if (const auto group = object->get<CanvasGroup>())
                    alpha *= group->alpha();
            return alpha == 1;
        }
        return false;
    }

    Backdrop backdrop()
    {
        const GameState state = game().state();
        const auto camera = Camera::main()->object().getInParents<CameraController>();
        // The shop's button stands for the whole HUD.
        return {isInSight("ShopButton"), camera->isBlurred(), state.timeScale};
    }

    void pressBack(const Exhibit& exhibit)
    {
        game().back();
        game().wait(0.35);
        // A window that refuses the key must still be open after the wait, and is then closed by
        // its button so that the next round starts from rest.
        ASSERT_EQ(isOpen(exhibit.window), exhibit.back == Exhibit::Back::Refused);
        if (exhibit.back == Exhibit::Back::Refused)
            gallery::close(game(), exhibit);
        // Leaves time for the HUD to come back fully, as the caller compares the backdrop at once.
        game().wait(0.5);
    }
};

TEST_F(EveryWindowTest, EachLeavesTheHudTheBlurAndTheTimeAsItFoundThem)
{
    constexpr Backdrop AtRest{.showsHud = true, .isBlurred = false, .timeScale = 1};
    gallery::prepareSave(game());
    std::set<std::string> windows;
    for (const Exhibit& exhibit : gallery::exhibits()) {
        SCOPED_TRACE(exhibit.name());
        windows.insert(exhibit.window);
        // Each way is taken twice in turn, so that anything left over from one closing meets
        // another opening of the same window.
        for (const bool byBackKey : {false, true, false, true}) {
            gallery::open(game(), exhibit);
            ASSERT_FALSE(backdrop().showsHud);
            EXPECT_EQ(backdrop().isBlurred, Blurring.contains(exhibit.window)) << "its blur, against the list Blurring";
            EXPECT_EQ(gameUI().getWindowByPath(exhibit.window)->isMainWindow(), Main.contains(exhibit.window))
                << "whether it is a main window, against the list Main";
            if (byBackKey)
                pressBack(exhibit);
            else
                gallery::close(game(), exhibit);
            ASSERT_EQ(backdrop(), AtRest)
                << (byBackKey ? "after the back key\n" : "after its button\n") << describeScreen();
            // Asked in every round, so an error is reported with the window that caused it.
            ASSERT_THAT(game().takeErrors(), testing::IsEmpty());
        }
    }
    std::vector<std::string_view> missing;
    for (const std::string_view path : eWindow::all())
        if (!windows.contains(std::string(path.substr(path.rfind('/') + 1))))
            missing.push_back(path);
    EXPECT_THAT(missing, testing::IsEmpty())
        << "each window of the catalogue needs an exhibit in tools/drive/Gallery.cpp";
}

} // namespace

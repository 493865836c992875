/*
 * Plays the real game by pressing, tapping and waiting as a new player would, and checks that the
 * tutorial's steps come, end, can be skipped and survive a restart. Tests call explore() or
 * smaller moves such as catchFish(), whose waits go through followUntil() and settleAt(); those
 * two hand a step that comes up to followStep(). followStep() notes the step in `seen` and, if its
 * id is in `stopAt`, throws Interrupted out through all of these callers. A test therefore fills
 * `stopAt` before it explores, and clears `seen` before the part in which no step may come.
 */
#include "game/ui/tutorial/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touch.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/overlays/UIAreaTitle.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"
#include "tests/play/PlayTest.h"
#include "tests/play/TutorialSights.h"

#include <fstream>
#include <set>

namespace {

/// A new player, who does whatever a step points at and otherwise looks into every corner of the game.
class TutorialTest : public PlayTest {
protected:
    // Thrown by followStep() before it presses anything, so whoever catches it finds the step
    // still on the screen, waiting for its answer.
    struct Interrupted {};

    static User& user() { return User::instance(); }
    static int step() { return TutorialManager::instance().currentStepId(); }

    // Unlike followUntil(), this leaves the step unanswered and does not add it to `seen`: it is
    // for tests that deal with the step themselves.
    void awaitStep(int id)
    {
        await(
            format("step {0}", id), [id] { return step() == id; }, 90);
        game().wait(1.5);
    }

    /// Presses where the step's hand is, if it shows one; else takes its button, or taps the middle of the screen.
    void followStep()
    {
        const Ref<Tutorial> shown = TutorialManager::instance().current();
        const int id = shown->tableId();
        await("the step to fade in", [&] { return !shown->isDelay() && !shown->isTweening(); });
        game().wait(0.4);
        // Noted before the interruption below, so a step that stops play counts as seen too.
        seen.insert(id);
        for (const Ref<Label>& label : visibleLabels())
            EXPECT_FALSE(label->isCutOff()) << label->text();
        // As a new player finds it, with the HUD that is then shown.
        EXPECT_THAT(faultsInSight(*shown), testing::IsEmpty()) << "step " << id;
        // erase() returns 1 only while the id is still in the set, so a step interrupts once and
        // is followed the next time it comes. Without that, a test that restarts and explores
        // again would stop at the same step forever.
        if (stopAt.erase(id))
            throw Interrupted{};
        pressWhereItPoints();
    }

    // Also called directly by tests that have caught Interrupted and want the step answered
    // without followStep()'s checks. A step must be on the screen.
    void pressWhereItPoints()
    {
        const Ref<Tutorial> shown = TutorialManager::instance().current();
        const int id = shown->tableId();
        const Ref<Object> hand = shown->object().find("Pointer");
        const Vec2 screen = game().app().screenSize();
        // The fallback for a step without a hand: its OK button, else the middle, which on a
        // screen of 1280 by 720 is 640, 360. An active hand overrides either.
        Vec2 spot = game().findControl("OkButton").value_or(screen / 2.f);
        if (hand && hand->isActive()) {
            spot = Canvas::rootOf(*hand)->worldToScreen(hand->position());
            // The canvas counts y from the bottom, presses count it from the top. On a screen 720
            // high, a hand at y 100 is pressed at 620.
            spot.y = screen.y - spot.y;
        }
        game().press(spot);
        // Only sailing wants the finger held.
        game().waitFor([&] { return !shown; }, id == eTutorial::Move ? 10 : 0.1);
        game().release();
        // The finger is up by now, so a step that answers to a finished tap can end as well.
        // `shown` turns false once the step is gone, which is why this waits on the reference and
        // not on the current step's id: the next step of a chain may already have taken its place.
        await(format("step {0} to end", id), [&] { return !shown; });
    }

    // A step on the screen goes before `done`: it is followed first, and `done` is then asked
    // again. So `done` should describe a state that lasts, not a moment that can pass while a step
    // is being followed. Each step met starts a new wait of 90 seconds.
    void followUntil(const std::string& what, const std::function<bool()>& done)
    {
        for (;;) {
            await(
                what, [&] { return step() != eTutorial::None || done(); }, 90);
            // The wait ended with no step up, so it was `done` that ended it.
            if (step() == eTutorial::None)
                return;
            followStep();
        }
    }

    /// Follows the steps and closes the windows that come, until `control` has been in reach for a while.
    void settleAt(const std::string& control)
    {
        // Three calm looks in a row, half a second apart, are needed, because a step or window may
        // come up a moment after the last one went. The count of tries bounds the loop: with a
        // wait after each, it gives up after 100 seconds of waiting at the least.
        for (int calm = 0, tries = 0; calm < 3; ++tries) {
            if (tries > 200)
                throw std::runtime_error("Stuck before " + control + ".\n" + describeScreen());
            const GameState state = game().state();
            // A play or fishing state that is absent counts as idle, so that its absence alone
            // does not hold up the wait.
            const bool isCalm = step() == eTutorial::None && state.windows.empty() && game().findControl(control) &&
                                state.playState.value_or("Idle") == "Idle" &&
                                state.fishingState.value_or("Idle") == "Idle";
            // One look that is not calm starts the count over: calm, calm, a window, calm gives 1,
            // 2, 0, 1.
            calm = isCalm ? calm + 1 : 0;
            if (step() != eTutorial::None)
                followStep();
            else if (isOpen("UIDailyReserveWindow") && !game().controls().empty())
                game().tap(game().controls().back().position); // It insists on an answer.
            else if (!state.windows.empty())
                game().back();
            game().wait(0.5);
        }
        // Steps and windows may stop time. Once they are gone it must run at its normal pace
        // again.
        EXPECT_EQ(game().state().timeScale, 1);
    }

    // Returns with the hook in the water and the line ready to be reeled in, after any steps that
    // came on the way. The button is held for 0.7 seconds and then let go to throw.
    void cast()
    {
        settleAt("FishingButton");
        game().press(game().control("FishingButton"));
        game().wait(0.7);
        game().release();
        followUntil("the hook to land", [&] { return game().state().fishingState == "Reeling"; });
    }

    /// Holds the button until the hook is out of the water or a step gets in the way.
    void reelIn()
    {
        game().press(game().control("FishingButton"));
        // Letting go when a step comes leaves the finger free for followStep(), which makes a
        // press of its own.
        await("the line to come in", [&] { return game().state().fishingState != "Reeling" || step() != 0; });
        game().release();
    }

    /// Ends the cast, and keeps what it brings.
    void haulIn()
    {
        // The two branches take turns: reelIn() stops when a step comes, the next round follows
        // that step, and the round after takes up the button again.
        while (game().state().fishingState == "Reeling") {
            if (step() == eTutorial::None)
                reelIn();
            else
                followStep();
        }
        followUntil("the cast to end", [&] { return game().state().fishingState == "Idle"; });
        // The window is looked for first, as the cast may have brought nothing, or a step that
        // points at the button may already have pressed it.
        if (isOpen("UISuccessWindow"))
            tap("KeepButton");
        settleAt("FishingButton");
    }

    // Counts what is in the hold, not what bites: a cast whose fish gets away, or goes on the hook
    // as bait, leaves the count as it was and is followed by another. Ten casts without a change
    // are the limit.
    void catchFish()
    {
        const int held = user().userCarry().count();
        for (int casts = 0; user().userCarry().count() == held; ++casts) {
            if (casts == 10)
                throw std::runtime_error("Nothing bites.\n" + describeScreen());
            cast();
            // The wait for a bite is at most 15 seconds. Without one the line is hauled in all the
            // same, and the cast counts towards the ten.
            game().waitFor([] { return static_cast<bool>(PlayScene::current()->player().fishHook().hangedFish()); },
                           15);
            haulIn();
        }
    }

    void visit(const std::string& button)
    {
        settleAt(button);
        tap(button);
        // Gives the window or scene behind the button time to open. Otherwise settleAt() might
        // find the sea still calm and return before anything came.
        game().wait(1);
        settleAt("FishingButton");
    }

    /// Goes wherever a step is still to be met.
    void explore()
    {
        // Each part below asks first whether its step is completed, so after a restart or an
        // interruption explore() can be called again and does only what is left.
        settleAt("FishingButton");
        while (!isTutorialCompleted(eTutorial::UseBait))
            catchFish();
        if (!isTutorialCompleted(eTutorial::Fishnet)) {
            // The hold may be empty here, for instance when the catch was used as bait.
            if (user().userCarry().count() == 0)
                catchFish();
            visit("HoldButton");
        }
        if (!isTutorialCompleted(eTutorial::Upgrade))
            visit("TackleButton");
        if (!isTutorialCompleted(eTutorial::OptionItem))
            visit("ShopButton");
        if (!isTutorialCompleted(eTutorial::Radar)) {
            cast();
            tap("RadarButton");
            followUntil("the scan", [&] { return game().state().timeScale == 0; });
            // Time stands still during the scan. The second tap comes before haulIn(), which ends
            // in settleAt() and there expects time to run normally.
            tap("RadarButton");
            haulIn();
        }
        if (!isTutorialCompleted(eTutorial::Chest)) {
            settleAt("FishingButton");
            // Held to sail until the chest's step comes, then released. The step itself is
            // followed by the settleAt() below.
            game().press({1000, 300});
            await("the chest that floats in the bay", [] { return step() == eTutorial::Chest; });
            game().release();
        }

        settleAt("AquariumButton");
        // Decorations lie deeper than a beginner's line reaches.
        constexpr int bottle = 801;
        // The check keeps a repeated explore() from adding more: with 1 in the tank the bottle
        // makes it 2, and the next run finds 2 and adds none.
        if (user().userAquarium().getFishcount(1) < 2)
            user().userAquarium().addFish(1, bottle);
        tap("AquariumButton");
        followUntil("the last step", [] { return user().userTutorial().isAllCompleted(); });
    }

    // Counts lines that contain the name anywhere, so a name that begins another counts both:
    // "Complete_20" would also find "Complete_200". A file that cannot be opened gives 0.
    int countEvents(const std::string& name)
    {
        std::ifstream events(dataDir() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(events, line);)
            count += line.find(name) != line.npos;
        return count;
    }

    // The steps that followStep() has met since the set was last cleared. Steps that a test
    // answers itself are not in it.
    std::set<int> seen;
    /// Play is interrupted the first time that one of these steps is on the screen.
    std::set<int> stopAt;
};

TEST_F(TutorialTest, FollowingTheHandLeadsThroughTheCartoonAndEveryStep)
{
    for (const char* caption : {"told tales", "as empty as ever", "Take my rod", "set sail"})
        await(caption, [&] { return shows(caption); });
    explore();

    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(tableOf<TutorialTable>().getIds()));
    EXPECT_EQ(user().userRod().level(), 2);
    EXPECT_EQ(user().userAquarium().getFishcount(1), 2);
    EXPECT_EQ(game().state().timeScale, 1);

    // Progress must outlast the restart: a step that came again would be followed by settleAt()
    // and so land in `seen`.
    game().restart();
    seen.clear();
    settleAt("FishingButton");
    EXPECT_THAT(seen, testing::IsEmpty());
}

/// A chain that is left counts as done, so one run can only quit at one place in each: the parameter says which.
class TutorialQuitTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialQuitTest, QuittingAtAnyStepNeverLeavesThePlayerStuck)
{
    await("the tables", [] { return user().isInitialized(); });
    // Built in one pass, so a row has to stand before the one it leads to. A row that none before
    // it named starts a chain at place 0. If A leads to B and B to C, they get 0, 1 and 2, and the
    // parameter 1 stops play at B.
    std::map<int, int> placeInChain;
    for (const TutorialRow* row : tableOf<TutorialTable>().rows()) {
        if (placeInChain[row->id] == GetParam())
            stopAt.insert(row->id);
        placeInChain[row->nextId] = placeInChain[row->id] + 1;
    }
    // With no chain long enough for the parameter, the test would pass without quitting anywhere.
    ASSERT_FALSE(stopAt.empty());

    // Ends because each interruption takes one id out of `stopAt`, so there are at most as many
    // restarts as there were ids.
    for (bool isThrough = false; !isThrough;) {
        try {
            explore();
            isThrough = true;
        } catch (const Interrupted&) {
            game().restart(60);
        }
    }
    EXPECT_THAT(stopAt, testing::IsEmpty()) << "These steps never came";
}

// The end of the range is left out: places 0 to 3.
INSTANTIATE_TEST_SUITE_P(PlaceInChain, TutorialQuitTest, testing::Range(0, 4));

/// The parameter is the step: over the catch, while time is stopped, at a pooled icon, and in another scene.
class TutorialSkipTest : public TutorialQuitTest {};

TEST_P(TutorialSkipTest, SkippingHalfWayLeadsBackToAWorkingSea)
{
    stopAt = {GetParam()};
    ASSERT_THROW(explore(), Interrupted);
    tap("SkipButton");
    tap("YesButton");
    await("the skip", [] { return user().userTutorial().isAllCompleted(); });

    // Exploring up to the step filled the set. From here on it must stay empty, as skipping one
    // step completes them all.
    seen.clear();
    catchFish();
    visit("HoldButton");
    EXPECT_THAT(seen, testing::IsEmpty());
    EXPECT_EQ(countEvents(format("EventTutorialSkip_{0}", GetParam())), 1);
}

INSTANTIATE_TEST_SUITE_P(Step, TutorialSkipTest, testing::Values(300, 400, 701, 600));

// Once its first offer has gone, a mouse that moves calls the skip button back, a tap does so while it fades away, and
// it goes once nothing comes for a while.
TEST_F(TutorialTest, TheCartoonsSkipButtonComesBackOnAnyInput)
{
    Ref<Object> cartoon;
    await("the cartoon", [&] {
        const Ref<UIPlayScene> hud = UIPlayScene::current();
        return hud && (cartoon = hud->object().find("UICartoon"));
    });
    await("the first offer", [&] { return game().findControl("SkipButton").has_value(); });
    const Ref<CanvasGroup> skip = cartoon->find("SkipButton")->get<CanvasGroup>();
    await("it to go", [&] { return skip->alpha() == 0; });

    game().move({640, 300});
    game().wait(1.6);
    EXPECT_EQ(skip->alpha(), 1) << "a mouse move calls it back";
    EXPECT_TRUE(game().findControl("SkipButton"));
    // That makes 3.6 seconds since the mouse moved, which falls within the fade. These waits are
    // tied to how long the button stays and fades, and have to change with it.
    game().wait(2);
    ASSERT_GT(skip->alpha(), 0);
    ASSERT_LT(skip->alpha(), 1) << "it fades";
    game().tap({640, 360});
    game().wait(1);
    EXPECT_EQ(skip->alpha(), 1) << "a tap calls it back while it fades";
    game().wait(3.5);
    EXPECT_EQ(skip->alpha(), 0) << "it goes when nothing comes";
    EXPECT_FALSE(game().findControl("SkipButton"));

    game().move({600, 300});
    tap("SkipButton");
    await("the skip", [] { return user().userInfo().isShowCartoon(); });
}

TEST_F(TutorialTest, SkippingTheCartoonAndEveryStepGivesTheWholeHud)
{
    Ref<Object> cartoon;
    await("the cartoon", [&] {
        const Ref<UIPlayScene> hud = UIPlayScene::current();
        return hud && (cartoon = hud->object().find("UICartoon"));
    });
    const DateTime begun = TimeHelper::now();
    const float cartoonSeconds = cartoon->find("Cuts")->get<Animator>()->clips().front().marks.back().time;
    // Waits until a moment of the cartoon, counted from when it was first found, so time spent on
    // the checks in between is not added. With 12 seconds gone, waitUntil(28) waits 16.
    const auto waitUntil = [&](double seconds) { game().wait(seconds - (TimeHelper::now() - begun).totalSeconds()); };
    game().back();
    game().wait(3);
    EXPECT_FALSE(user().userInfo().isShowCartoon()) << "The first seconds ignore the back key";

    // The button comes and goes, and a held finger calls it back without freezing it.
    await("the skip button", [&] { return game().findControl("SkipButton").has_value(); });
    await("it to go", [&] { return !game().findControl("SkipButton"); });
    const Ref<CanvasGroup> skip = cartoon->find("SkipButton")->get<CanvasGroup>();
    game().press({640, 360});
    game().wait(1.7);
    EXPECT_EQ(skip->alpha(), 1) << "It fades in once, however long the finger stays";
    game().release();

    // Skipped just before its pictures end, whose last moment ends it too: once only.
    waitUntil(cartoonSeconds - 2);
    // Holding the screen calls the skip button back, so that it is there to tap in the last 0.4
    // seconds.
    game().press({640, 360});
    waitUntil(cartoonSeconds - 0.4);
    game().release();
    tap("SkipButton");
    // Had the cartoon already ended by itself, what follows would not test a skip that meets the
    // end.
    ASSERT_LT((TimeHelper::now() - begun).totalSeconds(), cartoonSeconds);
    game().back();
    const Ref<Graphic> curtain = cartoon->find("Curtain")->get<Graphic>();
    // Looks at the curtain every sixtieth of a second until it is fully dark. A second fall would
    // start from a lighter curtain, and the drop in alpha would show here.
    for (float dark = 0; dark < 1; game().wait(1 / 60.)) {
        ASSERT_GE(curtain->color().a, dark) << "The curtain falls once";
        dark = curtain->color().a;
    }

    awaitStep(eTutorial::Move);
    tap("SkipButton");
    awaitWindow("UIImageMessageWindow");
    EXPECT_EQ(game().state().timeScale, 0);
    tap("NoButton");
    awaitNoWindow();
    EXPECT_EQ(game().state().timeScale, 1);
    EXPECT_TRUE(shows("Touch and hold"));

    tap("SkipButton");
    tap("YesButton");
    await("the skip", [] { return user().userTutorial().isAllCompleted(); });
    catchFish();
    visit("TackleButton");
    visit("HoldButton");
    EXPECT_THAT(seen, testing::IsEmpty());
}

TEST_F(TutorialTest, OnlyThePointedButtonWorksAndNotUnderTheSkipQuestion)
{
    cast();
    await(
        "a bite", [] { return static_cast<bool>(PlayScene::current()->player().fishHook().hangedFish()); }, 60);
    reelIn();
    awaitStep(eTutorial::Carry);
    // Neither the back key nor a tap beside the button may end the step or close the window under
    // it.
    game().back();
    game().tap({20, 400});
    game().wait(1);
    std::vector<std::string> names;
    for (const auto& control : game().controls())
        names.push_back(control.name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("KeepButton", "SkipButton"));

    tap("SkipButton");
    awaitWindow("UIImageMessageWindow");
    EXPECT_FALSE(game().findControl("KeepButton"));
    tap("NoButton");
    awaitWindow("UISuccessWindow");

    tap("KeepButton");
    awaitStep(eTutorial::ActiveMainUI);
    game().back();
    await("the back key to count as a tap", [] { return step() == eTutorial::None; });
    EXPECT_EQ(user().userCarry().count(), 1);
}

// A step that rings a control and names what it does lets the press through to it.
TEST_F(TutorialTest, PressingWhatAStepPointsAtDoesWhatItSays)
{
    stopAt = {eTutorial::UseBait};
    ASSERT_THROW(explore(), Interrupted);
    // Read before the press, to show that the catch did not go into the hold.
    const int held = user().userCarry().count();
    pressWhereItPoints();
    awaitWindow("UIToastWindow");
    const char* stars = eStringGrade::get(static_cast<int>(user().userStatus().eBaitSize()));
    EXPECT_TRUE(shows(StringHelper::get(eString::SuccessUpgradeBaitGrade, stars))) << describeScreen();
    EXPECT_EQ(user().userCarry().count(), held) << "The catch went on the hook, not into the hold";

    stopAt = {eTutorial::Aquarium};
    ASSERT_THROW(explore(), Interrupted);
    const std::int64_t gold = user().userCurrency().gold(), safe = user().userAquarium().getSafeGold(1);
    // With nothing in the safe, the sum below would hold even if the press did nothing.
    ASSERT_GT(safe, 0);
    pressWhereItPoints();
    EXPECT_EQ(user().userCurrency().gold(), gold + safe);
    EXPECT_LT(user().userAquarium().getSafeGold(1), safe) << "It fills again from nothing";
}

TEST_F(TutorialTest, AClickStepWhoseButtonGoesAwayEnds)
{
    stopAt = {eTutorial::Upgrade};
    ASSERT_THROW(explore(), Interrupted);
    // Closed from code, as a player cannot reach past the step to close it. The step is left
    // pointing at a button that is gone.
    gameUI().getLastWindow()->onClose();
    await(
        "the step to give up", [] { return step() != eTutorial::Upgrade; }, 3);
    settleAt("FishingButton");
}

TEST_F(TutorialTest, TheReelingStepEndsByItselfAndOnlyOnce)
{
    settleAt("FishingButton");
    game().tap(game().control("FishingButton"));
    awaitStep(eTutorial::Reeling);
    EXPECT_EQ(game().state().timeScale, 0);

    // The place is kept while the button is there, so that the late tap lands where it was, after
    // the step has timed out.
    const Vec2 ok = game().control("OkButton");
    await(
        "the time-out", [] { return isTutorialCompleted(eTutorial::Reeling); }, 4);
    game().tap(ok);
    game().wait(1);
    EXPECT_EQ(step(), eTutorial::None);
    EXPECT_EQ(game().state().timeScale, 1);
    EXPECT_EQ(countEvents("EventTutorialComplete_200"), 1);
}

// The area title names the port from the first frame, behind the cartoon too; only the opening title keeps it quiet.
TEST_F(TutorialTest, TheAreaTitleKeepsQuietOnlyDuringTheOpeningTitle)
{
    // An empty string stands for a title that is not shown.
    const auto titleShown = [] {
        const UIAreaTitle& title = UIPlayScene::current()->uiAreaTitle();
        return title.object().isActive() ? title.object().find("AreaName")->get<Label>()->text() : "";
    };
    await("the cartoon", [&] { return game().state().playState == "Cartoon"; });
    game().wait(0.1);
    EXPECT_EQ(titleShown(), "Port");

    tap("SkipButton");
    await("the opening title", [&] { return game().state().playState == "Intro"; });
    game().wait(3);
    // Asks for the title in the middle of the opening title, where the request must have no
    // effect.
    post<MsgUIShowAreaTitleByPortAreaTrigger>();
    game().wait(0.1);
    EXPECT_EQ(titleShown(), "");

    await("the sea", [&] { return game().state().playState == "Idle"; });
    game().wait(0.1);
    EXPECT_EQ(titleShown(), "Port");
}

} // namespace

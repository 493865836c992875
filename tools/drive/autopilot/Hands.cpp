/*
 * Works the game's interface by touches: pursue looks at the game, makes a move, waits a beat and
 * looks again until its goal holds or its time is up. A look first tries to close an ad card, then
 * to obey the tutorial, then to take the furthest step of the route that the top window shows, and
 * only then to dismiss that window. Finders search the widgets afresh at each look, so a route
 * stays valid while windows come and go. Widget positions and touches count y from opposite edges
 * of the screen.
 */
#include "tools/drive/autopilot/Hands.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touch.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/tutorial/BoatTutorials.h"
#include "game/ui/tutorial/TouchTutorials.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"

#include <ranges>

namespace {

/// Between two looks at the screen, and between two taps.
constexpr double Beat = 0.4;
// Seconds that a tutorial step stays up before it is acted on.
constexpr double ReadingTime = 2;
// The limit, in seconds, for one pursuit and also for holding the touch in sailTo.
constexpr double Patience = 120;
/// Where the tutorial's first voyage ends: just outside the port.
constexpr float FirstAnchorage = 6;

template <class T>
std::vector<Ref<T>> shownIn(const Object& within)
{
    std::vector<Ref<T>> shown = within.getAllInChildren<T>();
    std::erase_if(shown, [](const Ref<T>& it) { return !it->object().isActive(); });
    return shown;
}

// The index counts down only on widgets of the right name, so index 2 skips two matches and
// returns the third. Null when there are too few.
Ref<Object> shownWidget(const Object& within, std::string_view name, int index = 0)
{
    for (const Ref<Widget>& widget : shownIn<Widget>(within))
        if (widget->object().name() == name && index-- == 0)
            return widget->object();
    return nullptr;
}

Rect screenRectOf(Widget& widget)
{
    const Rect world = widget.worldRect();
    const Vec2 min = Camera::main()->worldToScreen(Vec3(world.min(), 0)),
               max = Camera::main()->worldToScreen(Vec3(world.max(), 0));
    return Rect::around((min + max) / 2.f, max - min);
}

Ref<Object> rootCanvas()
{
    return Stage::current().findWithTag(eTag::RootCanvas);
}

} // namespace

ControlFinder named(std::string name)
{
    return nth(std::move(name), 0);
}

ControlFinder nth(std::string name, int index)
{
    return [name = std::move(name), index](const Object& within) { return shownWidget(within, name, index); };
}

ControlFinder enabled(std::string name)
{
    return [name = std::move(name)](const Object& within) {
        const Ref<Object> button = shownWidget(within, name);
        return button && button->get<Button>()->isResponsive() ? button : nullptr;
    };
}

// The title must equal a label's whole text. A matching label outside any card is skipped, and so
// is a card without the wanted button. An empty button name accepts the card's first button.
ControlFinder onCard(std::string title, std::string name)
{
    return [title = std::move(title), name = std::move(name)](const Object& within) -> Ref<Object> {
        for (const Ref<Label>& label : shownIn<Label>(within)) {
            const auto card = label->text() == title ? label->object().getInParents<UILayoutGroupItem>() : nullptr;
            if (!card)
                continue;
            for (const Ref<Button>& button : shownIn<Button>(card->object()))
                if (name.empty() || button->object().name() == name)
                    return button->object();
        }
        return nullptr;
    };
}

// The goal is tested before the deadline, so one that holds at the outset costs no time, and one
// reached late still counts.
void Hands::pursue(const std::string& goal, const std::function<bool()>& isReached,
                   const std::vector<ControlFinder>& route)
{
    const double deadline = m_game.playedSeconds() + Patience;
    while (!isReached()) {
        if (m_game.playedSeconds() > deadline)
            throw std::runtime_error("The autopilot failed to " + goal + ".");
        // The order matters: each attempt runs only if those before it did nothing, so a window is
        // dismissed only when it offers no step of the route.
        if (!tap("AdCard/CloseButton") && !followTutorial() && !advance(route))
            dismiss(topWindow());
        m_game.wait(Beat);
    }
}

void Hands::returnToSea()
{
    // Notices follow one another with a frame or two between them, so the sea must stay clear for a moment.
    pursue("get back to fishing", [this] { return isReadyAtSea() && (m_game.wait(0.1), isReadyAtSea()); });
}

bool Hands::isReadyAtSea() const
{
    const GameState state = m_game.state();
    return state.playState == "Idle" && state.fishingState == "Idle" && state.windows.empty() &&
           !TutorialManager::instance().isRunning() && m_game.findControl("FishingButton");
}

std::string Hands::topWindow() const
{
    const std::vector<std::string> windows = m_game.state().windows;
    return windows.empty() ? "" : windows.back();
}

// True whenever a step is running, even if nothing could be tapped, which keeps pursue from
// following its route or closing windows meanwhile.
bool Hands::followTutorial()
{
    const Ref<Tutorial> step = TutorialManager::instance().current();
    if (!step)
        return false;
    m_game.wait(ReadingTime);
    if (step.as<MoveTutorial>()) {
        sailTo(FirstAnchorage);
    } else if (step.as<ClickTutorial>()) {
        tap(Stage::current().findWithTag(step->tutorialRow().tagName));
    } else if (step.as<ReelingTutorial>()) {
        tap("OkButton");
    } else if (step.as<TapTutorial>()) {
        m_game.tap(m_game.app().screenSize() / 2.f);
    }
    return true;
}

bool Hands::advance(const std::vector<ControlFinder>& route)
{
    Ref<Object> within = rootCanvas();
    // Only the top window is searched, so controls beneath it are not mistaken for the next step.
    if (const std::string window = topWindow(); within && !window.empty())
        within = shownWidget(*within, window);
    if (!within)
        return false;
    // The last step goes first. To sell, a look at the open sea finds only HoldButton; once the
    // hold is open, SellButton is found before it.
    for (const ControlFinder& find : route | std::views::reverse) {
        if (const Ref<Object> control = find(*within)) {
            // A control that is shown but out of reach may lie outside its list's view. This still
            // counts as progress, so the window is not dismissed while the list scrolls.
            if (!tap(control))
                scrollTowards(*control);
            return true;
        }
    }
    return false;
}

// Each chain of taps stops at the first button found, so at most one is pressed. Toasts and
// UIObserve windows are left alone.
void Hands::dismiss(const std::string& window)
{
    if (window.empty()) {
        tap("UICartoon");
    } else if (window == "UISuccessWindow") {
        tap("KeepButton");
    } else if (window == "UIDailyReserveWindow") {
        tap("AcquireButton") || tap("ReserveButton");
    } else if (!window.ends_with("ToastWindow") && !window.starts_with("UIObserve")) {
        tap(window + "/CloseButton") || tap(window + "/NoButton") || tap(window + "/LaterButton") ||
            tap(window + "/OkButton");
    }
}

bool Hands::tap(const Ref<Object>& control)
{
    for (const ReachableControl& reachable : reachableControls())
        if (reachable.object == control) {
            // Flips y for the touch: on a screen 1000 high, 300 becomes 700. The overload by name
            // needs no flip, as findControl() gives a position that is tapped as it stands.
            m_game.tap({reachable.position.x, m_game.app().screenSize().y - reachable.position.y});
            return true;
        }
    return false;
}

bool Hands::tap(const std::string& control)
{
    const std::optional<Vec2> position = m_game.findControl(control);
    if (position)
        m_game.tap(*position);
    return position.has_value();
}

void Hands::scrollTowards(const Object& control)
{
    const Ref<ScrollView> list = control.getInParents<ScrollView>();
    if (!list)
        return;
    const Rect view = screenRectOf(list->viewport());
    const Vec2 target = screenRectOf(*control.get<Widget>()).center();
    // Scrolling cannot help a control whose centre is already in view.
    if (view.contains(target))
        return;

    const Vec2 axis = list->isVertical() ? Vec2(0, -1) : Vec2(1, 0);
    // With a view 400 high centred on y 500 and a target at 100, the difference of 400 is clamped
    // to 180, and the axis turns it into -180 for the touch. Starting at the centre, the finger
    // thus stays inside the view.
    const Vec2 stroke = glm::clamp(view.center() - target, view.size() * -0.45f, view.size() * 0.45f) * axis;
    const Vec2 from(view.center().x, m_game.app().screenSize().y - view.center().y);
    constexpr int steps = 12;
    m_game.press(from);
    for (int step = 1; step <= steps; ++step)
        m_game.move(from + stroke * (static_cast<float>(step) / steps));
    // A finger that rests before it lifts leaves the list where it is.
    m_game.wait(0.2);
    m_game.release();
}

void Hands::sailTo(float x)
{
    const Player& player = PlayScene::current()->player();
    const float heading = x > player.position().x ? 1 : -1;
    const float topSpeed = User::instance().userStatus().boatSpeed();
    const auto isTimeToCoast = [&] {
        // The touch ends this far short of x, as the boat runs on: acceleration 2 and top speed 4
        // give 1. Multiplying by heading makes the distance left positive in both directions.
        const float coasting = player.acceleration() * player.acceleration() / topSpeed;
        return (x - player.position().x) * heading <= coasting || m_game.state().fishingState != "Move" ||
               Time::scale() == 0 || !topWindow().empty();
    };
    m_game.press(m_game.app().screenSize() * Vec2(0.5f + 0.2f * heading, 0.45f));
    // Lets the press take effect first; otherwise the state might not be "Move" yet and the wait
    // would end at once.
    m_game.frame();
    m_game.waitFor(isTimeToCoast, Patience);
    m_game.release();
}

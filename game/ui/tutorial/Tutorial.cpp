#include "game/ui/tutorial/Tutorial.h"

#include "engine/core/Time.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/data/user/User.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/helpers/VibrationManager.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/tutorial/TutorialLayout.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/window/UIGameWindow.h"

namespace {

/// An ellipse so much larger than a rectangle clears its corners.
constexpr float RingPerTarget = 1.5f;
constexpr float MainUIFadeSeconds = 0.5f;

/// Space left round what a piece keeps clear of, so that it does not touch it either.
constexpr float Clearance = 8;
/// From the pieces to the screen's edges.
constexpr Vec2 Margin{20, 14};
/// From the hand's fingertip to the target, and the room that the hand takes beyond its tip, bobbing included.
constexpr float HandGap = 30;
constexpr Vec2 HandRoom{220, 180};
/// Where the box finds no room as it is, it grows narrower, and then smaller, but never so small that its text would
/// be drawn below this many pixels to a canvas unit. Each costs as much as covering so many square units of controls.
constexpr float NarrowWidth = 720, NarrowCost = 4'000;
constexpr float Scales[] = {0.8f, 0.65f};
constexpr float ShrinkCost = 20'000, MinPixelScale = 0.5f;
constexpr Vec2 GuideAlignments[] = {{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}};
constexpr Vec2 SkipAlignments[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
/// Covering a control is worse than covering text.
constexpr float ButtonWeight = 2;

Rect grown(const Rect& rect, float by)
{
    return Rect::between(rect.min() - by, rect.max() + by);
}

/// Whether a player could see it: it is active and no group above it hides it.
bool isInSight(const Object& object)
{
    if (!object.isActive())
        return false;
    for (Ref<Object> at = Ref(const_cast<Object*>(&object)); at; at = at->parent())
        if (const auto group = at->get<CanvasGroup>(); group && group->alpha() <= 0)
            return false;
    return true;
}

bool isWithin(const Object& object, const Object& ancestor)
{
    for (Ref<Object> at = object.parent(); at; at = at->parent())
        if (at.get() == &ancestor)
            return true;
    return false;
}

} // namespace

void Tutorial::describe(Fields& fields)
{
    fields("canvasGroup", m_canvasGroup);
    fields("blockCircle", m_blockCircle);
    fields("objPointer", m_objPointer);
    fields("textDesc", m_textDesc);
    fields("disposeEvent", m_disposeEvent);
    fields("objSkip", m_objSkip);
    fields.handler("onEventCloseWindow", [this] { onEventCloseWindow(); });
    fields.handler("onEventOpenReserveWindow", [this] { onEventOpenReserveWindow(); });
    fields.handler("onEventActiveFishingButton", [this] { onEventActiveFishingButton(); });
    fields.handler("onEventActiveMainUI", [this] { onEventActiveMainUI(); });
    fields.handler("onSkipAll", [this] { onSkipAll(); });
}

void Tutorial::whenCreated()
{
    Console::assertThat(m_canvasGroup && m_blockCircle && m_textDesc);
    if (const Ref<Object> guide = object().find("Guide"))
        m_guide = guide->get<Widget>();
    if (m_objSkip)
        m_skip = m_objSkip->get<Widget>();
    if (m_objPointer)
        m_reach = m_objPointer->find("Reach");
    if (m_guide)
        m_guideHome = homeOf(*m_guide);
    if (m_skip)
        m_skipHome = homeOf(*m_skip);
}

void Tutorial::initialize(const TutorialCreateData& createData)
{
    m_tutorialRow = createData.tutorialRow;
    m_closeCallback = createData.closeCallback;
    TextExtension::setText(m_textDesc, m_tutorialRow->descId > 0 ? StringHelper::get(m_tutorialRow->descId) : "");
    if (m_objSkip)
        m_objSkip->setActive(m_tutorialRow->useSkip);

    m_isPrevTimeStop = Time::scale() <= 0;
    if (isTimeStop())
        Time::setScale(0);
    startRoutine(coOpen());
}

Routine Tutorial::coOpen()
{
    setCanvasAlpha(0);
    m_isDelay = true;
    co_await waitRealSeconds(m_tutorialRow->openDelayTime);
    m_isDelay = false;
    fade(0, 1, m_tutorialRow->fadeOpenTime);
    begin();
}

void Tutorial::close()
{
    if (!std::exchange(m_isClosing, true))
        fade(1, 0, m_tutorialRow->fadeCloseTime, [this] { startRoutine(coClose()); });
}

Routine Tutorial::coClose()
{
    m_isDelay = true;
    co_await waitRealSeconds(m_tutorialRow->closeDelayTime);
    m_isDelay = false;
    if (!m_isPrevTimeStop)
        Time::setScale(1);
    invokeIfSet(m_closeCallback, *this);
}

void Tutorial::fade(float from, float to, float seconds, Action done)
{
    m_isTweening = true;
    TweenHelper::fadeCanvasGroup(m_canvasGroup, from, to, seconds, true, Ease::Linear, {}, [this, done] {
        m_isTweening = false;
        invokeIfSet(done);
    });
}

void Tutorial::Dispose(bool disposing)
{
    if (!disposing)
        return;
    forceDisposeEvent();
    object().destroy();
}

void Tutorial::complete()
{
    if (!m_tutorialRow)
        return;
    User::instance().userTutorial().complete(tableId());
    FirebaseAnalytics::logEvent(eAnalyticsEvent::EventTutorialComplete + toText(tableId()));
}

void Tutorial::setCanvasAlpha(float alpha)
{
    m_canvasGroup->setAlpha(alpha);
}

Ref<Widget> Tutorial::findTarget() const
{
    const std::string& tag = m_tutorialRow->tagName;
    const Ref<Object> tagged = tag.empty() || tag == "null" ? nullptr : Stage::current().findWithTag(tag);
    return tagged ? tagged->get<Widget>() : nullptr;
}

Tween Tutorial::focusOn(Widget& target)
{
    m_target = target;
    if (m_objPointer)
        m_objPointer->setActive(true);

    Object& ring = m_blockCircle->object();
    const Vec2 size = target.size() * RingPerTarget;
    ring.setLocalScale(size * 2.f);
    return tweenScale(ring, size, m_tutorialRow->fadeOpenTime).ease(Ease::OutQuad).unscaled();
}

// The target moves when the window is resized. Once the step is answered, it may be on its way out.
void Tutorial::eachLateFrame()
{
    if (m_isClosing)
        return;
    if (m_target) {
        const Vec2 center = m_target->worldRect().center();
        m_blockCircle->object().setPosition(center);
        if (m_objPointer)
            m_objPointer->setPosition(center);
    }
    if (!m_isOpenSkipWindow)
        layOut();
}

void Tutorial::layOut()
{
    const Ref<Widget> root = object().get<Widget>();
    const Ref<UIGameWindow> window = gameUI().getLastWindow<UIGameWindow>();
    const Ref<Object> panel = window ? window->object().find("Panel") : nullptr;
    const Rect screen = root->rect();
    const Rect target = m_target ? rectOf(*m_target) : Rect{};
    std::vector<Rect> situation = {screen, target};
    if (panel)
        situation.push_back(rectOf(*panel->get<Widget>()));
    if (!root || situation == m_laidOutFor)
        return;
    m_laidOutFor = situation;

    // The step's own pictures, and what it points at; then the window's title and close button.
    TutorialLayout::Obstacles obstacles;
    if (m_target)
        obstacles.keepClear.push_back(grown(target, Clearance));
    for (const char* path : {"Panel/Title", "Panel/CloseButton"})
        if (const Ref<Object> part = window ? window->object().find(path) : nullptr; part && isInSight(*part))
            obstacles.keepClear.push_back(grown(rectOf(*part->get<Widget>()), Clearance));
    const float screenArea = screen.width * screen.height;
    for (const Ref<Object>& child : object().children()) {
        const Ref<Widget> widget = child->get<Widget>();
        const bool isPiece =
            widget == m_guide || widget == m_skip || child == m_objPointer || child.get() == &m_blockCircle->object();
        if (isPiece || !widget || !isInSight(*child) || !child->getInChildren<Graphic>())
            continue;
        const Rect rect = rectOf(*widget);
        if (rect.width * rect.height < screenArea / 2)
            obstacles.keepClear.push_back(rect);
    }
    // The rest of what the player can touch or read there.
    const Ref<Object> scope = window ? Ref(&window->object()) : Ref(&gameUI().getCanvas()->object());
    const auto avoid = [&](Widget& widget, float weight) {
        if (!isWithin(widget.object(), object()) && isInSight(widget.object()))
            obstacles.avoid.push_back({rectOf(widget), weight});
    };
    for (const Ref<Button>& button : scope->getAllInChildren<Button>())
        avoid(button->widget(), ButtonWeight);
    for (const Ref<Label>& label : scope->getAllInChildren<Label>())
        if (!label->text().empty())
            avoid(label->widget(), 1);

    if (m_reach && m_target)
        obstacles.keepClear.push_back(placeHand(target, obstacles));
    if (m_skip && m_skip->object().isActiveSelf()) {
        std::vector<TutorialLayout::Spot> spots = {{goHome(*m_skip, m_skipHome)}};
        const TutorialLayout::Shape shape = {m_skip->size()};
        std::ranges::copy(TutorialLayout::spotsWithin(screen, {&shape, 1}, Margin, SkipAlignments),
                          std::back_inserter(spots));
        // It stays where players know it unless it must go.
        const auto spot = TutorialLayout::choose(spots, {obstacles.keepClear, {}});
        place(*m_skip, spot->rect, spot->scale);
        obstacles.keepClear.push_back(grown(spot->rect, Clearance));
    }
    if (m_guide) {
        std::vector<TutorialLayout::Spot> spots = {{goHome(*m_guide, m_guideHome)}};
        const Vec2 size = m_guide->size();
        std::vector<TutorialLayout::Shape> shapes = {{size}, {{NarrowWidth, size.y}, 1, NarrowCost}};
        for (const float scale : Scales)
            if (scale * Canvas::rootOf(object())->pixelScale() >= MinPixelScale)
                for (const float width : {size.x, NarrowWidth})
                    shapes.push_back({Vec2(width, size.y) * scale, scale,
                                      (1 - scale) * ShrinkCost + (width < size.x ? NarrowCost : 0)});
        std::ranges::copy(TutorialLayout::spotsWithin(screen, shapes, Margin, GuideAlignments),
                          std::back_inserter(spots));
        const auto spot = TutorialLayout::choose(spots, obstacles);
        place(*m_guide, spot->rect, spot->scale);
    }
}

// The hand hangs below its fingertip, or turned over above it, on the side where it covers less.
Rect Tutorial::placeHand(const Rect& target, const TutorialLayout::Obstacles& obstacles)
{
    const Rect screen = object().get<Widget>()->rect();
    const auto spotOn = [&](float side) {
        const Vec2 tip = target.center() + Vec2(0, side * (target.height / 2 + HandGap));
        const Vec2 heel = tip + Vec2(0, side * HandRoom.y);
        const Rect rect =
            Rect::between(glm::min(tip, heel) - Vec2(HandRoom.x / 2, 0), glm::max(tip, heel) + Vec2(HandRoom.x / 2, 0));
        return TutorialLayout::Spot{rect};
    };
    std::vector<TutorialLayout::Spot> spots = {spotOn(-1), spotOn(1)};
    // A side with no room for the hand is taken only when neither has room.
    const auto fits = [&](const TutorialLayout::Spot& spot) {
        return spot.rect.y >= screen.y && spot.rect.max().y <= screen.max().y;
    };
    if (std::ranges::any_of(spots, fits))
        std::erase_if(spots, std::not_fn(fits));
    const TutorialLayout::Spot spot = *TutorialLayout::choose(spots, obstacles);
    const bool isBelow = spot.rect.y < target.y;
    m_reach->setLocalRotation(isBelow ? 0 : 180);
    m_reach->setPosition(object().toWorld().point(isBelow ? Vec2(target.center().x, spot.rect.max().y)
                                                          : Vec2(target.center().x, spot.rect.y)));
    return spot.rect;
}

Rect Tutorial::rectOf(Widget& widget)
{
    return object().toWorld().inverse().bounds(widget.worldRect());
}

Tutorial::Home Tutorial::homeOf(Widget& widget)
{
    return {widget.anchorMin(), widget.anchorMax(), widget.pivot(), widget.anchoredPosition(), widget.sizeDelta()};
}

Rect Tutorial::goHome(Widget& widget, const Home& home)
{
    widget.object().setLocalScale(Vec2(1));
    widget.setAnchors(home.anchorMin, home.anchorMax);
    widget.setPivot(home.pivot);
    widget.setAnchoredPosition(home.position);
    widget.setSizeDelta(home.sizeDelta);
    return rectOf(widget);
}

void Tutorial::place(Widget& widget, const Rect& rect, float scale)
{
    const Rect parent = rectOf(*widget.object().parent()->get<Widget>());
    widget.setAnchors({0, 0}, {0, 0});
    widget.setPivot({0, 0});
    widget.setAnchoredPosition(rect.min() - parent.min());
    widget.setSizeDelta(rect.size() / scale);
    widget.object().setLocalScale(Vec2(scale));
}

void Tutorial::onEventCloseWindow()
{
    if (const Ref<UIGameWindow> window = gameUI().getLastWindow<UIGameWindow>())
        window->onClose();
}

void Tutorial::onEventOpenReserveWindow()
{
    if (!m_isSkipping)
        post<MsgOpenReserveWindow>();
}

void Tutorial::onEventActiveFishingButton()
{
    if (const Ref<UIPlayScene> hud = UIPlayScene::current())
        hud->uiPlayBottom().uiPlayFishingButton().setActive(true);
}

void Tutorial::onEventActiveMainUI()
{
    if (const Ref<UIPlayScene> hud = UIPlayScene::current()) {
        hud->uiPlayBottom().setActivePanel(true, true, MainUIFadeSeconds);
        hud->uiPlayTop().setActivePanel(true, true, MainUIFadeSeconds);
    }
}

void Tutorial::onSkipAll()
{
    // The button takes touches even while it cannot be seen, and a step that comes or goes would do so under the box.
    if (m_isDelay || m_isTweening || m_isOpenSkipWindow)
        return;

    const bool wasTimeStopped = Time::scale() <= 0;
    Time::setScale(0);
    setOpenSkipWindow(true);

    const Action restore = [self = Ref(this), wasTimeStopped] {
        Time::setScale(wasTimeStopped ? 0 : 1);
        if (self)
            self->setOpenSkipWindow(false);
    };
    const Action skip = [self = Ref(this), restore] {
        restore();
        if (self)
            self->m_isSkipping = true;
        TutorialManager::instance().skipAll();
        TutorialManager::instance().Dispose();
    };
    post<MsgYesNoImageMessageWindow>(eSprite::IconWarning, StringHelper::get(eString::MsgSkipTutorial), skip, restore,
                                     restore);
    VibrationManager::triggerWarning();
}

void Tutorial::setOpenSkipWindow(bool open)
{
    m_isOpenSkipWindow = open;
    setCanvasAlpha(open ? 0 : 1);
}

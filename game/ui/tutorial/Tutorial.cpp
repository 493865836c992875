#include "game/ui/tutorial/Tutorial.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"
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
#include "game/world/aquarium/AquariumFieldMap.h"
#include "game/world/fish/Fish.h"

namespace {

/// An ellipse so much larger than a rectangle clears its corners.
constexpr float RingPerTarget = 1.5f;
constexpr float MainUIFadeSeconds = 0.5f;

/// Space left round what a piece keeps clear of, so that it does not touch it either.
constexpr float Clearance = 8;
/// From the pieces to the screen's edges.
constexpr Vec2 Margin{20, 14};
/// How far into its target the fingertip rests, as a share of the target's size and at most; and the room that the
/// hand takes about its tip while it points up, bobbing included.
constexpr Vec2 HandTipIn{0.3f, 0.3f};
constexpr float HandTipMostIn = 26;
/// Shares of that depth that the tip may take, the deepest first, where the hand would cover its target's words.
constexpr float HandTipDepths[] = {1, 0.6f, 0.3f};
constexpr Vec2 HandRoomMin{-34, -134}, HandRoomMax{108, 30};
/// Where the box finds no room as it is, it takes another shape (negative: as the template has it), and then grows
/// smaller, but never so small that its text would be drawn below this many pixels to a canvas unit. Each costs as
/// much as covering so many square units of other texts: a shape that covers nothing is always taken first. None is
/// so narrow that its text runs a word or two a line: such a box is worse than one that lies over other texts. A
/// shape grows as tall as its text needs at full size, rather than the text shrinking in it.
struct GuideShape {
    float width, height, cost;
};
constexpr GuideShape GuideShapes[] = {{-1, -1, 0}, {720, -1, 4'000}, {560, 290, 8'000}};
constexpr float Scales[] = {1, 0.8f};
constexpr float ShrinkCost = 20'000, MinPixelScale = 0.5f;
constexpr Vec2 GuideAlignments[] = {{0.5f, 0},  {0.5f, 1},    {0, 0},        {1, 0},       {0, 1},
                                    {1, 1},     {0, 0.5f},    {1, 0.5f},     {0.25f, 0},   {0.75f, 0},
                                    {0.25f, 1}, {0.75f, 1},   {0, 0.25f},    {1, 0.25f},   {0, 0.75f},
                                    {1, 0.75f}, {0.5f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
constexpr Vec2 SkipAlignments[] = {{1, 1},     {1, 0},    {0, 1},    {0.5f, 1}, {0.75f, 1},
                                   {0.25f, 1}, {1, 0.9f}, {0, 0.9f}, {0, 0}};
/// The box also tries the points of a grid of so many steps each way.
constexpr int GridSteps = 12;
/// An image smaller than this share of the screen is an icon.
constexpr float IconShare = 60;
/// Covering a control is worse than covering text.
constexpr float ButtonWeight = 2;

/// Whether a player could see it once the step has faded in: it is active and no group above it hides it, short of
/// `step`, whose own fade does not count.
bool isInSight(const Object& object, const Object* step = nullptr)
{
    if (!object.isActive())
        return false;
    for (Ref<Object> at = Ref(const_cast<Object*>(&object)); at && at.get() != step; at = at->parent())
        if (const auto group = at->get<CanvasGroup>(); group && group->alpha() <= 0)
            return false;
    return true;
}

/// The parts of it that are drawn solid, rays and glows left out.
bool isSolid(const Graphic& graphic)
{
    return graphic.color().a >= 0.99f;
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
    fields("keepInSight", m_keepInSight);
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
    const Rect screen = root->rect();
    const Rect target = m_target ? rectOf(*m_target) : Rect{};

    // The step's own pictures, and what it points at; then the window's title and close button.
    TutorialLayout::Obstacles obstacles;
    if (m_target)
        obstacles.keepClear.push_back(target.grown(Clearance));
    for (const char* path : {"Panel/Title", "Panel/CloseButton"})
        if (const Ref<Object> part = window ? window->object().find(path) : nullptr; part && isInSight(*part))
            obstacles.keepClear.push_back(rectOf(*part->get<Widget>()).grown(Clearance));
    for (const std::string& path : m_keepInSight)
        if (const Ref<Object> part = window ? window->object().find(path) : nullptr; part && isInSight(*part))
            obstacles.keepClear.push_back(drawnRectOf(*part).grown(Clearance));
    for (const Ref<Object>& child : object().children()) {
        const Ref<Widget> widget = child->get<Widget>();
        const bool isPiece =
            widget == m_guide || widget == m_skip || child == m_objPointer || child.get() == &m_blockCircle->object();
        if (isPiece || !widget || !isInSight(*child, &object()))
            continue;
        for (const Ref<Graphic>& graphic : child->getAllInChildren<Graphic>())
            if (isSolid(*graphic) && isInSight(graphic->object(), &object()))
                obstacles.keepClear.push_back(rectOf(graphic->widget()).grown(Clearance));
    }
    // Every other text, control and icon that is drawn and not hidden under a solid panel drawn later, the HUD's
    // beside a window too.
    const std::vector<UiNode> drawn = flattenUi(true, [](Component& component) {
        return dynamic_cast<Graphic*>(&component) || dynamic_cast<Button*>(&component);
    });
    std::vector<Rect> onScreen(drawn.size());
    std::vector<std::size_t> panels;
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        const auto& [component, state] = drawn[at];
        const auto* ui = static_cast<UiComponent*>(component);
        const auto* graphic = dynamic_cast<Graphic*>(component);
        const Rect drawnRect = graphic ? graphic->drawnRect() : ui->widget().rect();
        onScreen[at] = overlapOf(state.toScreen.bounds(drawnRect), state.clip);
        if (dynamic_cast<Image*>(component) && isSolid(*graphic) && state.alpha >= 0.99f &&
            !isWithin(ui->object(), object()))
            panels.push_back(at);
    }
    const auto isHidden = [&](std::size_t at) {
        return std::ranges::any_of(panels, [&](std::size_t panel) {
            const Object& cover = drawn[panel].component->object();
            const Object& under = drawn[at].component->object();
            return panel > at && &cover != &under && !isWithin(cover, under) &&
                   overlapOf(onScreen[panel], onScreen[at]) == onScreen[at];
        });
    };
    std::vector<Rect> pictures, targetWords;
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        const auto& [component, state] = drawn[at];
        const auto* ui = static_cast<UiComponent*>(component);
        const auto* label = dynamic_cast<Label*>(component);
        const auto* image = dynamic_cast<Image*>(component);
        // The target is kept clear of the box as a whole, and the hand lies on it.
        const bool isTarget =
            m_target && (&ui->object() == &m_target->object() || isWithin(ui->object(), m_target->object()));
        if (isWithin(ui->object(), object()) || !hasArea(onScreen[at]) || state.alpha <= 0)
            continue;
        if (label && (label->text().empty() || label->color().a <= 0))
            continue;
        if (isTarget) {
            // But not on its words.
            if (label)
                targetWords.push_back(
                    object().toWorld().inverse().bounds(ui->object().toWorld().bounds(label->drawnRect())));
            continue;
        }
        if ((!label && !image && !ui->object().get<Graphic>()) || isHidden(at))
            continue;
        const Rect rect = object().toWorld().inverse().bounds(
            ui->object().toWorld().bounds(label ? label->drawnRect() : ui->widget().rect()));
        if (label)
            obstacles.avoid.push_back({rect.grown(Clearance), 1});
        else if (!image)
            obstacles.avoid.push_back({rect.grown(Clearance), ButtonWeight});
        // And icons and pictures, such as the gold's coin and the fish just caught, had better stay in sight too: the
        // solid images that are small, or that no text or control lies on, as it would on a panel.
        else if (isSolid(*image))
            pictures.push_back(rect);
    }
    for (const Rect& rect : pictures) {
        const bool isPanel = std::ranges::any_of(obstacles.avoid, [&](const TutorialLayout::Sight& sight) {
            return TutorialLayout::overlap(rect, sight.rect) > 0;
        });
        if (rect.width * rect.height < screen.width * screen.height / IconShare || (!isPanel && rect != screen))
            obstacles.spare.push_back({rect, 1});
    }

    // The fish swim about, and the box, which could hide one for long, makes way for them.
    std::vector<Rect> fish = fishRects();

    std::vector<Rect> situation = {screen, target};
    for (const std::vector<Rect>* rects : {&obstacles.keepClear, &targetWords, &fish})
        situation.insert(situation.end(), rects->begin(), rects->end());
    for (const auto* sights : {&obstacles.avoid, &obstacles.spare})
        for (const TutorialLayout::Sight& sight : *sights)
            situation.push_back(sight.rect);
    if (situation == m_laidOutFor)
        return;
    m_laidOutFor = std::move(situation);

    if (m_reach && m_target) {
        // The hand lies on its target, which comes first.
        TutorialLayout::Obstacles forHand = obstacles;
        forHand.keepClear.erase(forHand.keepClear.begin());
        // Its room has space to spare round the hand already.
        std::ranges::copy(targetWords, std::back_inserter(forHand.keepClear));
        obstacles.keepClear.push_back(placeHand(target, forHand));
    }
    if (m_skip && m_skip->object().isActiveSelf()) {
        std::vector<TutorialLayout::Spot> spots = {{goHome(*m_skip, m_skipHome)}};
        const TutorialLayout::Shape shape = {m_skip->size()};
        std::ranges::copy(TutorialLayout::spotsWithin(screen, {&shape, 1}, Margin, SkipAlignments),
                          std::back_inserter(spots));
        // It stays where players know it unless it must go.
        const auto spot = TutorialLayout::choose(spots, obstacles);
        place(*m_skip, spot->rect, spot->scale);
        obstacles.keepClear.push_back(spot->rect.grown(Clearance));
    }
    if (m_guide) {
        for (const Rect& rect : fish)
            obstacles.keepClear.push_back(rect.grown(Clearance));
        Rect home = goHome(*m_guide, m_guideHome);
        const Vec2 size = m_guide->size();
        // What the box needs round its text.
        const Vec2 frame = size - m_textDesc->widget().size();
        const auto heightFor = [&](float width, float height) {
            return std::max(height, m_textDesc->preferredHeightAt(width - frame.x) + frame.y);
        };
        home.height = heightFor(home.width, home.height);
        std::vector<TutorialLayout::Spot> spots = {{home}};
        std::vector<TutorialLayout::Shape> shapes;
        for (const float scale : Scales)
            if (scale == 1 || scale * Canvas::rootOf(object())->pixelScale() >= MinPixelScale)
                for (const auto& [width, height, cost] : GuideShapes) {
                    const float shapeWidth = width < 0 ? size.x : width;
                    shapes.push_back({Vec2(shapeWidth, heightFor(shapeWidth, height < 0 ? size.y : height)) * scale,
                                      scale, (1 - scale) * ShrinkCost + cost});
                }
        std::ranges::copy(TutorialLayout::spotsWithin(screen, shapes, Margin, GuideAlignments),
                          std::back_inserter(spots));
        // Then anywhere between those.
        std::vector<Vec2> between;
        for (int x = 0; x <= GridSteps; ++x)
            for (int y = 0; y <= GridSteps; ++y)
                between.emplace_back(static_cast<float>(x) / GridSteps, static_cast<float>(y) / GridSteps);
        std::ranges::copy(TutorialLayout::spotsWithin(screen, shapes, Margin, between), std::back_inserter(spots));
        const auto spot = TutorialLayout::choose(spots, obstacles);
        place(*m_guide, spot->rect, spot->scale);
    }
}

// The fingertip rests on the target, near one of its edges or corners, and the hand lies beyond that edge: below,
// above, to the left or to the right, on a side where it fits on the screen and covers least.
Rect Tutorial::placeHand(const Rect& target, const TutorialLayout::Obstacles& obstacles)
{
    const Rect screen = object().get<Widget>()->rect();
    struct Side {
        Vec2 tip;
        float rotation;
        TutorialLayout::Spot spot;
    };
    const Vec2 center = target.center();
    std::vector<Side> sides;
    // Nearer the edge, the hand leaves more of the target in sight, its words too, but looks less sure of it.
    for (const float depth : HandTipDepths) {
        const Vec2 in = glm::min(target.size() * HandTipIn, Vec2(HandTipMostIn)) * depth;
        const float left = target.x + in.x, right = target.max().x - in.x;
        for (const auto& [tip, rotation] : {std::pair{Vec2(center.x, target.y + in.y), 0.f},
                                            {Vec2(center.x, target.max().y - in.y), 180.f},
                                            {Vec2(left, center.y), -90.f},
                                            {Vec2(right, center.y), 90.f},
                                            {Vec2(left, target.y + in.y), 0.f},
                                            {Vec2(right, target.y + in.y), 0.f},
                                            {Vec2(left, target.max().y - in.y), 180.f},
                                            {Vec2(right, target.max().y - in.y), 180.f}}) {
            // The hand's room, bob included, as it hangs below a tip that points up; turned to its side.
            const Affine turn = Affine::from(tip, rotation, Vec2(1));
            sides.push_back({tip, rotation, {turn.bounds(Rect::between(HandRoomMin, HandRoomMax)), 1, 1 - depth}});
        }
    }
    // A side with no room for the hand is taken only when none has room.
    const auto fits = [&](const Side& side) { return overlapOf(side.spot.rect, screen) == side.spot.rect; };
    if (std::ranges::any_of(sides, fits))
        std::erase_if(sides, std::not_fn(fits));
    std::vector<TutorialLayout::Spot> spots;
    for (const Side& side : sides)
        spots.push_back(side.spot);
    const TutorialLayout::Spot spot = *TutorialLayout::choose(spots, obstacles);
    const Side& side = *std::ranges::find_if(
        sides, [&](const Side& it) { return it.spot.rect == spot.rect && it.spot.penalty == spot.penalty; });
    m_reach->setLocalRotation(side.rotation);
    m_reach->setPosition(object().toWorld().point(side.tip));
    return spot.rect;
}

Rect Tutorial::rectOf(Widget& widget)
{
    return object().toWorld().inverse().bounds(widget.worldRect());
}

Rect Tutorial::drawnRectOf(const Object& part)
{
    std::optional<Rect> drawn;
    for (const Ref<Graphic>& graphic : part.getAllInChildren<Graphic>()) {
        if (!isInSight(graphic->object()))
            continue;
        const Rect rect = object().toWorld().inverse().bounds(graphic->object().toWorld().bounds(graphic->drawnRect()));
        drawn = drawn ? Rect::between(glm::min(drawn->min(), rect.min()), glm::max(drawn->max(), rect.max())) : rect;
    }
    return drawn.value_or(rectOf(*part.get<Widget>()));
}

std::vector<Rect> Tutorial::fishRects()
{
    std::vector<Rect> rects;
    const Ref<AquariumFieldMap> tank = AquariumFieldMap::current();
    const Ref<Camera> camera = Camera::main();
    if (!tank || !camera)
        return rects;
    Canvas& canvas = *Canvas::rootOf(object());
    const Affine toStep = object().toWorld().inverse();
    for (const Ref<Fish>& fish : tank->fishes()) {
        if (!fish->object().isActive())
            continue;
        const Rect world = fish->skeletonTransform().toWorld().bounds(fish->getBounds());
        const auto onStep = [&](Vec2 point) {
            return toStep.point(Vec2(canvas.screenToWorld(camera->worldToScreen(point))));
        };
        rects.push_back(Rect::between(glm::min(onStep(world.min()), onStep(world.max())),
                                      glm::max(onStep(world.min()), onStep(world.max()))));
    }
    return rects;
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

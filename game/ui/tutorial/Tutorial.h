#pragma once

#include "engine/scene/Tween.h"
#include "game/data/tables/GoalTables.h"
#include "game/ui/tutorial/TutorialLayout.h"
#include "klib/core/object/DisposableBehaviour.h"

namespace engine {
class CanvasGroup;
class Label;
class Widget;
} // namespace engine

class Tutorial;

struct TutorialCreateData {
    std::function<void(Tutorial&)> closeCallback;
    const TutorialRow* tutorialRow = nullptr;
};

/// One step of the tutorial on screen: an overlay that waits, fades in, stays until the player has done what its kind
/// asks for, and fades out. All of that runs in real time, as a step may stop the game's.
class Tutorial : public KLib::DisposableBehaviour {
public:
    void describe(Fields& fields) override;
    virtual void initialize(const TutorialCreateData& createData);
    /// The overlay starts to fade in.
    virtual void begin() {}
    virtual void close();
    void Dispose(bool disposing = true) override;

    /// Saves that the player is through this step.
    void complete();
    void setCanvasAlpha(float alpha);
    void forceDisposeEvent() { m_disposeEvent.emit(); }

    // For templates to bind to a step's tap, dispose and skip events.
    void onEventCloseWindow();
    void onEventOpenReserveWindow();
    void onEventActiveFishingButton();
    void onEventActiveMainUI();
    void onSkipAll();

    const TutorialRow& tutorialRow() const { return *m_tutorialRow; }
    int tableId() const { return m_tutorialRow->id; }
    int nextTableId() const { return m_tutorialRow->nextId; }
    bool isTimeStop() const { return m_tutorialRow->isTimeStop; }
    bool isTweening() const { return m_isTweening; }
    bool isDelay() const { return m_isDelay; }
    bool isOpenSkipWindow() const { return m_isOpenSkipWindow; }
    Widget& blockCircle() const { return *m_blockCircle; }

protected:
    void whenCreated() override;
    /// The skip question comes over the step, or has gone.
    virtual void setOpenSkipWindow(bool open);

    /// The control that the row's tag names, or null.
    Ref<Widget> findTarget() const;
    /// Closes the ring in on `target`, and keeps it and the pointer there.
    Tween focusOn(Widget& target);
    bool isClosing() const { return m_isClosing; }

private:
    void eachLateFrame() override;
    /// Keeps the box, the skip button and the hand off what the step and the window under it show.
    void layOut();
    /// Says where the hand may be found.
    Rect placeHand(const Rect& target, const TutorialLayout::Obstacles& obstacles);
    /// In the step's own space.
    Rect rectOf(Widget& widget);
    /// All that it and what it holds draw, in the step's own space.
    Rect drawnRectOf(const Object& part);
    /// The aquarium's fish as they swim now, in the step's own space; none elsewhere.
    std::vector<Rect> fishRects();
    /// Where the template anchors a piece.
    struct Home {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };
    static Home homeOf(Widget& widget);
    /// Puts it back where the template had it, and says where that is.
    Rect goHome(Widget& widget, const Home& home);
    void place(Widget& widget, const Rect& rect, float scale);
    Routine coOpen();
    Routine coClose();
    void fade(float from, float to, float seconds, Action done = {});

    Ref<CanvasGroup> m_canvasGroup;
    /// One unit wide and high, so that its scale is its size.
    Ref<Widget> m_blockCircle;
    /// Optional: the hand beside the ring.
    Ref<Object> m_objPointer;
    Ref<Label> m_textDesc;
    Event m_disposeEvent;
    /// Optional.
    Ref<Object> m_objSkip;
    /// Paths in the window under the step to what its words speak of, such as the gold that it asks to spend: they
    /// stay in sight as its target does.
    std::vector<std::string> m_keepInSight;

    const TutorialRow* m_tutorialRow = nullptr;
    std::function<void(Tutorial&)> m_closeCallback;
    Ref<Widget> m_target;
    /// Grandpa Finn and his speech bubble.
    Ref<Widget> m_guide;
    Ref<Widget> m_skip;
    /// Between the pointer, which stands on the target, and the hand, which points at it from beside.
    Ref<Object> m_reach;
    Home m_guideHome, m_skipHome;
    /// What they were last placed for.
    std::vector<Rect> m_laidOutFor;
    bool m_isTweening = false;
    bool m_isDelay = false;
    bool m_isClosing = false;
    /// Somebody else had stopped time, and will start it again.
    bool m_isPrevTimeStop = false;
    bool m_isOpenSkipWindow = false;
    bool m_isSkipping = false;
};

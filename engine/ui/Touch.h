#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Label;

/// The finger, in screen pixels from the lower left corner.
struct Touch {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last event.
    Vec2 delta{0};
};

/// Makes a component take the touches on its object's Widget, and those on descendants that block touches without
/// handling them. Derive from it beside Component. Only live components hear anything.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void whenPointerPressed(const Touch&) {}
    /// Goes to what was pressed, wherever the finger is by then; also when a drag takes the finger away.
    virtual void whenPointerReleased(const Touch&) {}
    /// After the release, when the finger is still on what it pressed and nothing was dragged.
    virtual void whenPointerClicked(const Touch&) {}
    virtual void whenPointerHovers(bool /*over*/) {}

    /// A drag or a turn of the wheel goes to the nearest handler, from the touched object upwards, that wants it.
    virtual bool wantsDrag(Vec2 /*direction*/) const { return false; }
    /// The finger came down on this object or on one within it.
    virtual void whenDragMayBegin() {}
    virtual void whenDragBegins(const Touch&) {}
    virtual void whenDragged(const Touch&) {}
    virtual void whenDragEnds(const Touch&) {}
    /// Returns whether it used the notches.
    virtual bool whenWheelTurns(float /*notches*/) { return false; }

    /// Whether a touch would do anything now.
    virtual bool isResponsive() const { return true; }
    /// How far beyond its rectangle it takes touches.
    virtual float touchPadding() const { return 0; }
};

/// An invisible rectangle that takes touches and reports them.
class TouchArea final : public UiComponent, public PointerHandler {
public:
    void describe(Fields& fields) override;

    Event onPress, onRelease, onClick;

    bool isResponsive() const override;

private:
    void whenPointerPressed(const Touch&) override { onPress.emit(); }
    void whenPointerReleased(const Touch&) override { onRelease.emit(); }
    void whenPointerClicked(const Touch&) override { onClick.emit(); }
};

/// The foremost UI object that takes a touch at a screen position.
Ref<Object> uiObjectAt(Vec2 screenPosition);
/// Whether the finger is on such an object, or was when it pressed or released in this frame.
bool isPointerOverUi();

struct ReachableControl {
    Ref<Object> object;
    std::string name;
    /// A screen position at which a touch reaches it.
    Vec2 position;
};

/// Every responsive control that is not wholly covered, masked or off the screen, in drawing order.
std::vector<ReachableControl> reachableControls();
/// The labels with a text that are drawn somewhere on the screen, in drawing order. What is drawn over them is not
/// weighed: a label under an opaque panel of a higher canvas is still among them.
std::vector<Ref<Label>> visibleLabels();
std::vector<std::string> visibleTexts();

} // namespace engine

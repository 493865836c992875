#include "tests/play/TutorialSights.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/ui/window/UIGameWindow.h"
#include "game/world/aquarium/AquariumFieldMap.h"
#include "game/world/fish/Fish.h"

namespace {

/// A graphic that nothing shows through.
constexpr float Opaque = 0.99f;
/// The fewest letters, as wide as its text is high, that a line of Grandpa Finn's box may hold: so several words.
constexpr int MinLetters = 10;
/// The least share of its template's size at which the box's text is drawn: as small as the box is drawn for a small
/// screen, and no smaller.
constexpr float MinTextShare = 0.8f;

struct Drawn {
    const Object* object;
    /// In pixels, as much of it as its masks let through.
    Rect rect;
    /// Later ones are drawn over earlier ones.
    std::size_t order;
    bool isOpaque;
};

struct Sight {
    std::string what;
    const Object* object;
    Rect rect;
    std::size_t order;
    bool isText = false;
};

bool isWithin(const Object* object, const Object* ancestor)
{
    for (Ref<Object> at = Ref(const_cast<Object*>(object)); at; at = at->parent())
        if (at.get() == ancestor)
            return true;
    return false;
}

std::string nameOf(const Object& object)
{
    const Ref<Object> parent = object.parent();
    return parent ? parent->name() + "/" + object.name() : object.name();
}

/// The pixels that two rectangles share, ignoring a hairline of rounding.
float shared(const Rect& a, const Rect& b)
{
    const Rect both = overlapOf(a, b);
    return both.width > 1 && both.height > 1 ? both.width * both.height : 0;
}

Rect bounding(const std::vector<Drawn>& drawn, const Object* within, std::size_t* last = nullptr)
{
    std::optional<Rect> bounds;
    for (const Drawn& it : drawn)
        if (isWithin(it.object, within)) {
            bounds = bounds
                         ? Rect::between(glm::min(bounds->min(), it.rect.min()), glm::max(bounds->max(), it.rect.max()))
                         : it.rect;
            if (last)
                *last = std::max(*last, it.order);
        }
    return bounds.value_or(Rect{});
}

/// What the step's words are about, as a player reads them: the gold that the tackle step asks to spend, and the first
/// item of the shop's.
std::vector<Sight> spokenOf(const Tutorial& step, const std::vector<Drawn>& drawn)
{
    std::vector<Sight> spoken;
    const Ref<UIGameWindow> window = gameUI().getLastWindow<UIGameWindow>();
    for (const auto& [id, path, what] : {std::tuple{eTutorial::Upgrade, "Panel/Purse", "the gold counter"},
                                         {eTutorial::OptionItem, "BaitShelf/Name", "the first item's name"}})
        if (step.tableId() == id)
            if (const Ref<Object> part = window ? window->object().find(path) : nullptr)
                if (const Rect rect = bounding(drawn, part.get()); hasArea(rect))
                    spoken.push_back({what, part.get(), rect, 0});
    return spoken;
}

/// In pixels, the fish of the aquarium, which are the whole of what a step there speaks of, but are no part of the UI.
std::vector<Sight> fishInTank()
{
    std::vector<Sight> fish;
    if (const Ref<AquariumFieldMap> tank = AquariumFieldMap::current())
        for (const Ref<Fish>& it : tank->fishes())
            if (it->object().isActive()) {
                const Rect world = it->skeletonTransform().toWorld().bounds(it->getBounds());
                const Camera& camera = *Camera::main();
                fish.push_back({"the fish " + it->object().name(), &it->object(),
                                Rect::between(camera.worldToScreen(world.min()), camera.worldToScreen(world.max())),
                                0});
            }
    return fish;
}

} // namespace

std::vector<std::string> faultsInSight(Tutorial& step)
{
    layOutUi();
    const std::vector<UiNode> nodes = flattenUi(true, [](Component& component) {
        return dynamic_cast<Graphic*>(&component) || dynamic_cast<Button*>(&component);
    });
    std::vector<Drawn> drawn;
    std::vector<std::pair<const Button*, std::size_t>> buttons;
    std::vector<std::pair<const Label*, std::size_t>> labels;
    for (std::size_t order = 0; order < nodes.size(); ++order) {
        const auto& [component, state] = nodes[order];
        if (const auto* button = dynamic_cast<Button*>(component)) {
            buttons.emplace_back(button, order);
            continue;
        }
        const auto& graphic = static_cast<Graphic&>(*component);
        const float alpha = graphic.color().a * state.alpha;
        const Rect rect = overlapOf(state.toScreen.bounds(graphic.drawnRect()), state.clip);
        if (alpha <= 0 || !hasArea(rect))
            continue;
        if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
            if (label->text().empty())
                continue;
            labels.emplace_back(label, drawn.size());
        }
        drawn.push_back({&graphic.object(), rect, order, alpha >= Opaque && dynamic_cast<const Image*>(&graphic)});
    }

    // Under an opaque panel drawn later, a thing cannot be seen. The step's own pictures hide nothing that way, as
    // what they would hide is what the step must leave in sight.
    const auto isHidden = [&](const Rect& rect, std::size_t order) {
        return std::ranges::any_of(drawn, [&](const Drawn& it) {
            return it.isOpaque && it.order > order && !isWithin(it.object, &step.object()) &&
                   overlapOf(it.rect, rect) == rect;
        });
    };
    std::vector<Sight> sights;
    for (const auto& [label, index] : labels)
        if (const Drawn& it = drawn[index]; !isHidden(it.rect, it.order))
            sights.push_back({"the text \"" + label->plainText() + "\"", it.object, it.rect, it.order, true});
    for (const auto& [button, order] : buttons) {
        const Object* object = &button->object();
        const auto looks = std::ranges::find_if(drawn, [&](const Drawn& it) { return it.object == object; });
        if (looks != drawn.end() && !isHidden(looks->rect, looks->order))
            sights.push_back({"the control " + nameOf(*object), object, looks->rect, looks->order});
    }

    // The step's own; a hand within one of its pictures is part of that picture.
    const auto piece = [&](const std::string& name) {
        const auto children = step.object().children();
        const auto found = std::ranges::find_if(children, [&](const Ref<Object>& it) { return it->name() == name; });
        return found == children.end() ? nullptr : *found;
    };
    const Ref<Object> guide = piece("Guide"), hand = piece("Pointer"), skip = piece("SkipButton");
    const std::vector<std::pair<std::string, const Object*>> pieces = {
        {"Grandpa Finn's box", guide.get()}, {"the hand", hand.get()}, {"Skip", skip.get()}};
    // The step's own pictures, but only their solid parts: rays and glows may spread under the box.
    for (const Ref<Object>& child : step.object().children()) {
        const bool isPiece = std::ranges::any_of(pieces, [&](const auto& it) { return it.second == child.get(); });
        if (isPiece || child.get() == &step.blockCircle().object())
            continue;
        for (const Drawn& it : drawn)
            if (it.isOpaque && isWithin(it.object, child.get()))
                sights.push_back({"the step's picture " + nameOf(*it.object), it.object, it.rect, it.order});
    }

    // Skip stands in a corner of the screen, where icons are too: the gold's coin, the settings.
    std::vector<Sight> icons;
    const Ref<Canvas> canvas = Canvas::rootOf(step.object());
    const Vec2 screen = canvas->size() * canvas->pixelScale();
    for (const Drawn& it : drawn)
        if (it.isOpaque && !isWithin(it.object, &step.object()) &&
            it.rect.width * it.rect.height < screen.x * screen.y / 60 && !isHidden(it.rect, it.order))
            icons.push_back({"the icon " + nameOf(*it.object), it.object, it.rect, it.order});

    const std::string& tag = step.tutorialRow().tagName;
    const Ref<Object> target = tag == "null" ? nullptr : Stage::current().findWithTag(tag);
    const std::vector<Sight> spoken = spokenOf(step, drawn);
    const auto coversNothing = [&](const Rect& rect, const Object* piece, const std::vector<Sight>& spokenHere) {
        const auto covers = [&](const Sight& sight) {
            return !isWithin(sight.object, piece) && shared(rect, sight.rect) > 0;
        };
        return std::ranges::none_of(sights, covers) && std::ranges::none_of(spokenHere, covers);
    };
    std::vector<std::string> faults;
    for (const auto& [name, it] : pieces) {
        const Object* piece = it;
        if (!piece || !piece->isActive())
            continue;
        std::size_t last = 0;
        const Rect rect = bounding(drawn, piece, &last);
        if (!hasArea(rect))
            continue;
        // What the step speaks of stays in sight like its target, whatever else the piece must cover. The fish swim
        // about, and only the box is large enough to hide one for long.
        std::vector<Sight> spokenHere = spoken;
        if (piece == guide.get())
            std::ranges::copy(fishInTank(), std::back_inserter(spokenHere));
        std::vector<std::string> covered;
        std::vector<Sight> seen = sights;
        if (piece == skip.get())
            seen.insert(seen.end(), icons.begin(), icons.end());
        for (const Sight& sight : seen) {
            // The hand is meant to lie on what it points at, but not on its words.
            if (isWithin(sight.object, piece) ||
                (piece == hand.get() && target && isWithin(sight.object, target.get()) && !sight.isText))
                continue;
            if (shared(rect, sight.rect) > 0)
                covered.push_back(sight.order < last ? format("{0} covers {1}", name, sight.what)
                                                     : format("{0} is drawn under {1}", name, sight.what));
        }
        // A window that fills the screen may leave the box no place that covers nothing: then it is not to blame.
        if (piece == guide.get() && !covered.empty()) {
            std::optional<Vec2> free;
            // Not quite at the edges, where a box looks lost.
            constexpr float Margin = 14;
            for (float y = Margin; !free && y + rect.height <= screen.y - Margin; y += 8)
                for (float x = Margin; !free && x + rect.width <= screen.x - Margin; x += 8)
                    if (const Rect there{x, y, rect.width, rect.height}; coversNothing(there, piece, spokenHere))
                        free = there.min();
            if (!free)
                covered.clear();
            else
                covered.push_back(format("while it would fit at {0:.0f}, {1:.0f}", free->x, free->y));
        }
        std::ranges::move(covered, std::back_inserter(faults));
        for (const Sight& sight : spokenHere)
            if (shared(rect, sight.rect) > 0)
                faults.push_back(format("{0} covers {1}, which the step speaks of", name, sight.what));
    }

    // A picture of the step, such as a hand that shows how to press a button, leaves the picture's own words in sight.
    for (const auto& [label, index] : labels) {
        const Drawn& words = drawn[index];
        const bool isPiece =
            std::ranges::any_of(pieces, [&](const auto& it) { return isWithin(words.object, it.second); });
        if (isPiece || !isWithin(words.object, &step.object()))
            continue;
        for (const Drawn& it : drawn)
            if (it.isOpaque && it.order > words.order && isWithin(it.object, &step.object()) &&
                shared(it.rect, words.rect) > 0)
                faults.push_back(
                    format("the step's picture {0} covers the text \"{1}\"", nameOf(*it.object), label->plainText()));
    }

    // A box squeezed to a word or two a line, or whose text has shrunk, is hard to read, wherever it lies.
    if (guide && guide->isActive())
        if (const Ref<Object> desc = guide->find("Bubble/Desc"))
            if (const auto label = desc->get<Label>()) {
                if (label->widget().rect().width < MinLetters * label->fontSize())
                    faults.push_back(
                        format("Grandpa Finn's box holds under {0} letters of its text a line", MinLetters));
                const float shown = label->shownFontSize() * guide->localScale().x;
                if (shown < MinTextShare * label->fontSize() - 0.01f)
                    faults.push_back(format("Grandpa Finn's box draws its text of {0} at {1}, under {2} of that",
                                            label->fontSize(), std::round(shown), MinTextShare));
            }

    if (hand && hand->isActive() && target) {
        const Ref<Canvas> canvas = Canvas::rootOf(*hand);
        const Ref<Object> reach = hand->find("Reach");
        const Rect world = target->get<Widget>()->worldRect();
        const Rect onScreen = Rect::between(canvas->worldToScreen(world.min()), canvas->worldToScreen(world.max()));
        const Vec2 tip = canvas->worldToScreen(reach->position());
        if (!onScreen.contains(tip))
            faults.push_back(format("the hand's tip, at {0:.0f}, {1:.0f}, is off the target {2}", tip.x, tip.y, tag));
    }
    return faults;
}

/*
 * Runs the tank: it fills it from the user's slots, keeps its contents fitted to the screen, and
 * turns touches into drags or info windows. initialize must come before setMap, which needs the
 * areas measured from the camera. Each update refits to the view, then updates the fish, then
 * reads the pointer. Swimming fish and decorations share one list and are told apart by their
 * type; the mode decides whether the swimmers show and what a touch does.
 */
#include "game/world/aquarium/AquariumFieldMap.h"

#include "engine/app/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Touch.h"
#include "game/data/user/User.h"
#include "game/menus/aquarium/UIAquariumScene.h"
#include "game/menus/aquarium/UIAquariumSlots.h"
#include "game/menus/book/UIFishInfoWindow.h"
#include "game/shell/helpers/VibrationManager.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/aquarium/AquariumScene.h"
#include "game/world/field/MapManager.h"
#include "game/world/fish/Fish.h"

namespace {

/// The share of the screen in which decorations may stand.
constexpr float DecoAreaShare = 0.9f;
// Smaller z is in front, so the tools lie over the decorations that carry them.
constexpr float MoveToolZ = -10;
/// Larger fish swim behind smaller ones, so that a boss hides nobody. Decorations begin at z = 1.
constexpr float DepthPerSize = 0.1f;
/// Its multiples, wrapped around, cover a square evenly however many are taken.
const Vec2 SpreadStep(0.7549f, 0.5698f);

bool isDeco(const Fish& fish)
{
    return fish.fishType() == eFishType::Deco;
}

/// The one that is drawn in front.
Ref<Fish> fishAt(Vec2 point)
{
    // Smaller z is nearer. Colliders without a Fish are passed over, and a point that hits none
    // gives null.
    const auto depth = [](const Ref<Fish>& fish) { return fish->skeletonTransform().position().z; };
    Ref<Fish> nearest;
    for (const Ref<Collider>& collider : Physics::overlapPoint(point))
        if (const Ref<Fish> fish = collider->object().get<Fish>(); fish && (!nearest || depth(fish) < depth(nearest)))
            nearest = fish;
    return nearest;
}

} // namespace

Ref<AquariumFieldMap> AquariumFieldMap::current()
{
    // Null without an aquarium scene, so callers must check the result.
    const Ref<AquariumScene> scene = AquariumScene::current();
    return scene ? scene->mapMgr().getFieldMap<AquariumFieldMap>() : nullptr;
}

void AquariumFieldMap::describe(Fields& fields)
{
    FieldMap::describe(fields);
    fields("sideMargin", m_sideMargin);
    fields("scaleBySize", m_scaleBySize);
}

void AquariumFieldMap::initialize()
{
    FieldMap::initialize();
    // fitToScreen reads the camera, so this has to be set first.
    m_mainCamera = Camera::main();
    fitToScreen();
    setMode(eMode::None);
}

void AquariumFieldMap::setMap(int aquariumId)
{
    m_aquariumId = aquariumId;
    // Fish are added to those already in the list; Dispose is what empties it.
    for (const auto& [slotId, slot] : User::instance().userAquarium().getSlots(aquariumId)) {
        if (slot.fishId <= 0)
            continue;
        const FishRow& row = rowOf<FishRow>(slot.fishId);
        const std::string pool = GameTableManager::instance().getResourceFileName(row.resId);
        const Ref<Fish> fish = GamePoolManager::instance().pop<Fish>(pool);
        // A missing pool costs only this slot its fish, and the rest of the tank still fills.
        if (!Console::assertThat(fish, "No pool {0}", pool))
            continue;

        Object& body = fish->object();
        body.setRotation(0);
        fish->initialize({.fieldMap = this,
                          .createType = Fish::eCreateType::Aquarium,
                          .slotUID = slot.uid,
                          .aquariumPos = slot.fishPos,
                          .aquariumOrder = row.aquariumOrder});
        fish->setStateCase(Fish::eState::Patrol);
        // Listed before release runs, as release takes the fish's turn in the spread from the size
        // of the list.
        m_fishes.push_back(fish);

        if (isDeco(*fish))
            place(*fish, body.position());
        else
            release(*fish);
    }
}

// Left to themselves, all fish would start at the sides and soon meet in one heap.
void AquariumFieldMap::release(Fish& fish)
{
    const auto grade = static_cast<float>(fish.sizeType());
    // The first entry gets (0.5, 0.5), the middle of the field. The second gets the fractions of
    // (1.2549, 1.0698), so about (0.25, 0.07). Decorations use up turns too.
    const Vec2 share = glm::fract(0.5f + SpreadStep * static_cast<float>(m_fishes.size() - 1));
    fish.object().setPosition(Vec3(m_fieldArea.min() + share * m_fieldArea.size(), DepthPerSize * grade));
    fish.object().setLocalScale(Vec2(m_scaleBySize.evaluate(grade)));
    // The patrol is planned anew because the position and scale have just changed.
    fish.replanAquariumPatrol();
}

void AquariumFieldMap::removeFish(int slotUID)
{
    const auto found = std::ranges::find(m_fishes, slotUID, [](const Ref<Fish>& fish) { return fish->slotUID(); });
    if (found == m_fishes.end())
        return;
    (*found)->Dispose();
    m_fishes.erase(found);
}

void AquariumFieldMap::reviveCoinAni()
{
    for (const Ref<Fish>& fish : m_fishes)
        fish->setCollectGoldAni();
}

void AquariumFieldMap::setMode(eMode mode)
{
    m_mode = mode;
    // Any mode but None hides the swimmers and gives the decorations their move tools.
    setActiveFishes(mode == eMode::None);
}

void AquariumFieldMap::update()
{
    fitToScreen();
    for (const Ref<Fish>& fish : m_fishes)
        fish->update();
    updateTouch();
}

void AquariumFieldMap::Dispose(bool disposing)
{
    if (disposing) {
        // Leaving the mode first gives the tools back before the fish that they hang from.
        setMode(eMode::None);
        // The list is emptied before the first fish goes, so that nothing called meanwhile finds a
        // disposed one in it.
        for (const Ref<Fish>& fish : std::exchange(m_fishes, {}))
            fish->Dispose();
    }
    FieldMap::Dispose(disposing);
}

// The window can be resized at any time.
void AquariumFieldMap::fitToScreen()
{
    const Rect view = m_mainCamera->visibleRect();
    // The corners are scaled about the world's origin: a view from -10 to 10 leaves -9 to 9.
    const Rect area = Rect::between(view.min() * DecoAreaShare, view.max() * DecoAreaShare);
    // Runs each frame, so an unchanged view must stop here, or the patrols would be replanned
    // without end.
    if (area == std::exchange(m_screenWorldArea, area))
        return;

    // Only the horizontal extent follows the view: from -10 to 10 with a margin of 2, the field
    // starts at -8 and is 16 wide. Its y and height stay as they were.
    m_fieldArea.x = view.x + m_sideMargin;
    m_fieldArea.width = view.width - 2 * m_sideMargin;
    for (const Ref<Fish>& fish : m_fishes) {
        if (isDeco(*fish))
            place(*fish, fish->object().position());
        else
            fish->replanAquariumPatrol();
    }
}

void AquariumFieldMap::place(Fish& decoration, Vec2 position) const
{
    // This limits the decoration's position, not its outline, which may reach further out.
    Vec2 place = glm::clamp(position, m_screenWorldArea.min(), m_screenWorldArea.max());
    // The HUD comes back over the tank when the decoration mode ends; what stands behind the slot tray or the
    // controls along the top could be neither seen nor picked up again.
    if (const Ref<UIAquariumScene> hud = UIAquariumScene::current()) {
        const Rect looks = decoration.skeletonTransform().toWorld().bounds(decoration.getBounds());
        // From the object's position to the lower left corner of what is drawn, as the two need
        // not coincide.
        const Vec2 offset = looks.min() - Vec2(decoration.object().position());
        const auto coveredBy = [&](Rect screen) {
            const Rect covered =
                Rect::between(m_mainCamera->screenToWorld(screen.min()), m_mainCamera->screenToWorld(screen.max()));
            // Only the horizontal overlap counts here; the callers below then settle the height.
            const bool isUnder = place.x + offset.x < covered.max().x && place.x + offset.x + looks.width > covered.x;
            return isUnder ? std::optional(covered) : std::nullopt;
        };
        // Lifts the lower edge to the tray's top: with the top at -3 and an offset of -0.5, y is
        // at least -2.5.
        if (const auto tray = coveredBy(hud->uiAquariumSlots().unfoldedScreenRect()))
            place.y = std::max(place.y, tray->max().y - offset.y);
        // Lowers the upper edge to the control's bottom: with the bottom at 4, an offset of -0.5
        // and a height of 1, y is at most 3.5. This comes after the tray, so the controls win
        // where there is no room for both.
        for (const Rect control : hud->uiAquariumPanel().topScreenRects())
            if (const auto covered = coveredBy(control))
                place.y = std::min(place.y, covered->y - offset.y - looks.height);
    }
    decoration.object().setPosition(place);
    decoration.updateShadow();
}

void AquariumFieldMap::setActiveFishes(bool active)
{
    // Earlier tools go first, so that setting the same mode twice leaves no decoration with two.
    for (const Ref<GameBasePool>& tool : std::exchange(m_moveTools, {}))
        tool->Dispose();

    for (const Ref<Fish>& fish : m_fishes) {
        if (!isDeco(*fish)) {
            // Decorations are never switched off here; they only gain or lose a tool.
            fish->object().setActive(active);
        } else if (const auto tool =
                       active ? nullptr : GamePoolManager::instance().pop<GameBasePool>(ePool::MoveTool)) {
            // As a child, the tool moves along when its decoration is dragged. Its world position
            // is set after that, at the skeleton but with a depth of its own.
            tool->object().setParent(fish->object());
            tool->object().setPosition(Vec3(Vec2(fish->skeletonTransform().position()), MoveToolZ));
            m_moveTools.push_back(tool);
        }
    }
}

void AquariumFieldMap::updateTouch()
{
    const Input& input = Input::current();
    const Vec2 point = m_mainCamera->screenToWorld(input.pointer());

    if (input.wasPressed()) {
        // A press on the UI counts as touching nothing, so a button over the tank does not also
        // pick up what is behind it.
        touch(isPointerOverUi() ? nullptr : fishAt(point));
    } else if (!m_touchedFish) {
        return;
    } else if (!input.isHeld()) {
        // Wherever the finger ends, also on the UI.
        const Ref<Fish> fish = std::exchange(m_touchedFish, nullptr);
        // Saved once, at release, rather than on each frame of a drag. What is stored is the place
        // the object really took, after the limits in place.
        User::instance().userAquarium().setSlotFishPos(m_aquariumId, fish->slotUID(), fish->object().position());
    } else if (m_mode == eMode::Deco && isDeco(*m_touchedFish) && !isPointerOverUi()) {
        // Over the UI the decoration waits at its last spot, and follows again when the finger
        // leaves it.
        place(*m_touchedFish, point);
    }
}

void AquariumFieldMap::touch(const Ref<Fish>& fish)
{
    // Null is stored as well, which keeps the later frames of such a press from dragging or saving
    // anything.
    m_touchedFish = fish;
    if (!fish)
        return;
    Console::trace("Touched");
    if (m_mode == eMode::Deco)
        playSE(eResource::SeButton1);
    else
        gameUI().openFishInfoWindow({fish->tableId()});
    VibrationManager::triggerSelection();
}

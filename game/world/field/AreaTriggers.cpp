#include "game/world/field/AreaTriggers.h"

#include "engine/physics/Physics.h"
#include "game/shell/constants/Names.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/overlays/UIAreaTitle.h"
#include "game/world/play/PlayScene.h"

void AreaTrigger::describe(Fields& fields)
{
    fields("boxCollider", m_boxCollider);
}

void AreaTrigger::whenCreated()
{
    // The first touch tells which collider is the boat; from then on each step tells where it is.
    m_boxCollider->triggerEntered.connect(this, [this](Collider& other) {
        if (other.object().tag() == eTag::Boat)
            m_boat = other;
    });
}

void AreaTrigger::eachFixedStep()
{
    if (!m_boat)
        return;
    const Rect boat = m_boat->bounds();
    std::optional<eAreaType> area;
    if (boat.intersects(bounds().grown(-EdgeMargin)))
        area = eAreaType::Port;
    else if (!boat.intersects(bounds().grown(EdgeMargin)))
        area = eAreaType::Sea;
    // On the edge itself the boat stays where it was.
    if (area && area != m_area)
        showAreaTitle(*area);
}

void AreaTrigger::showAreaTitle(eAreaType type)
{
    m_area = type;
    const Ref<PlayScene> scene = PlayScene::current();
    if (scene && PlayScene::playType() == ePlayType::Normal && scene->getCurStateCase() != ePlayState::Intro)
        scene->hud().uiAreaTitle().run(type);
}

Rect AreaTrigger::bounds() const
{
    return m_boxCollider->bounds();
}

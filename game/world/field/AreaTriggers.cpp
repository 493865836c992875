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
    const auto announce = [this](eAreaType type) {
        return [this, type](Collider& other) {
            if (other.object().tag() == eTag::Boat)
                showAreaTitle(type);
        };
    };
    m_boxCollider->triggerEntered.connect(this, announce(eAreaType::Port));
    m_boxCollider->triggerExited.connect(this, announce(eAreaType::Sea));
}

void AreaTrigger::showAreaTitle(eAreaType type)
{
    const Ref<PlayScene> scene = PlayScene::current();
    if (scene && PlayScene::playType() == ePlayType::Normal && scene->getCurStateCase() != ePlayState::Intro)
        scene->hud().uiAreaTitle().run(type);
}

Rect AreaTrigger::bounds() const
{
    return m_boxCollider->bounds();
}

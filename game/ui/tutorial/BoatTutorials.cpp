#include "game/ui/tutorial/BoatTutorials.h"

#include "game/shell/messages/Messages.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"

namespace {

constexpr float FirstFishingSpotX = 2;

} // namespace

void MoveTutorial::describe(Fields& fields)
{
    Tutorial::describe(fields);
    fields("objLeft", m_objLeft);
    fields("objRight", m_objRight);
}

void MoveTutorial::whenCreated()
{
    Tutorial::whenCreated();
    Console::assertThat(m_objLeft && m_objRight);
}

Routine MoveTutorial::coSail()
{
    const Ref<PlayScene> scene = PlayScene::current();
    if (!scene)
        co_return;

    for (float x; (x = scene->player().position().x) < FirstFishingSpotX; co_await nextFrame()) {
        if (x == 0)
            m_objLeft->setActive(false);
        m_objRight->setActive(x == 0 || x != scene->player().boatMoveEndPosX());
    }
    scene->hud().uiMoveTouchPanel().reset();
    post<MsgRefreshMoveEnd>();
    complete();
    close();
}

Routine ObserveFishTutorial::coObserve()
{
    const Ref<PlayScene> scene = PlayScene::current();
    if (!scene)
        co_return;

    while (scene->player().acceleration() > Player::MinSpeed)
        co_await nextFrame();
    gameUI().openObserveMapWindow([self = Ref(this)] {
        if (self) {
            self->complete();
            self->close();
        }
    });
}

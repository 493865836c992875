/*
 * Flies the camera round the current ground and then closes the window. initialize fades it in,
 * fly hides the main panel and moves the player's camera dummy along a path, and land brings the
 * panel back, fades out and closes with the stored callback. The player's own tweens are paused
 * meanwhile, and one arrival step restores the camera and resumes them.
 */
#include "game/ui/summon/UIObserveMapWindow.h"

#include "engine/ui/Widget.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"

namespace {

constexpr float FadeInSeconds = 1;
constexpr float FadeOutSeconds = 0.5f;

} // namespace

void ObservePath::describe(Fields& fields)
{
    fields("points", m_points);
    fields("duration", m_duration);
    fields("ease", m_ease);
}

Tween ObservePath::play()
{
    // The offset goes into a copy, so the stored points stay relative and play can be called
    // again. With the object at (2, 0, 0), a point (1, 3, 0) becomes (3, 3, 0).
    std::vector<Vec3> points = m_points;
    for (Vec3& point : points)
        point += object().position();
    return tweenPath(object(), std::move(points), m_duration).ease(m_ease);
}

void UIObserveMapWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_closeCallback = createData->as<UIGameWindowCreateData>().closeCallback;
    if (PlayScene::current())
        TweenHelper::fadeCanvasGroup(m_windowTransform->object(), 0, 1, FadeInSeconds, true, Ease::Linear, {},
                                     [this] { fly(); });
}

void UIObserveMapWindow::fly()
{
    Player& player = PlayScene::current()->player();
    player.pauseTwenner();
    post<MsgUISetActiveMainPanel>(false, false);

    const Ref<Object> cameraTarget = player.defaultCameraDummy();
    // The flight sets the dummy's world position, so its local place is kept here to be put back
    // exactly on arrival.
    const Vec3 home = cameraTarget->localPosition();
    const Ref<Object> root = Object::create("ObserveFishPathRootDummy");
    root->setPosition(cameraTarget->position());

    // It holds its own references, since the window may go before the tween ends. The camera, the
    // player and the root are then still put right, and only land is left out.
    const Action arrive = [self = Ref(this), rig = Ref(player), cameraTarget, home, root] {
        cameraTarget->setLocalPosition(home);
        rig->resumeTwenner();
        root->destroy();
        if (self)
            self->land();
    };

    // Nothing else closes this window, so a ground without a path must not keep it open.
    const MapRow* map = tryRowOf<MapRow>(User::instance().userMap().curMapId());
    const auto path =
        map ? ResourceManager::instance().instantiate<ObservePath>(map->observeMapPathResId, root) : nullptr;
    if (!path)
        return arrive();
    path->play()
        .onUpdate([cameraTarget, path] { cameraTarget->setPosition(path->object().position()); })
        .onComplete(arrive);
}

void UIObserveMapWindow::land()
{
    post<MsgUISetActiveMainPanel>(true, false);
    TweenHelper::fadeCanvasGroup(m_windowTransform->object(), 1, 0, FadeOutSeconds, true, Ease::Linear, {},
                                 [this] { onCloseImmediate(m_closeCallback); });
}

#include "game/menus/rewards/UIContinuousLoginBaitWindow.h"

#include "game/data/user/User.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/hud/UIPlayTop.h"

void UIContinuousLoginBaitWindow::onClose()
{
    onClose([] {
        const Ref<UIPlayScene> hud = UIPlayScene::current();
        if (hud && User::instance().userContinuousLoginBait().day() == 0)
            hud->uiPlayTop().uiPlayInfo().fillLoginGauge();
    });
}

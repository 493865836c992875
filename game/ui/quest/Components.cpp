/*
 * Registers the quest cards, the HUD's quest panel and their lists by class name, so that they can
 * be created from those names.
 */
#include "game/ui/quest/Components.h"

#include "game/ui/quest/UIQuestLayoutGroup.h"
#include "game/ui/quest/UIQuestMini.h"

void registerQuestComponents()
{
    registerComponent<UIQuestLayoutGroup>("UIQuestLayoutGroup");
    registerComponent<UIQuestLayoutGroupItem>("UIQuestLayoutGroupItem");
    registerComponent<UIQuestMini>("UIQuestMini");
    registerComponent<UIQuestMiniLayoutGroup>("UIQuestMiniLayoutGroup");
    registerComponent<UIQuestMiniLayoutGroupItem>("UIQuestMiniLayoutGroupItem");
}

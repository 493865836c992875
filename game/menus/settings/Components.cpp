/*
 * Ties the settings menu's component types to the string names they are registered under, in one
 * call. The review window's stars and their controller are separate entries, next to the window
 * itself.
 */
#include "game/menus/settings/Components.h"

#include "game/menus/settings/UICheat.h"
#include "game/menus/settings/UIOptionWindow.h"
#include "game/menus/settings/UIReviewWindow.h"
#include "game/menus/settings/UIScreenShotWindow.h"

void registerSettingsComponents()
{
    registerComponent<UIOptionWindow>("UIOptionWindow");
    registerComponent<UIReviewWindow>("UIReviewWindow");
    registerComponent<UIReviewGrade>("UIReviewGrade");
    registerComponent<UIReviewGradeController>("UIReviewGradeController");
    registerComponent<UIScreenShotWindow>("UIScreenShotWindow");
    registerComponent<UICheat>("UICheat");
}

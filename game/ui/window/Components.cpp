/*
 * Registers the window base, its touch block and the toast under their class names.
 */
#include "game/ui/window/Components.h"

#include "game/ui/window/UIToastWindow.h"

void registerUiWindowComponents()
{
    registerComponent<UIGameWindow>("UIGameWindow");
    registerComponent<UIWindowBlock>("UIWindowBlock");
    registerComponent<UIToastWindow>("UIToastWindow");
}

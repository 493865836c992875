/*
 * Registers the window that ends a catch under its name.
 */
#include "game/ui/catch/Components.h"

#include "game/ui/catch/UISuccessWindow.h"

void registerCatchComponents()
{
    registerComponent<UISuccessWindow>("UISuccessWindow");
}

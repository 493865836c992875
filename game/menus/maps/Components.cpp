/*
 * Registers the map list, its ground and event cards and the map window, each under the name of
 * its class.
 */
#include "game/menus/maps/Components.h"

#include "game/menus/maps/UIMapCards.h"
#include "game/menus/maps/UIMapLayoutGroup.h"

void registerMapListComponents()
{
    registerComponent<UIMapLayoutGroup>("UIMapLayoutGroup");
    registerComponent<UIMapLayoutGroupItem>("UIMapLayoutGroupItem");
    registerComponent<UIMapEventLayoutGroupItem>("UIMapEventLayoutGroupItem");
    registerComponent<UIMapWindow>("UIMapWindow");
}

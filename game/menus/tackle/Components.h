/*
 * Declares the one call that registers the tackle menus' components.
 */
#pragma once

void registerTackleComponents();

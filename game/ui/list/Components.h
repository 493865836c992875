/*
 * Declares the one call that registers the list components.
 */
#pragma once

void registerUiListComponents();

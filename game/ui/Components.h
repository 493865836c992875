/*
 * Declares the one call that registers the ui folders' components.
 */
#pragma once

void registerUiComponents();

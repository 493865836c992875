/*
 * Declares the one call that registers the small widget components.
 */
#pragma once

void registerUiWidgetComponents();

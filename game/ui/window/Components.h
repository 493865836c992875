/*
 * Declares the one call that registers the shared window components.
 */
#pragma once

void registerUiWindowComponents();

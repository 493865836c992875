/*
 * Declares the call that registers the settings menu's components.
 */
#pragma once

void registerSettingsComponents();

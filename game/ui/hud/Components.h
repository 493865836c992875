/*
 * Declares the call that registers the HUD's components by name.
 */
#pragma once

void registerHudComponents();

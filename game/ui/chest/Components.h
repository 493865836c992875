/*
 * Declares the call that registers the HUD's chest components.
 */
#pragma once

void registerHudChestComponents();

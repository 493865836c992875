#pragma once

/// The play HUD with its radar and chests, and the windows of a catch and of the hold.
void registerHudComponents();

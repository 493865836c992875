/*
 * Declares the call that registers the display components by name.
 */
#pragma once

void registerDisplayComponents();

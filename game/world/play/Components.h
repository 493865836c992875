/*
 * Declares the call that registers the play scene's components by name.
 */
#pragma once

void registerPlayComponents();

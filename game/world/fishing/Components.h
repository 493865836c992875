/*
 * Declares the call that registers the fishing components by name.
 */
#pragma once

void registerFishingComponents();

/*
 * Declares the one call that registers the aquarium's components.
 */
#pragma once

void registerAquariumComponents();

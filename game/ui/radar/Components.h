/*
 * Declares the call that registers the radar's components by name.
 */
#pragma once

void registerRadarComponents();

/*
 * Declares the call that registers the loading overlays by name.
 */
#pragma once

void registerLoadingComponents();

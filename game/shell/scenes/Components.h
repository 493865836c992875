/*
 * Declares the one call that registers the shell's scene components.
 */
#pragma once

void registerSceneComponents();

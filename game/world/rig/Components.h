/*
 * Declares the one call that registers the rig's component types.
 */
#pragma once

void registerRigComponents();

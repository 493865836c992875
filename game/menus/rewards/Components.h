/*
 * Declares the call that registers the components of the reward windows.
 */
#pragma once

void registerRewardComponents();

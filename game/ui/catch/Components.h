/*
 * Declares the call that registers the catch window's component.
 */
#pragma once

void registerCatchComponents();

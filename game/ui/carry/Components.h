/*
 * Declares the call that registers the carry folder's components.
 */
#pragma once

void registerCarryComponents();

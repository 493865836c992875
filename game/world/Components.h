/*
 * Declares the single entry point for registering the world's components.
 */
#pragma once

void registerWorldComponents();

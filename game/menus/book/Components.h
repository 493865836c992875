/*
 * Declares the single call that registers the book's components.
 */
#pragma once

void registerBookComponents();

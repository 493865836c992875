/*
 * Declares the call that registers the components of the map page.
 */
#pragma once

void registerMapListComponents();

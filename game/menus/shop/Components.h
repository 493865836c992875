/*
 * Declares the call that registers the shop menu's components.
 */
#pragma once

void registerShopComponents();

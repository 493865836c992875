/*
 * Declares the single call that registers the aquarium menus' components.
 */
#pragma once

void registerAquariumMenuComponents();

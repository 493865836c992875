#pragma once

/// The upgrade page and the rod's upgrade window.
void registerUpgradeComponents();

#pragma once

/// The summon page, the HUD's summon timer, and the windows that show a summon or a ground.
void registerSummonComponents();

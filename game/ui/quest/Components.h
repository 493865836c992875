#pragma once

/// The quest cards and the HUD's quest panel.
void registerQuestComponents();

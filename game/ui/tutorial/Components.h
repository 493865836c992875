#pragma once

/// The kinds of tutorial step.
void registerTutorialComponents();

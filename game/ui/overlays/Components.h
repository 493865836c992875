#pragma once

/// What lies over the fishing now and then: the cartoon, titles, tips and the pause.
void registerOverlayComponents();

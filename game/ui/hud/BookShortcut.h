#pragma once

/// For the parts of the HUD that lead to a page of the book but stay up during a cast.
void openBookIfIdle(int tabId);

#pragma once

#include "game/Prelude.h"

/// Shows the button of a rewarded ad, and ends any earlier wait of `owner`. While `needsAd`, the loading panel stands
/// in for the button until the ads manager has reported, whatever it reports: a click then explains what is wrong.
void refreshAdButton(Component& owner, Ref<Object> button, Ref<Object> loadingPanel, bool needsAd);

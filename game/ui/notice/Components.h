/*
 * Declares the one call that registers the notice components.
 */
#pragma once

void registerUiNoticeComponents();

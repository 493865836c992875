/*
 * Declares the one call that registers the camera's component.
 */
#pragma once

void registerCameraComponents();

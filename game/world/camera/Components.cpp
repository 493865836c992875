/*
 * Registers the camera controller under its class name.
 */
#include "game/world/camera/Components.h"

#include "game/world/camera/CameraController.h"

void registerCameraComponents()
{
    registerComponent<CameraController>("CameraController");
}

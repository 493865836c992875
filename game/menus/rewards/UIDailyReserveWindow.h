#pragma once

#include "game/ui/window/UIGameWindow.h"

/// Also known as UIDailyReserveWindow::eReserveType.
enum class eReserveType { AcquireFirst, Acquire, Reserve };

struct UIDailyReserveWindowCreateData : UIGameWindowCreateData {
    UIDailyReserveWindowCreateData(eReserveType reserveType = eReserveType::AcquireFirst) : reserveType(reserveType) {}

    eReserveType reserveType;
};

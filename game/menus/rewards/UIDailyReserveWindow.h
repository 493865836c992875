#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Button;
class Image;
} // namespace engine
struct DailyReserveRow;

/// The very first gift, one that was reserved, or a look at the next.
enum class eReserveType { AcquireFirst, Acquire, Reserve };

struct UIDailyReserveWindowCreateData : UIGameWindowCreateData {
    UIDailyReserveWindowCreateData(eReserveType reserveType = eReserveType::AcquireFirst) : reserveType(reserveType) {}

    eReserveType reserveType;
};

/// Hands over today's gift, then shows tomorrow's. Reserving that is the only way out.
class UIDailyReserveWindow : public UIGameWindow {
public:
    using eReserveType = ::eReserveType;

    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void initializeByType(eReserveType type);

    void onAcquire();
    void onReserve();
    /// Runs when the window has gone.
    static void onCloseCallbackByReserve();

private:
    void whenCreated() override;
    /// Null, at the end of a chain, shows none.
    void showGift(const DailyReserveRow* day);

    Ref<Label> m_textTitle, m_textDesc, m_textName, m_textRewardCount, m_textRewardReserve;
    Ref<Image> m_imgItemIcon;
    Ref<Object> m_objGoldMiniIcon;
    Ref<Button> m_btnAqcuire, m_btnReserve;
};

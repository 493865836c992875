#pragma once

#include "game/ui/window/UIGameWindow.h"

/// Explains the seven-day login streak. Closing it before a streak has begun counts the first day.
class UIContinuousLoginBaitWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

    using UIGameWindow::onClose;
    void onClose() override;

private:
    /// The mark of each day of the week, first to last, shown once that day has been counted.
    std::vector<Ref<Object>> m_objReceivedDays;
};

#pragma once

#include "engine/system/DateTime.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Label;
}

namespace KLib {

/// Counts down to a moment of the device's clock in minutes and seconds.
class UITimer : public UIPanel {
public:
    void describe(Fields& fields) override;

    using UIPanel::initialize;
    /// An empty text counts as a moment that has passed; so does one that is no date, which is also logged.
    void initialize(std::string_view destDateTime, Action timerCallback);
    /// Stops the countdown.
    void Dispose(bool disposing = true) override;

    virtual void setTimeText(int t);
    virtual std::string timeToString(int t) const;

private:
    Routine coTimer(DateTime destination, Action timerCallback);

    Ref<Label> m_time;
    /// Shown in place of zero.
    std::string m_emptyTime;
    RoutineHandle m_coTimer;
};

} // namespace KLib

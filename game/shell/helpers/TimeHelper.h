#pragma once

#include "engine/system/DateTime.h"
#include "game/Prelude.h"

/// The tamper-resistant clock, and the texts of countdowns.
class TimeHelper {
public:
    /// What everything that is earned over real time is measured on.
    static DateTime now();
    /// Negative for a past time, and 0 for a text that is no time.
    static float getRemainSecondFromNow(std::string_view time);
    /// The next time that the clock reads `minutes` after midnight.
    static DateTime nextTimeOfDay(int minutes);

    /// "2 D 5 H" or "5 H".
    static std::string timeSpan_DDHH(TimeSpan time);
    // The first field does not wrap: "26:03:09", "75:00". Seconds that are below 1 or not finite count as 0.
    static std::string timeSpan_HHMMSS(TimeSpan time);
    static std::string timeSpan_HHMMSS(float timeSec);
    static std::string timeSpan_HHMM(TimeSpan time);
    static std::string timeSpan_HHMM(float timeSec);
    static std::string timeSpan_MMSS(TimeSpan time);
    static std::string timeSpan_MMSS(float timeSec);
    /// "01:05".
    static std::string timeSpan_MMSS_00(float timeSec);
};

/*
 * Shows the time left until a date and calls back once it is reached. `initialize` either starts
 * the routine or, for a moment already past, shows the empty text and calls back before it
 * returns.
 */
#include "klib/ui/widget/UITimer.h"

#include "engine/app/Application.h"
#include "engine/system/Clock.h"
#include "engine/ui/Label.h"
#include "klib/core/Console.h"

namespace KLib {

namespace {

double secondsUntil(DateTime moment)
{
    return (moment - Application::current().clock().deviceNow()).totalSeconds();
}

} // namespace

void UITimer::describe(Fields& fields)
{
    fields("time", m_time);
    fields("emptyTime", m_emptyTime);
}

void UITimer::initialize(std::string_view destDateTime, Action timerCallback)
{
    // Stops an earlier countdown, which would otherwise keep writing to the same label.
    Dispose();
    const std::optional<DateTime> destination = DateTime::tryParse(destDateTime);
    Console::assertThat(destination || destDateTime.empty(), "{0} is not a date", destDateTime);
    if (destination && secondsUntil(*destination) > 0) {
        m_coTimer = startRoutine(coTimer(*destination, std::move(timerCallback)));
    } else {
        setTimeText(0);
        invokeIfSet(timerCallback);
    }
}

void UITimer::Dispose(bool disposing)
{
    if (disposing)
        m_coTimer.stop();
}

void UITimer::setTimeText(int t)
{
    m_time->setText(t == 0 ? m_emptyTime : timeToString(t));
}

std::string UITimer::timeToString(int t) const
{
    // Hours are not split off: 3725 seconds give "62:05".
    return format("{0:D2}:{1:D2}", t / 60, t % 60);
}

Routine UITimer::coTimer(DateTime destination, Action timerCallback)
{
    // Read anew from the clock each frame, so skipped or slow frames add no error.
    for (double remaining = secondsUntil(destination); remaining > 0; remaining = secondsUntil(destination)) {
        // Fractions are cut off, so during the last second the empty text already shows while the
        // callback still waits. The cap keeps a far date within int.
        setTimeText(static_cast<int>(std::min<double>(remaining, INT32_MAX)));
        co_await nextFrame();
    }
    setTimeText(0);
    invokeIfSet(timerCallback);
}

} // namespace KLib

/*
 * Writes each vibration request to the trace log and drives no hardware.
 */
#include "services/Vibrator.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/system/Format.h"

namespace services {
namespace {

class LocalVibrator final : public Vibrator {
public:
    void vibrate() override { engine::log::trace("Vibrate"); }
    void vibrate(std::int64_t milliseconds) override
    {
        engine::log::trace(engine::format("Vibrate {0} ms", milliseconds));
    }

    void vibrate(const std::vector<std::int64_t>& pattern, int repeat) override
    {
        std::string times;
        // Each time brings its own leading blank: {100, 200} with repeat -1 logs "Vibrate 100 200
        // ms, repeat -1", and an empty pattern logs "Vibrate ms, repeat -1".
        for (const std::int64_t milliseconds : pattern)
            times += engine::format(" {0}", milliseconds);
        engine::log::trace(engine::format("Vibrate{0} ms, repeat {1}", times, repeat));
    }

    void cancel() override { engine::log::trace("Vibration cancelled"); }
};

} // namespace

Vibrator& vibrator()
{
    return engine::perRun<LocalVibrator>();
}

} // namespace services

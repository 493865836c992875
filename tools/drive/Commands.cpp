/*
 * Turns lines of text into calls on the Driver and writes one JSON answer for each line that holds
 * a command. runCommands() splits a line into command and argument, run() picks the Driver call
 * and fills in the answer, and a thrown exception becomes an answer with "ok" false. A failed
 * command does not end the session: later lines still run, and the failure shows in the final
 * result.
 */
#include "tools/drive/Commands.h"

#include "engine/core/Fields.h"
#include "engine/system/Format.h"
#include "tools/drive/Driver.h"
#include "tools/drive/autopilot/Autopilot.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

using namespace engine;

namespace {

// "tap 10 20" gives "tap" and "10 20". Without a space the second part is empty, since the search
// result is capped at the text's length.
std::pair<std::string, std::string> splitFirstWord(std::string_view text)
{
    const size_t space = std::min(text.find(' '), text.size());
    return {std::string(text.substr(0, space)), std::string(trim(text.substr(space)))};
}

// Infinity and NaN are refused too, because callers turn the value into a count of frames or a
// span of time.
float amount(const std::string& text)
{
    const auto value = parseFloat(text);
    if (!value || !std::isfinite(*value) || *value < 0)
        throw std::runtime_error("\"" + text + "\" is not a number of 0 or more");
    return *value;
}

/// "X Y", or the name of a control.
Vec2 place(const Driver& driver, const std::string& text)
{
    const auto [first, rest] = splitFirstWord(text);
    // Both numbers must parse, or the whole text is taken as a control's name, so a name may
    // contain spaces.
    const auto x = parseFloat(first), y = parseFloat(rest);
    return x && y ? Vec2(*x, *y) : driver.control(text);
}

Json timing(const Driver::Timing& timing)
{
    return {{"p50", timing.p50}, {"p99", timing.p99}, {"max", timing.max}};
}

void addState(const Driver& driver, Json& answer)
{
    const GameState state = driver.state();
    // A state that does not apply is written as null, so the key is present in every answer.
    const auto orNull = [](const std::optional<std::string>& name) { return name ? Json(*name) : Json(); };
    answer["scene"] = state.scene;
    answer["playState"] = orNull(state.playState);
    answer["fishingState"] = orNull(state.fishingState);
    answer["timeScale"] = state.timeScale;
    answer["gold"] = state.gold;
    answer["windows"] = state.windows;
    answer["controls"] = Json::array();
    for (const auto& [name, position] : driver.controls())
        answer["controls"].push_back({{"name", name}, {"x", std::lround(position.x)}, {"y", std::lround(position.y)}});
    answer["texts"] = driver.texts();
    // Gives the number of errors since the driver began to listen, not their texts.
    answer["errors"] = driver.errors().size();
}

Json run(Driver& driver, const std::string& command, const std::string& argument)
{
    Json answer = {{"ok", true}};
    if (command == "wait") {
        driver.wait(amount(argument));
    } else if (command == "until") {
        driver.until(argument);
    } else if (command == "press") {
        driver.press(place(driver, argument));
    } else if (command == "move") {
        driver.move(place(driver, argument));
    } else if (command == "release") {
        driver.release();
    } else if (command == "tap") {
        driver.tap(place(driver, argument));
    } else if (command == "back") {
        driver.back();
    } else if (command == "play") {
        // Whatever the scripted player was doing when the time ran out, it leaves the boat at rest.
        Autopilot(driver).playUntil([] { return false; }, amount(argument));
    } else if (command == "away") {
        driver.away(amount(argument));
    } else if (command == "shot") {
        driver.shot(argument);
    } else if (command == "state") {
        addState(driver, answer);
    } else if (command == "bench") {
        // A missing or unreadable count becomes 0, which bench() refuses with an error.
        const Driver::Benchmark result = driver.bench(parseInt(argument).value_or(0));
        answer["updateMs"] = timing(result.updateMs);
        answer["drawMs"] = timing(result.drawMs);
        answer["drawCalls"] = result.drawCalls;
    } else {
        throw std::runtime_error("unknown command \"" + command + '"');
    }
    return answer;
}

} // namespace

bool runCommands(Driver& driver, std::istream& input, std::ostream& output)
{
    bool succeeded = true;
    for (std::string line; std::getline(input, line);) {
        const auto [command, argument] = splitFirstWord(trim(line));
        // A blank line gets no answer, so a caller that counts answers must not count it.
        if (command.empty())
            continue;
        Json answer;
        try {
            answer = run(driver, command, argument);
        } catch (const std::exception& error) {
            // Replaces the whole answer, so nothing that run() had filled in is left.
            answer = {{"ok", false}, {"error", error.what()}};
            succeeded = false;
        }
        // Text that is not valid UTF-8 has its bad bytes replaced, where the default would throw
        // outside the try block. The flush lets a caller that waits for the answer read it at
        // once.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    driver.quit();
    // An error in the game's log fails the run even when each command succeeded.
    return succeeded && driver.errors().empty();
}

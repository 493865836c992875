#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Touch.h"
#include "engine/ui/Widget.h"
#include "tests/play/FishingTest.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::format;

/// Generous, for a busy machine and the sanitizers.
constexpr auto StartLimit = std::chrono::minutes(5);

/// A program of the test's own, ended when this ends. Its output goes to `output`.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const fs::path& output,
          const std::vector<std::string>& environment = {})
    {
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable)
            variables.emplace_back(*variable);
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> pointers;
            for (std::string& text : texts)
                pointers.push_back(text.data());
            pointers.push_back(nullptr);
            return pointers;
        };
        std::vector<std::string> argumentTexts = arguments;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int failed = posix_spawnp(&m_pid, argumentTexts[0].c_str(), &actions, nullptr,
                                        pointers(argumentTexts).data(), pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(failed));
    }
    Child(const Child&) = delete;

    ~Child()
    {
        if (!hasEnded()) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool hasEnded()
    {
        m_hasEnded = m_hasEnded || waitpid(m_pid, nullptr, WNOHANG) != 0;
        return m_hasEnded;
    }

    /// Runs a short program to its end and gives what it wrote.
    static std::string output(const std::vector<std::string>& arguments, const fs::path& output,
                              const std::vector<std::string>& environment)
    {
        for (Child child(arguments, output, environment); !child.hasEnded();)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return engine::readFile(output).value_or("");
    }

private:
    pid_t m_pid = 0;
    bool m_hasEnded = false;
};

/// A screen of a desktop: its size, and the part of it that the desktop's panels leave to windows, from its top left.
struct Desktop {
    engine::Vec2 size;
    engine::Rect usable;
};

/// An X server with one screen, on a display number that it picks itself. It tells the windows what is usable of the
/// screen as a desktop with panels does; with no window manager, there is no frame around them.
class VirtualScreen {
public:
    VirtualScreen(const Desktop& desktop, const fs::path& folder)
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            throw std::runtime_error("no pipe");
        // The server writes its display number to the pipe once it takes clients, and closes it if it fails. Only the
        // writing end is left open in it, so that the pipe ends with the server. Without -noreset the server would
        // forget the usable area when its client has gone.
        fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
        m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-nolisten", "tcp",
                                                  "-noreset", "-screen", "0",
                                                  format("{0}x{1}x24", desktop.size.x, desktop.size.y)},
                         folder / "xvfb.log");
        close(pipe[1]);
        std::string number;
        pollfd waiting{pipe[0], POLLIN, 0};
        for (char c = 0; number.find('\n') == std::string::npos;) {
            if (poll(&waiting, 1, static_cast<int>(std::chrono::milliseconds(StartLimit).count())) != 1 ||
                read(pipe[0], &c, 1) != 1)
                break;
            number += c;
        }
        close(pipe[0]);
        if (number.find('\n') == std::string::npos)
            throw std::runtime_error("Xvfb did not start: " + engine::readFile(folder / "xvfb.log").value_or(""));
        m_environment = {"DISPLAY=:" + number.substr(0, number.find('\n'))};

        const engine::Rect& usable = desktop.usable;
        Child::output({"xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                       format("{0},{1},{2},{3}", usable.x, usable.y, usable.width, usable.height)},
                      folder / "xprop.log", m_environment);
    }

    /// What a program needs to open its windows here.
    const std::vector<std::string>& environment() const { return m_environment; }

private:
    std::optional<Child> m_server;
    std::vector<std::string> m_environment;
};

/// Where the game opens its window on that desktop, as the X server has it: its inside, from the screen's top left.
engine::Rect openedWindow(const Desktop& desktop)
{
    const TempFolder folder;
    const VirtualScreen server(desktop, folder.path());
    std::vector<std::string> environment = server.environment();
    environment.insert(environment.end(), {"SDL_AUDIODRIVER=absent", "LSAN_OPTIONS=detect_leaks=0"});
    const fs::path log = folder.path() / "game.log";
    Child game({engine::executableDir() + "/lurewick", "--data-dir", folder.path() / "saves", "--debug"}, log,
               environment);
    // The window is shown before the first frame, and so before the play state is logged.
    for (const auto limit = std::chrono::steady_clock::now() + StartLimit;
         engine::readFile(log).value_or("").find("PlayState :") == std::string::npos;) {
        if (game.hasEnded() || std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("the game did not come to play: " + engine::readFile(log).value_or(""));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    const std::string told =
        Child::output({"xwininfo", "-name", "Lurewick"}, folder.path() / "xwininfo.log", environment);
    const auto number = [&](const std::string& name) {
        const size_t at = told.find(name + ':');
        if (at == std::string::npos)
            throw std::runtime_error("xwininfo did not find the window: " + told);
        return std::stof(told.substr(at + name.size() + 1));
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
}

/// The game on a small desktop: its window, and the game laid out in a window of that size.
class WindowTest : public FishingTest, public testing::WithParamInterface<Desktop> {
protected:
    WindowTest() : WindowTest(openedWindow(GetParam())) {}

    explicit WindowTest(engine::Rect window) : FishingTest({.size = window.size()}), m_window(window) {}

    /// Where the widget lies on the screen, from its top left.
    engine::Rect onScreen(engine::Widget& widget) const
    {
        const engine::Rect world = widget.worldRect();
        const Ref<engine::Canvas> canvas = engine::Canvas::rootOf(widget.object());
        const engine::Rect inWindow =
            engine::Rect::between(canvas->worldToScreen(world.min()), canvas->worldToScreen(world.max()));
        return {m_window.x + inWindow.x, m_window.max().y - inWindow.max().y, inWindow.width, inWindow.height};
    }

    static testing::AssertionResult isUsable(const engine::Rect& rect)
    {
        const engine::Rect& usable = GetParam().usable;
        if (usable.contains(rect.min()) && usable.contains(rect.max()))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << format("{0}x{1} at {2},{3} is not wholly in the usable {4}x{5} at {6},{7}", rect.width, rect.height,
                         rect.x, rect.y, usable.width, usable.height, usable.x, usable.y);
    }

    engine::Rect m_window;
};

TEST_P(WindowTest, TheWindowAndTheCastButtonLieInTheUsableArea)
{
    EXPECT_TRUE(isUsable(m_window)) << "the window";
    EXPECT_NEAR(m_window.width / m_window.height, 16 / 9.f, 0.01f);
    EXPECT_TRUE(m_window.width == GetParam().usable.width || m_window.height == GetParam().usable.height)
        << "the window is as large as fits";

    putToSea();
    const std::vector<engine::ReachableControl> controls = engine::reachableControls();
    const auto button = std::ranges::find(controls, "FishingButton", &engine::ReachableControl::name);
    ASSERT_NE(button, controls.end());
    EXPECT_TRUE(isUsable(onScreen(*button->object->get<engine::Widget>()))) << "the cast button";
}

// A small screen with a panel at the top, and a laptop's with panels at the top and at the bottom.
INSTANTIATE_TEST_SUITE_P(Screen, WindowTest,
                         testing::Values(Desktop{{800, 600}, {0, 24, 800, 576}},
                                         Desktop{{1366, 768}, {0, 32, 1366, 704}}),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return format("{0}x{1}", info.param.size.x, info.param.size.y);
                         });

} // namespace

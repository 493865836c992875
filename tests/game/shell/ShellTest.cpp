/*
 * Brings up the shell for a test: launch registers the components, defines the play scene's
 * template around EmptySea and asks for the start scene, and arrive runs frames until that sea is
 * current and loading has ended.
 */
#include "tests/game/shell/ShellTest.h"

#include "engine/scene/Template.h"
#include "game/Components.h"

void ShellTest::launch()
{
    registerGameComponents();
    // The template below names this component, so it is registered before the scene can be built.
    registerComponent<EmptySea>("EmptySea");
    Template::define("Scenes/Play", R"({
        "EmptySea": {},
        "children": {"Camera": {"Camera": {}}, "RootCanvas": {"extends": "UI/Common/RootCanvas"}}
    })");
    stage().loadScene(eScene::Start);
}

void ShellTest::arrive()
{
    if (!runUntil([] { return scenes().getCurrentScene<EmptySea>() && !scenes().isLoading(); }))
        throw std::runtime_error("Stuck in the scene " + scenes().currentSceneName());
    runFrames();
}

void ShellTest::choose(const std::string& control)
{
    tap(controlAt(control));
    runSeconds(Fade);
}

bool ShellTest::shows(std::string_view text)
{
    return std::ranges::any_of(visibleTexts(), [&](const std::string& shown) { return shown == text; });
}

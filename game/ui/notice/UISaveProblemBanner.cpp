/*
 * Watches the save state of the preferences each frame and changes the strip only when that state
 * changes. A problem stays in sight for as long as it lasts, while the message that saving works
 * again hides itself after WorksAgainSeconds. The banner is kept across scenes, so a change of
 * scene does not end the watch.
 */
#include "game/ui/notice/UISaveProblemBanner.h"

#include "engine/app/Application.h"
#include "engine/scene/Template.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"

namespace {

using SaveProblem = engine::Preferences::SaveProblem;

/// How long "saving works again" stays in sight.
constexpr float WorksAgainSeconds = 4;

} // namespace

void UISaveProblemBanner::open()
{
    if (const Ref<Object> banner = Template::load("UI/Notice/UISaveProblemBanner").instantiate())
        banner->keepAcrossScenes();
}

void UISaveProblemBanner::describe(Fields& fields)
{
    fields("strip", m_strip);
    fields("text", m_text);
    fields("problemColor", m_problemColor);
    fields("savedColor", m_savedColor);
}

void UISaveProblemBanner::whenCreated()
{
    if (Console::assertThat(m_strip && m_text))
        m_strip->object().setActive(false);
}

void UISaveProblemBanner::eachFrame()
{
    const SaveProblem problem = Application::current().preferences().saveProblem();
    if (static_cast<int>(problem) == m_shownProblem) {
        // The test for more than 0 lets the countdown end only once. Unscaled time keeps it
        // running while game time is stopped.
        if (problem == SaveProblem::None && m_secondsToHide > 0 && (m_secondsToHide -= Time::unscaledDelta()) <= 0)
            m_strip->object().setActive(false);
        return;
    }
    m_shownProblem = static_cast<int>(problem);
    // With a problem, 0 means no countdown: one that returns 1 s after the good news drops the 3 s
    // that were left.
    m_secondsToHide = problem == SaveProblem::None ? WorksAgainSeconds : 0;
    const eString text = problem == SaveProblem::DiskFull  ? eString::MsgCannotSaveDiskFull
                         : problem == SaveProblem::Refused ? eString::MsgCannotSave
                                                           : eString::MsgSavingWorksAgain;
    TextExtension::setText(m_text, StringHelper::get(text));
    m_strip->setColor(problem == SaveProblem::None ? m_savedColor : m_problemColor);
    m_strip->object().setActive(true);
}

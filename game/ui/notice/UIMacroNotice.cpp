/*
 * Shows the text of each notice that the MacroNoticeManager sends, then fades it out. The group
 * starts at alpha 0, so nothing is seen before the first one.
 */
#include "game/ui/notice/UIMacroNotice.h"

#include "engine/ui/Canvas.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/notifications/MacroNoticeManager.h"
#include "game/shell/text/TextExtension.h"

void UIMacroNotice::describe(Fields& fields)
{
    fields("text", m_text);
    fields("canvasGroup", m_canvasGroup);
}

void UIMacroNotice::whenCreated()
{
    if (!Console::assertThat(m_text && m_canvasGroup))
        return;
    MacroNoticeManager::instance().addEvent(this, [this](const auto& notice) { onUpdateNoticeEvent(notice); });
    m_canvasGroup->setAlpha(0);
}

void UIMacroNotice::onUpdateNoticeEvent(const MacroNoticeEventData& notice)
{
    constexpr float ShownSeconds = 5, FadeSeconds = 0.5f;
    Console::trace("onUpdateNoticeEvent");
    TextExtension::setText(m_text, notice.desc);
    // The last argument delays the fade: 5 s of waiting and 0.5 s of fading make 5.5 s.
    TweenHelper::fadeCanvasGroup(m_canvasGroup, 1, 0, FadeSeconds, false, Ease::Linear, {}, {}, ShownSeconds);
}

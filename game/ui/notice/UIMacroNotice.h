#pragma once

#include "game/Prelude.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class CanvasGroup;
class Label;
} // namespace engine
struct MacroNoticeEventData;

/// The ticker: shows each piece of news from the MacroNoticeManager for a few seconds.
class UIMacroNotice : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;

private:
    void whenCreated() override;
    void onUpdateNoticeEvent(const MacroNoticeEventData& notice);

    Ref<Label> m_text;
    Ref<CanvasGroup> m_canvasGroup;
};

#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

/// Shows one tip after another while the boat lies idle.
class UITipWordBubble : public Component {
public:
    void describe(Fields& fields) override;
    void run();

private:
    void whenCreated() override;
    void whenEnabled() override;
    Routine coRun();

    Ref<Label> m_text;
    std::vector<int> m_tipStringIds;
    size_t m_curIndex = 0;
    Ref<CanvasGroup> m_canvasGroup;
    RoutineHandle m_coRun;
};

/// A short cut to the shop's no-ads offer.
class UINoAdsBubble : public Component {
public:
    void describe(Fields& fields) override;
    /// It stays hidden once no-ads is bought, early in the tutorial and on event maps.
    void setActive(bool active);

private:
    void whenCreated() override;

    Ref<CanvasGroup> m_canvasGroup;
    Ref<Image> m_imgIcon;
};

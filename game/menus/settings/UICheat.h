#pragma once

#include "game/Prelude.h"

/// A developer's panel, placed in no scene. Each operation takes what was typed, and ignores what is no number or is
/// out of range.
class UICheat : public Component {
public:
    void describe(Fields& fields) override;

    static void enterGold(std::string_view text);
    /// Power and length hold until the status is next calculated.
    static void enterPower(std::string_view text);
    static void enterLength(std::string_view text);
    static void enterGrade(std::string_view text);

private:
    Ref<Object> m_objCheatPanel;
};

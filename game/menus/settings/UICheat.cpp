/*
 * Parses what was typed and writes it straight into the user's wallet or status, dropping text
 * that fails the parse or the range test.
 */
#include "game/menus/settings/UICheat.h"

#include "engine/system/Format.h"
#include "game/data/user/User.h"

void UICheat::describe(Fields& fields)
{
    fields("objCheatPanel", m_objCheatPanel);
    fields.handler("onToggle", [this] { m_objCheatPanel->setActive(!m_objCheatPanel->isActiveSelf()); });
}

void UICheat::enterGold(std::string_view text)
{
    UserCurrency& wallet = User::instance().userCurrency();
    // The typed number is the total to reach, not an amount to add: with 300 held, typing 1000
    // passes 700, and typing 100 passes -200.
    if (const auto gold = parseLong(text); gold && *gold >= 0)
        wallet.increaseGold(*gold - wallet.gold());
}

void UICheat::enterPower(std::string_view text)
{
    if (const auto power = parseInt(text))
        User::instance().userStatus().cheatPower(static_cast<float>(*power));
}

void UICheat::enterLength(std::string_view text)
{
    if (const auto length = parseFloat(text); length && *length >= 3 && *length <= 50)
        User::instance().userStatus().cheatLength(*length);
}

void UICheat::enterGrade(std::string_view text)
{
    // -1 is the lowest grade let through.
    if (const auto grade = parseInt(text); grade && *grade >= -1 && *grade <= static_cast<int>(eSizeType::BigHuge))
        User::instance().userStatus().setBaitSize(static_cast<eSizeType>(*grade));
}

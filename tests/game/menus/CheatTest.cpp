/*
 * Feeds raw strings to the cheat entry functions and checks which value the user data ends up
 * with.
 */
#include "game/menus/settings/UICheat.h"
#include "tests/game/support/UserTest.h"

namespace {

using CheatTest = UserTest;

TEST_F(CheatTest, OnlyWholeEntriesWithinRangeCount)
{
    for (const char* gold : {"5000000000", "120", "-1", "12x", ""})
        UICheat::enterGold(gold);
    EXPECT_EQ(user().userCurrency().gold(), 120);

    // "2.9" and "51" come after "12.5" and must leave it in place.
    for (const char* length : {"12.5", "2.9", "51"})
        UICheat::enterLength(length);
    EXPECT_EQ(user().userStatus().length(), 12.5f);

    for (const char* grade : {"5", "6", "-2"})
        UICheat::enterGrade(grade);
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::BigHuge);
}

} // namespace

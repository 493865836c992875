/*
 * Plays the bait tip, the lost bait window and the quest list through the driver, and checks how
 * quest names are shortened. The first three tests put to sea, open their overlay through the UI
 * manager or from a template, tap controls by name and compare the saved user data with what the
 * screen offers. The last needs no game and calls the shortening function directly.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/overlays/UIBaitTipWindow.h"
#include "game/ui/quest/UIQuestLayoutGroup.h"
#include "game/ui/quest/UIQuestMini.h"
#include "tests/play/FishingTest.h"

namespace {

using OverlayTest = FishingTest;

TEST_F(OverlayTest, TheBaitTipListsTheFishOfTheNextSizeUp)
{
    putToSea();
    const FishTable& fishes = tableOf<FishTable>();
    // Each pair is the size just caught and the size its tip should list. BigHuge stands on both
    // sides, as nothing larger follows it.
    for (const auto& [caught, lured] :
         {std::pair{eSizeType::Big, eSizeType::Huge}, {eSizeType::BigHuge, eSizeType::BigHuge}}) {
        gameUI().openBaitTipWindow({fishes.getRowsBySizeType(eFishType::Fish, caught)->front()->id});
        awaitWindow("UIBaitTipWindow");

        std::vector<const FishRow*> listed;
        for (const auto& icon : gameUI().getLastWindow()->object().getAllInChildren<UIFishLayoutGroupItem>())
            listed.push_back(&rowOf<FishRow>(icon->tableId()));
        // Compares row pointers in order, so a missing, repeated or reordered icon fails as well
        // as a wrong one.
        EXPECT_EQ(listed, *fishes.getRowsBySizeType(eFishType::Fish, lured));
        game().back();
        awaitNoWindow();
    }
}

TEST_F(OverlayTest, TheFailedWindowTakesTheBaitAndAnAdBringsItBack)
{
    putToSea();
    // The bait has to differ from the default, or its loss would not show in the check after the
    // window opens.
    user().userStatus().setBaitSize(eSizeType::Big);
    gameUI().openFailedWindow();
    awaitWindow("UIFailedWindow");
    EXPECT_EQ(user().userStatus().eBaitSize(), user().userStatus().eDefaultBaitSize());

    tap("RecoverButton");
    tap("ContinueButton");
    await("the toast", [&] { return shows("Your bait is now ★★★!"); });
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::Big);
}

TEST_F(OverlayTest, AQuestIsFinishedByAnAdAndPaidOnlyOnRequest)
{
    putToSea();
    const QuestRow& quest = rowOf<QuestRow>(user().userQuest().getQuestId(eQuestSlot::Normal));
    // Starts at 1, so the first fish of the quest stays uncaught and the ad has something left to
    // complete.
    for (size_t i = 1; i < quest.fishIds.size(); ++i)
        user().userQuest().addFishId(quest.fishIds[i]);
    const auto gold = game().state().gold;

    const auto list =
        Template::load("UI/Quest/QuestList").instantiate<UIQuestLayoutGroup>(gameUI().getCanvas()->object());
    list->initialize();
    // A second call must rebuild the list, not append to it: the count stays 2.
    list->initialize();
    EXPECT_EQ(list->itemCount(), 2);

    tap("CompleteButton");
    tap("ContinueButton");
    await("the reward button", [&] { return game().findControl("RewardButton").has_value(); });
    // Completing the quest pays nothing yet; the gold moves after the reward button is tapped.
    EXPECT_EQ(game().state().gold, gold);
    tap("RewardButton");
    game().wait(3);
    EXPECT_EQ(game().state().gold, gold + quest.reward);
    EXPECT_FALSE(user().userQuest().isCompleted(eQuestSlot::Normal));
    EXPECT_EQ(std::ranges::count(game().controls(), "SkipQuestButton", &GameState::Control::name), 2);
    list->Dispose();
}

TEST(QuestName, IsShortenedByUtf16UnitsBetweenCharacters)
{
    const std::string a20(20, 'a');
    EXPECT_EQ(shortQuestName(a20 + "bc"), a20 + "bc");
    // 23 units are one over the limit of 22, so 21 are kept before the dots. The umlauts below
    // count as one unit each, though they take two bytes in UTF-8.
    EXPECT_EQ(shortQuestName(a20 + "bcd"), a20 + "b...");
    EXPECT_EQ(shortQuestName(a20 + "äö"), a20 + "äö");
    EXPECT_EQ(shortQuestName(a20 + "äöü"), a20 + "ä...");
    // The fish takes two UTF-16 units, 21 and 22. A cut after 21 would split it, so the name ends
    // after 20.
    EXPECT_EQ(shortQuestName(a20 + "🐟b"), a20 + "...");
}

} // namespace

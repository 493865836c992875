/*
 * Plays the game against services that can be told to succeed, fail, stall or come late, and
 * checks what ads, purchases and cloud saves answer. A test is first brought to the play scene by
 * startUp(); it then sets a behaviour, calls a manager and works the windows through the names of
 * their controls. Callbacks collect their answers in a vector of the fixture. The ad and cloud
 * helpers empty it as they check it, so an answer left over from one step fails the next. Tests
 * that restart the game call startUp() again, and set a behaviour in between when it must hold
 * while the services start.
 */
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/data/save/Records.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/store/InAppManager.h"
#include "game/shell/text/StringHelper.h"
#include "services/Conditions.h"
#include "services/Settings.h"
#include "tests/play/PlayTest.h"
#include "tools/drive/Tour.h"

namespace {

using services::Behaviour;
using services::Request;
using services::setBehaviour;
using services::setReachable;
using testing::ElementsAre;

constexpr Behaviour Failing{Behaviour::Fail};
// Succeeds after a delay of 8, on the scale of game().wait(): a wait of 7 still finds the loading
// overlay, and a wait of 9 is past one late step.
constexpr Behaviour Late{Behaviour::Succeed, 8};

/// The game of a player who is past the cartoon, the tutorial and today's gift.
class ServicesTest : public PlayTest {
protected:
    void SetUp() override { startUp(); }

    // The player's flags can be set only once the user's data is there, and have to be set while
    // the logo is still up, before the game moves on to the cartoon or the tutorial.
    void startUp()
    {
        await("the player's state", [this] { return game().state().scene == "Logo"; });
        game().wait(0.05);
        User::instance().userInfo().setShowCartoon(true);
        User::instance().userTutorial().completeAll();
        if (User::instance().userDailyReserve().isReserveDone())
            User::instance().userDailyReserve().reserve();
        awaitPlayScene();
    }

    void awaitPlayScene()
    {
        // The scene may already be called Play while it is still loading, so both conditions are
        // needed.
        await("the play scene",
              [this] { return game().state().scene == "Play" && !GameSceneManager::instance().isLoading(); });
        awaitReadyToCast();
    }

    /// Lets overlays fade, and checks that none stays.
    void expectPlayerIsFree()
    {
        game().wait(3);
        EXPECT_FALSE(GameSceneManager::instance().isUILoading());
        awaitReadyToCast();
    }

    void awaitText(eString text)
    {
        await(
            StringHelper::get(text), [&] { return shows(StringHelper::get(text)); }, 2);
    }
};

// Each call of show() adds its answer to m_answers, in the order in which the answers arrive.
class AdPlacementTest : public ServicesTest {
protected:
    static constexpr eAdsSystem Rewarded = eAdsSystem::ShopFreeGold;
    static constexpr eAdsSystem Interstitial = eAdsSystem::FishingSuccess;
    using LoadResult = GameAdsManager::eAdsLoadResult;

    static GameAdsManager& ads() { return GameAdsManager::instance(); }
    static bool isMusicPlaying()
    {
        return SoundManager::instance().speakers(SoundType::Bgm).at(0)->sound().isPlaying();
    }

    void show(eAdsSystem placement)
    {
        ads().showAds(placement, [this](bool success) { m_answers.push_back(success); });
    }

    /// The show is over, with this one answer.
    void expectAnswer(bool success)
    {
        // Time passes before the answers are compared, so a second, later answer to the same show
        // would be caught too.
        expectPlayerIsFree();
        EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(success));
        EXPECT_FALSE(ads().isShowing());
    }

    std::vector<bool> m_answers;
};

TEST_F(AdPlacementTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd)
{
    SoundManager::instance().play(eResource::BgmMain1, SoundType::Bgm, 0, 0, true);
    game().wait(0.1);
    show(Rewarded);
    game().wait(1);
    EXPECT_FALSE(isMusicPlaying());
    // The second ad is refused at once while the first is on the screen. Its answer is taken out
    // here, so that expectAnswer() below sees only that of the first.
    show(Interstitial);
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(false)) << "one ad at a time";
    tap("ContinueButton");
    expectAnswer(true);
    EXPECT_TRUE(isMusicPlaying());

    show(Rewarded);
    game().wait(1);
    // Leaving a rewarded ad early brings a message and the answer false, whereas closing an
    // interstitial, further down, counts as shown and answers true.
    game().back();
    awaitText(eString::MsgAdsNoStop);
    expectAnswer(false);

    show(Interstitial);
    tap("AdCard/CloseButton");
    expectAnswer(true);
}

TEST_F(AdPlacementTest, SoundsWaitWhileAnAdIsClosing)
{
    SoundManager::instance().stop(SoundType::Bgm);
    game().wait(0.1);
    // Music asked for while the ad is not yet closed is held back, not dropped: it sounds after
    // setClosed(true) without a second call to play().
    ads().setClosed(false);
    SoundManager::instance().play(eResource::BgmMain2, SoundType::Bgm);
    game().wait(0.5);
    EXPECT_FALSE(isMusicPlaying());
    ads().setClosed(true);
    game().wait(0.1);
    EXPECT_TRUE(isMusicPlaying());
}

TEST_F(AdPlacementTest, TheSeaIsHeardAgainAfterAnAdDuringWhichAnEffectStarted)
{
    show(Interstitial);
    playSE(eResource::SeGetCoin);
    tap("AdCard/CloseButton");
    expectAnswer(true);
    // Effects have several speakers, so the sea is looked for on all of them by its resource.
    EXPECT_TRUE(std::ranges::any_of(SoundManager::instance().speakers(SoundType::SE), [](const auto& speaker) {
        return speaker->resId() == static_cast<int>(eResource::SeSeaWave) && speaker->sound().isPlaying();
    }));
}

TEST_F(AdPlacementTest, ABadNetworkGivesOneAnswerAndLeavesNoOverlay)
{
    setBehaviour(Request::AdShow, Late);
    show(Rewarded);
    game().wait(7);
    EXPECT_TRUE(GameSceneManager::instance().isUILoading());
    tap("ContinueButton");
    expectAnswer(true);

    setReachable(false);
    // Both placements answer false without a network, but a message is expected only for the
    // rewarded one, which the player asked for.
    show(Interstitial);
    expectAnswer(false);
    show(Rewarded);
    awaitText(eString::MsgNotConnectNetWork);
    expectAnswer(false);
    setReachable(true);

    // The first show fails on the screen, and the second for want of an ad.
    setBehaviour(Request::AdShow, Failing);
    setBehaviour(Request::AdLoad, Failing);
    for (const eAdsSystem placement : {Rewarded, Rewarded, Interstitial, Interstitial}) {
        show(placement);
        if (placement == Rewarded)
            awaitText(eString::MsgAdsLoading);
        expectAnswer(false);
    }
}

TEST_F(AdPlacementTest, WithoutANetworkThatStartsEveryPlacementAnswersFalse)
{
    game().restart();
    // Set after the restart and before startUp(), so that it is in force when the ads network is
    // started.
    setBehaviour(Request::AdsInitialize, Failing);
    startUp();
    show(Rewarded);
    expectAnswer(false);
}

TEST_F(AdPlacementTest, ACallerThatThrowsOrAnUnknownRowBlocksNoLaterAd)
{
    // The exception must not leave the ad manager in its showing state. It ends up among the
    // game's errors, which are checked below.
    ads().showAds(Interstitial, [](bool) { throw std::runtime_error("the window has gone"); });
    tap("AdCard/CloseButton");
    expectPlayerIsFree();
    show(static_cast<eAdsSystem>(99));
    expectAnswer(false);
    EXPECT_THAT(game().takeErrors(), testing::Contains(testing::HasSubstr("the window has gone")));

    // Changes the loaded table in place, so that the rewarded placement names a kind of unit that
    // showAds() answers with false.
    AdsSystemRow& row = const_cast<AdsSystemRow&>(rowOf<AdsSystemRow>(static_cast<int>(Rewarded)));
    row.adsUnit = KLib::AdsUnit::eUnit::Native;
    show(Rewarded);
    expectAnswer(false);

    show(Interstitial);
    tap("AdCard/CloseButton");
    expectAnswer(true);
}

TEST_F(AdPlacementTest, RemovingAdsLastsAndSparesTheUnaffectedPlacements)
{
    ads().noAds();
    game().restart();
    startUp();
    show(Interstitial);
    // Checked without any wait: once ads are removed, an interstitial is refused within the call
    // itself.
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(false));

    std::optional<LoadResult> loaded;
    ads().asyncRewardLoaded(ads(), [&](LoadResult result) { loaded = result; });
    game().wait(1);
    EXPECT_EQ(loaded, LoadResult::Done);
    show(eAdsSystem::ExpandAquariumSlot);
    tap("ContinueButton");
    expectAnswer(true);
}

TEST_F(AdPlacementTest, AReadinessWaitAnswersOnceOrNotAtAll)
{
    game().restart();
    // A load that never answers leaves the readiness wait to end by its own time limit or by the
    // loss of the network.
    setBehaviour(Request::AdLoad, {Behaviour::Stall});
    startUp();
    std::vector<LoadResult> results;
    Component& button = Object::create("Button").add<Component>();
    const auto wait = [&] { ads().asyncRewardLoaded(button, [&](LoadResult result) { results.push_back(result); }); };

    // Two waits for the same button give one answer between them. The limit falls between 9.9 and
    // 10.9: nothing has come after the first wait, and one TimeOut after the second.
    wait();
    wait();
    game().wait(9.9);
    EXPECT_THAT(results, ElementsAre());
    game().wait(1);

    ads().stopRewardLoaded(button);
    wait();
    setReachable(false);
    game().wait(1);
    setReachable(true);

    ads().stopRewardLoaded(button);
    wait();
    // A wait whose button is disabled stays silent: 12 is past the limit, and yet no third result
    // appears.
    button.setEnabled(false);
    game().wait(12);
    EXPECT_THAT(results, ElementsAre(LoadResult::TimeOut, LoadResult::InternetReachable));
}

class PurchaseTest : public ServicesTest {
protected:
    static InAppManager& inApp() { return InAppManager::instance(); }
    static std::string productId(int index) { return tableOf<InAppTable>().getAllProductIds().at(index); }

    // The grant notes the product's id, so m_granted shows what was paid out, in which order and
    // how often.
    void buy(const std::string& id)
    {
        inApp().purchase(id, [this, id] { m_granted.push_back(id); });
    }

    std::vector<std::string> m_granted;
};

TEST_F(PurchaseTest, TheStoreListsEveryProduct)
{
    for (const std::string& id : tableOf<InAppTable>().getAllProductIds()) {
        EXPECT_NE(inApp().getLocalizedInfo(id).title, "") << id;
        EXPECT_NE(inApp().getLocalizedInfo(id).price, "") << id;
    }
    EXPECT_EQ(inApp().getLocalizedInfo("unlisted").price, "");
}

TEST_F(PurchaseTest, PricesAreWrittenAsAStoreInThePlayersLanguageWritesThem)
{
    const std::string pack = "lurewick.captains_pack";
    EXPECT_EQ(inApp().getLocalizedInfo(pack).price, "$5.99");
    // The escapes are no-break spaces, which an ordinary space would not equal.
    const std::pair<eLanguage, std::string> others[] = {
        {eLanguage::De, "5,99\u00A0$"}, {eLanguage::Fr, "5,99\u00A0$US"}, {eLanguage::Pt, "US$\u00A05,99"}};
    for (const auto& [language, price] : others) {
        gallery::setDeviceLanguage(language);
        game().restart();
        startUp();
        EXPECT_EQ(inApp().getLocalizedInfo(pack).price, price) << nameOf(language);
    }
}

TEST_F(PurchaseTest, OnlyAConfirmedPurchaseIsGrantedAndOnlyOnce)
{
    buy("unlisted");
    buy(productId(0));
    tap("CancelButton");

    setReachable(false);
    buy(productId(0));
    awaitText(eString::MsgNotConnectNetWork);
    setReachable(true);

    setBehaviour(Request::Purchase, Failing);
    buy(productId(0));
    expectPlayerIsFree();
    // Covers the four attempts above together: an unlisted product, a cancelled purchase, one
    // without a network and one that the store failed.
    EXPECT_THAT(m_granted, ElementsAre());

    setBehaviour(Request::Purchase, Late);
    buy(productId(1));
    // Asked for while the purchase before it is still open, so it is refused: no second
    // confirmation appears and only product 1 is granted. The wait of 10 outlasts the late answer.
    buy(productId(2));
    tap("ConfirmButton");
    game().wait(10);
    expectPlayerIsFree();
    EXPECT_FALSE(game().findControl("ConfirmButton"));
    EXPECT_THAT(m_granted, ElementsAre(productId(1)));
}

TEST_F(PurchaseTest, AProductThatWasNotAskedForStaysPendingUntilItIs)
{
    // The grant of a cancelled purchase is still stored when the store reports another product.
    buy(productId(0));
    tap("CancelButton");
    // Goes straight to the store, past the game's manager, so the game has no grant for this
    // product.
    services::store().purchase(productId(1));
    tap("ConfirmButton");

    game().restart();
    startUp();
    EXPECT_THAT(m_granted, ElementsAre());
    buy(productId(1));
    // No button is tapped: the pending purchase is granted without a new confirmation. The next
    // purchase of the same product asks again, which shows that the pending one was used up.
    game().wait(1);
    EXPECT_THAT(m_granted, ElementsAre(productId(1)));

    buy(productId(1));
    tap("CancelButton");
    EXPECT_EQ(m_granted.size(), 1u);
}

TEST_F(PurchaseTest, AStoreThatFailedToStartIsTriedAgain)
{
    game().restart();
    setBehaviour(Request::StoreInitialize, Failing);
    startUp();
    setBehaviour(Request::StoreInitialize, {});
    // This attempt finds the store not started and opens no confirmation, but it sets off a new
    // start, so the one after it goes through.
    buy(productId(0));
    game().wait(1);
    EXPECT_FALSE(game().findControl("ConfirmButton"));

    buy(productId(0));
    tap("ConfirmButton");
    EXPECT_THAT(m_granted, ElementsAre(productId(0)));
}

class CloudSaveTest : public ServicesTest {
protected:
    static GameSocialGoogle& google() { return *GameSocialManager::instance().google(); }
    static UserCurrency& wallet() { return User::instance().userCurrency(); }

    SocialResultCallback record()
    {
        return [this](eSocialResult result) { m_results.push_back(result); };
    }

    void expectResult(eSocialResult result)
    {
        // Waits for the first answer, then lets more time pass before comparing, so that a request
        // answered twice fails.
        await("a result", [this] { return !m_results.empty(); });
        expectPlayerIsFree();
        EXPECT_THAT(std::exchange(m_results, {}), ElementsAre(result));
        EXPECT_FALSE(google().isLogining());
    }

    void save(eSocialResult expected = eSocialResult::Success)
    {
        google().saveToCloud(record());
        expectResult(expected);
    }

    // The texts as the preferences hold them, in the order of the keys, so two calls can be
    // compared entry by entry.
    std::vector<std::string> storedRecords()
    {
        std::vector<std::string> records;
        for (int key = 0; key < UserDataKeyCount; ++key)
            records.push_back(game().app().preferences().getString(nameOf(static_cast<eUserDataKey>(key))));
        return records;
    }

    std::vector<eSocialResult> m_results;
};

TEST_F(CloudSaveTest, ASaveFromOneDataFolderRestoresEveryRecordInAnother)
{
    const TempFolder cloud;
    // The cloud is kept outside the data folder, which is deleted below to stand for another
    // device.
    services::settings().cloudFolder = cloud.path();
    // More than 32 bits can hold, so an amount cut down on its way through the cloud would show.
    wallet().increaseGold(5'000'000'000);
    const std::int64_t gold = wallet().gold();
    std::vector<std::string> saved;
    // The records are taken inside the callback, at the moment the save is answered, before play
    // can change them.
    google().saveToCloud([&](eSocialResult) { saved = storedRecords(); });
    await("the save", [&] { return !saved.empty(); });
    ASSERT_EQ(saved.size(), 22u);

    game().quit();
    std::filesystem::remove_all(dataDir());
    game().restart(3600);
    startUp();
    // A new player must have another amount, or the wait for the gold below would be over before
    // the load had done anything.
    ASSERT_NE(wallet().gold(), gold);
    services::settings().cloudFolder = cloud.path();
    google().loadFromCloud(record());
    tap("YesButton");
    // Spoil whatever this folder had stored, so that every record must come from the cloud.
    for (int key = 0; key < UserDataKeyCount; ++key)
        game().app().preferences().remove(nameOf(static_cast<eUserDataKey>(key)));
    await("the records", [&] { return wallet().gold() == gold; });

    EXPECT_EQ(storedRecords(), saved);
    awaitPlayScene();
    expectResult(eSocialResult::Success);
}

TEST_F(CloudSaveTest, EachStepOfASaveCanFailOrComeLate)
{
    setReachable(false);
    save(eSocialResult::InternetReachable);
    setReachable(true);
    // Each step fails once and from then on succeeds late, so the later rounds also pass through
    // slow earlier steps.
    for (const Request step : {Request::SignIn, Request::OpenSavedGame, Request::CommitSavedGame}) {
        setBehaviour(step, Failing);
        save(eSocialResult::Fail);
        setBehaviour(step, Late);
    }
    // Signing in after a refusal replaces the guest that the refusal left, with nothing logged.
    EXPECT_THAT(game().takeErrors(), ElementsAre());

    // A second save is refused, and does not take the first one's answer, while the first signs in, opens or commits.
    game().restart();
    startUp();
    for (const Request step : {Request::SignIn, Request::OpenSavedGame, Request::CommitSavedGame})
        setBehaviour(step, Late);
    google().saveToCloud(record());
    // The three steps of the first save last 8 each and end at about 8, 16 and 24. The second
    // saves come at 0, 9 and 18, one within each step, and each is refused at once.
    for (int step = 0; step < 3; ++step) {
        std::optional<eSocialResult> second;
        google().saveToCloud([&](eSocialResult result) { second = result; });
        EXPECT_EQ(second, eSocialResult::Fail);
        game().wait(9);
    }
    expectResult(eSocialResult::Success);
}

TEST_F(CloudSaveTest, ALoadThatFailsOrIsDeclinedChangesNothing)
{
    google().loadFromCloud(record());
    expectResult(eSocialResult::NoCloudData);
    save();

    google().loadFromCloud(record());
    // A declined load gives no answer at all. Had it given one, the next comparison, which allows
    // a single Fail, would not hold.
    tap("NoButton");
    expectPlayerIsFree();

    // A save is refused while a load opens, and the load's yes while a save commits.
    google().loadFromCloud(record());
    google().saveToCloud(record());
    EXPECT_THAT(std::exchange(m_results, {}), ElementsAre(eSocialResult::Fail));
    awaitWindow("UIMessageWindow");
    setBehaviour(Request::CommitSavedGame, Late);
    // The save is held up in its commit when the load is confirmed, so the load's Fail comes first
    // and the save's Success after it.
    google().saveToCloud(record());
    tap("YesButton");
    await("both answers", [this] { return m_results.size() == 2; });
    EXPECT_THAT(std::exchange(m_results, {}), ElementsAre(eSocialResult::Fail, eSocialResult::Success));
    setBehaviour(Request::CommitSavedGame, {});
    // Makes the local records differ from the saved ones, so that a load which went through in
    // spite of its failure would show in the comparison at the end.
    wallet().increaseGold(777);
    const std::vector<std::string> before = storedRecords();

    setBehaviour(Request::OpenSavedGame, Failing);
    google().loadFromCloud(record());
    expectResult(eSocialResult::Fail);
    setBehaviour(Request::OpenSavedGame, {});

    setBehaviour(Request::ReadSavedGame, Failing);
    google().loadFromCloud(record());
    tap("YesButton");
    expectResult(eSocialResult::Fail);
    setBehaviour(Request::ReadSavedGame, {});
    EXPECT_THAT(game().errors(), testing::IsEmpty());

    const std::string path = dataDir() / "cloud/LurewickData_001.save";
    std::string bytes = readFile(path).value();
    // Overwrites 64 bytes that begin 200 before the end and keeps the length, so the content is
    // wrong but the file is not short. The file must have at least 200 bytes, or replace() throws.
    writeFileAtomically(path, bytes.replace(bytes.size() - 200, 64, 64, 'A'));
    google().loadFromCloud(record());
    tap("YesButton");
    expectResult(eSocialResult::DamagedCloudData);
    EXPECT_EQ(google().damagedCloudCopy(), path + ".damaged-1");
    game().takeErrors();
    EXPECT_EQ(storedRecords(), before);
}

} // namespace

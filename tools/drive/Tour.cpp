/*
 * Leads a game through its sights in a fixed order and calls `look` with a name at each. Tour does
 * the walking: it opens the gallery's exhibits, and over each sight it runs the tutorial steps
 * that backdropOf assigns to it. The full tour goes from the cartoon through an empty save to a
 * rich one, while the short one keeps only sights that have steps. Both visit the sea before the
 * aquarium.
 */
#include "tools/drive/Tour.h"

#include "engine/core/Time.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/shell/ads/GameAdsManager.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/store/InAppManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/overlays/UIAreaTitle.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/AreaType.h"
#include "tools/drive/Gallery.h"

#include <cstdlib>

namespace gallery {

namespace {

// These serve both as names passed to `look` and as backdrops that steps are matched against.
constexpr const char* SeaHud = "Sea";
constexpr const char* AquariumHud = "Aquarium";

/// The sight over which a step of the tutorial comes. Steps of one hundred belong together.
std::string backdropOf(int step)
{
    // Single steps are checked before the switch, because their hundred would claim them: 702
    // would fall to the group of 700.
    constexpr int SendFish = 702;
    if (step == eTutorial::Carry || step == eTutorial::UseBait)
        return "UISuccessWindow";
    if (step == SendFish)
        return "UISendAquariumWindow";
    // Whole division drops the last two digits, so 702 gives 700. The window names below must
    // equal an exhibit's name(), tab included, or the steps over it are silently left out.
    switch (step / 100 * 100) {
    case eTutorial::Upgrade: return "UIBoxMenuWindow";
    case eTutorial::OptionItem: return "UIShopWindow-ItemTab";
    case eTutorial::Fishnet: return "UICarryWindow";
    case eTutorial::Aquarium:
    case eTutorial::DecoSetting: return AquariumHud;
    default: return SeaHud;
    }
}

class Tour {
public:
    Tour(Driver& game, std::function<void(const std::string&)> look) : m_game(game), m_look(std::move(look)) {}

    /// Only the tutorial's steps, each over its own sight.
    void runSteps()
    {
        // Must be set before the first sight, since showWithSteps and showExhibitsOf both go by
        // it.
        m_isOnlySteps = true;
        prepareSave(m_game);
        showWithSteps(SeaHud);
        showExhibitsOf(eScene::Play);
        SceneHelper::loadScenePlayToAquarium();
        await([this] { return m_game.findControl("ExitButton").has_value(); });
        m_game.wait(2);
        showWithSteps(AquariumHud);
    }

    void run()
    {
        // The cartoon plays only on a save that has not seen it, so it comes before anything else.
        // The restart then cuts it short.
        showCartoon();
        m_game.restart();
        // First as a new player finds them, with an empty hold, catalog and aquarium.
        prepareSave(m_game, Save::Empty);
        showNewPlayersExhibits();
        // Fills the same save that the new player's round has just used.
        prepareSave(m_game);
        showWithSteps(SeaHud);
        showSeaTexts();
        showServices();
        showExhibitsOf(eScene::Play);
        // Comes last at the sea because it sells the hold that the exhibits show full.
        showCast();

        SceneHelper::loadScenePlayToAquarium();
        showAfter(0.5, "Loading");
        await([this] { return m_game.findControl("ExitButton").has_value(); });
        m_game.wait(2);
        showWithSteps(AquariumHud);
        showExhibitsOf(eScene::Aquarium);
    }

private:
    // Names the last sight shown, which tells where a tour of many minutes came to a halt.
    void await(const std::function<bool()>& done)
    {
        if (!m_game.waitFor(done, 60))
            throw std::runtime_error("the tour is stuck after " + m_lastSight);
    }

    void tap(const std::string& control)
    {
        await([&] { return m_game.findControl(control).has_value(); });
        m_game.tap(m_game.control(control));
    }

    void showAfter(double seconds, const std::string& sight)
    {
        m_game.wait(seconds);
        m_look(m_lastSight = sight);
    }

    void showCartoon()
    {
        constexpr int Panels = 4;
        constexpr double PanelSeconds = 5.6;
        await([this] { return m_game.state().playState == "Cartoon"; });
        // The first wait is half a panel, so each look falls in the middle of one: at 2.8, 8.4, 14
        // and 19.6 seconds.
        for (int panel = 1; panel <= Panels; ++panel)
            showAfter(panel == 1 ? PanelSeconds / 2 : PanelSeconds, format("Cartoon-{0}", panel));
    }

    // In the short tour the sight itself is passed over and only its steps are shown, in the order
    // of the table.
    void showWithSteps(const std::string& sight)
    {
        if (!m_isOnlySteps)
            showAfter(0, sight);
        for (const TutorialRow* step : tableOf<TutorialTable>().rows())
            if (backdropOf(step->id) == sight)
                showStep(*step);
    }

    // Steps are forced to run whatever the save says, and are cut off once seen. The time scale is
    // put back by hand, so that a step which slows or stops time does not hold up the next sight.
    void showStep(const TutorialRow& step)
    {
        const float timeScale = Time::scale();
        const auto windows = m_game.state().windows;
        TutorialManager::instance().runTutorial(step.id, /*forceRun=*/true);
        // Waits out the step's own delay and fade: 0.5 and 0.2 seconds make a look after 1 second.
        showAfter(step.openDelayTime + step.fadeOpenTime + 0.3, format("Tutorial-{0}", step.id));
        TutorialManager::instance().Dispose();
        Time::setScale(timeScale);
        // The first step starts a look round the ground.
        await([&] { return m_game.state().windows.size() <= windows.size(); });
        m_game.wait(0.5);
    }

    void showSeaTexts()
    {
        UIPlayScene::current()->uiAreaTitle().run(eAreaType::Sea);
        showAfter(1, "Sea-Title");
        m_game.wait(3);
        post<MsgUIPopDontMoveTriggerTextEffect>(StringHelper::get(eString::NoMoreBoatMove));
        showAfter(0.9, "Sea-Limit");
        m_game.wait(2);
    }

    void showServices()
    {
        // The result does not matter here, only the sheet, which is looked at while the ad runs
        // and again once it can be left.
        GameAdsManager::instance().showAds(eAdsSystem::ShopFreeGold, [](bool) {});
        showAfter(1, "Ad");
        await([this] { return m_game.findControl("ContinueButton").has_value(); });
        showAfter(0.5, "Ad-Watched");
        tap("ContinueButton");
        m_game.wait(2);

        InAppManager::instance().purchase(tableOf<InAppTable>().getAllProductIds().back(), [] {});
        await([this] { return m_game.findControl("CancelButton").has_value(); });
        showAfter(0.5, "Purchase");
        tap("CancelButton");
        m_game.wait(2);
    }

    // For the short tour, exhibits without steps are not even opened.
    void showExhibitsOf(const std::string& scene)
    {
        for (const Exhibit& exhibit : exhibits()) {
            if (exhibit.scene != scene || (m_isOnlySteps && !hasSteps(exhibit.name())))
                continue;
            open(m_game, exhibit);
            showWithSteps(exhibit.name());
            // A step may take its window with it.
            if (!m_game.state().windows.empty())
                close(m_game, exhibit);
        }
    }

    // Ends back at the sea, where the next prepareSave waits for the FishingButton.
    void showNewPlayersExhibits()
    {
        for (const char* scene : {eScene::Play, eScene::Aquarium})
            for (const Exhibit& exhibit : exhibits()) {
                if (exhibit.scene != scene)
                    continue;
                open(m_game, exhibit);
                // The suffix keeps names unique, as the same exhibits come again with the rich
                // save.
                showAfter(0, exhibit.name() + "-New");
                close(m_game, exhibit);
            }
        enterScene(m_game, eScene::Play);
    }

    void showCast()
    {
        // prepareSave left the hold full, so it is emptied before the cast.
        User::instance().userCarry().sellFish();
        m_game.press(m_game.control("FishingButton"));
        showAfter(0.3, "Sea-Casting");
        m_game.release();
        await([this] { return m_game.state().fishingState == "Reeling"; });
        post<MsgUIPopTriggerTextEffect>(eTriggerText::Fishing, StringHelper::get(eString::ChestFull));
        showAfter(0.9, "Sea-Reeling");
        // The button is held until reeling ends, with a catch or without.
        m_game.press(m_game.control("FishingButton"));
        await([this] { return m_game.state().fishingState != "Reeling"; });
        m_game.release();
        m_game.wait(2);
        // Something may have bitten.
        if (m_game.findControl("BaitButton"))
            tap("BaitButton");
        m_game.wait(2);
    }

    static bool hasSteps(const std::string& sight)
    {
        return std::ranges::any_of(tableOf<TutorialTable>().rows(),
                                   [&](const TutorialRow* step) { return backdropOf(step->id) == sight; });
    }

    Driver& m_game;
    std::function<void(const std::string&)> m_look;
    std::string m_lastSight = "the start";
    bool m_isOnlySteps = false;
};

} // namespace

void setDeviceLanguage(eLanguage language)
{
    // LC_ALL outranks LANG and the other LC_ variables, and the 1 replaces a value that is already
    // set.
    setenv("LC_ALL", LanguageHelper::tagOf(language), 1);
}

void tour(Driver& game, const std::function<void(const std::string&)>& look)
{
    Tour(game, look).run();
}

void tourSteps(Driver& game, const std::function<void(const std::string&)>& look)
{
    Tour(game, look).runSteps();
}

} // namespace gallery

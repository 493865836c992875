/*
 * Fills a panel from the manager's list and passes taps back to the manager. RequestAppData hides
 * everything, and the answer then shows either the notice for no network or the featured app and
 * one item for each other app. Icons arrive separately: the featured one stays black and a list
 * item stays hidden until its icon is there. The manager is shared and reads its build type when a
 * request runs, so the type has to be set before the panels ask.
 */
#include "klib/platform/crossapp/CrossAppPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/Device.h"
#include "services/Settings.h"

namespace CrossApp {
namespace {

bool isThisApp(const std::string& package)
{
    return package == services::settings().applicationId;
}

/// Gives `target` the app's icon and then calls `shown`, unless the icon never comes or `target` is gone by then.
void requestIcon(const auto& app, Ref<Image> target, Action shown)
{
    const auto apply = [target, shown](bool success, const Sprite& icon) {
        if (success && target) {
            target->setSprite(icon);
            shown();
        }
    };
    CrossAppManager& manager = CrossAppManager::instance();
    if (manager.buildType() == CrossAppManager::BuildType::Local)
        manager.RequestLocalImage(app.iconLocalFileName, apply);
    else
        manager.RequestImage(app.icon, apply);
}

void showText(Label& label, int textId, const std::string& text)
{
    if (textId != 0)
        label.setTextId(textId);
    else
        label.setText(text);
}

} // namespace

const char* nameOf(Log event)
{
    // The names stand in the order of the enumerators, since the value is the index: ClickNI is 3
    // and gives the fourth name. A new event needs its name at the same place; at() throws for a
    // value past the end.
    static constexpr std::array Names = {"Request", "ClickMI", "ClickMG", "ClickNI", "ClickNG"};
    return Names.at(static_cast<std::size_t>(event));
}

void UINormalData::describe(Fields& fields)
{
    fields("clickBtn", clickBtn);
    fields("Icon", Icon);
    fields("download", download);
    fields("installed", installed);
    fields("newUpdate", newUpdate);
    fields("title", title);
}

namespace CanvasUI {

void UIController::describe(Fields& fields)
{
    fields("mainRoot", m_mainRoot);
    fields("mainBtn", m_mainBtn);
    fields("mainIcon", m_mainIcon);
    fields("mainTitle", m_mainTitle);
    fields("mainDesc", m_mainDesc);
    fields("normalRoot", m_normalRoot);
    fields("listParent", m_listParent);
    fields("appDataTemplate", m_appDataTemplate);
    fields("noNetwork", m_noNetwork);
}

void UIController::RequestAppData()
{
    m_mainRoot->setActive(false);
    // Black turns the sprite into a silhouette until showMain's icon arrives and white restores
    // its own colours.
    m_mainIcon->setColor(Color::black());
    m_normalRoot->setActive(false);
    m_noNetwork->setActive(false);

    // The answer may come frames later, when the panel is already destroyed. `self` is tested
    // before any member is touched, and in that case nothing is logged either.
    CrossAppManager::instance().RequestAppData([this, self = Ref(this)](bool hasList) {
        if (!self)
            return;
        m_noNetwork->setActive(!hasList);
        if (hasList) {
            // A copy, so the loops below do not depend on the manager keeping this list. It is
            // there whenever hasList is true.
            const AppData list = *CrossAppManager::instance().appData();
            showMain(list.mainData);
            m_normalRoot->setActive(true);
            // Those still hidden go too, or an icon that came late would show its app twice.
            for (const Ref<Object>& item : m_listParent->children()) {
                // Only a hidden child without UINormalData is kept.
                if (item->isActiveSelf() || item->get<UINormalData>())
                    item->destroy();
            }
            for (const NormalData& app : list.normalDatas) {
                // The running game does not advertise itself in the list, and an entry with a
                // malformed package name gets no item.
                if (services::isPackageName(app.package) && !isThisApp(app.package))
                    addItem(app);
            }
        }
        invokeIfSet(onLog, Log::Request, hasList ? "success" : "fail");
    });
}

void UIController::showMain(const MainData& app)
{
    showText(*m_mainTitle, app.titleId, app.title);
    showText(*m_mainDesc, app.descId, app.desc);
    // showMain runs again for each new list. Without the clearing, one tap after a second request
    // would call OnMainClick twice.
    m_mainBtn->onClick.clear();
    // The package name is captured by value, because `app` belongs to a list that is gone by the
    // time of a tap.
    m_mainBtn->onClick.connect(this, [this, package = app.package] { OnMainClick(package); });
    m_mainRoot->setActive(true);
    requestIcon(app, m_mainIcon, [icon = m_mainIcon] { icon->setColor(Color::white()); });
}

void UIController::addItem(const NormalData& app)
{
    const Ref<UINormalData> item = m_appDataTemplate.instantiate<UINormalData>(m_listParent);
    // Shown again only by the icon's callback below, so an app whose icon never comes does not
    // appear as an empty row.
    item->object().setActive(false);
    item->newUpdate->setActive(app.newUpdate);
    item->installed->setActive(app.installed);
    item->download->setActive(!app.installed);
    showText(*item->title, app.titleId, app.title);
    item->clickBtn->onClick.clear();
    item->clickBtn->onClick.connect(this, [this, package = app.package] { OnNormalClick(package); });
    requestIcon(app, item->Icon, [item] { item->object().setActive(true); });
}

void UIController::OnMainClick(const std::string& packageName)
{
    // The featured app may be this game itself. Launching it would be pointless, so its store page
    // is opened, and no click is logged.
    if (isThisApp(packageName))
        return CrossAppManager::instance().StartStore(packageName);
    const bool launched = CrossAppManager::instance().StartApp(packageName);
    invokeIfSet(onLog, launched ? Log::ClickMI : Log::ClickMG, packageName);
}

// Needs no test for this app, since RequestAppData gives it no item.
void UIController::OnNormalClick(const std::string& packageName)
{
    const bool launched = CrossAppManager::instance().StartApp(packageName);
    invokeIfSet(onLog, launched ? Log::ClickNI : Log::ClickNG, packageName);
}

void UILandScapeController::whenStarted()
{
    // This changes the shared manager, so it affects requests from other panels too.
    CrossAppManager::instance().setBuildType(CrossAppManager::BuildType::Local);
}

} // namespace CanvasUI

void Edit::describe(Fields& fields)
{
    fields("buildType", m_buildType);
    fields("pController", m_pController);
    fields("lController", m_lController);
}

void Edit::whenCreated()
{
    using ManagerType = CrossAppManager::BuildType;
    // Has to come before the requests below, which choose their path by it. Test becomes Local,
    // and Live becomes NetworkTest, not NetworkLive.
    CrossAppManager::instance().setBuildType(m_buildType == BuildType::Test ? ManagerType::Local
                                                                            : ManagerType::NetworkTest);
    if (m_pController)
        m_pController->RequestAppData();
    if (m_lController)
        m_lController->RequestAppData();
}

} // namespace CrossApp

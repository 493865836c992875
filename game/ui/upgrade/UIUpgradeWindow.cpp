/*
 * Sells one rod upgrade in a window with two states: the offer with its price and buttons, and the
 * result with its OK button. setDone switches between them and refreshes the figures. initialize
 * sets the icon and name, then opens with the offer; both ways to pay end in setDone(true), which
 * hides their buttons.
 */
#include "game/ui/upgrade/UIUpgradeWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/upgrade/Upgrades.h"

void UIUpgradeWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("imgItemIcon", m_imgItemIcon);
    fields("textItemName", m_textItemName);
    fields("textItemLevel", m_textItemLevel);
    fields("textItemValue", m_textItemValue);
    fields("textItemValueName", m_textItemValueName);
    fields("objUpgradeDesc", m_objUpgradeDesc);
    fields("objUpgradeCompleteDesc", m_objUpgradeCompleteDesc);
    fields("objUpgradeEffect", m_objUpgradeEffect);
    fields("textPrice", m_textPrice);
    fields("btnAdsUpgrade", m_btnAdsUpgrade);
    fields("btnUpgrade", m_btnUpgrade);
    fields("btnOk", m_btnOk);
    fields.handler("onUpgrade", [this] { onUpgrade(); });
    fields.handler("onAdsUpgrade", [this] { onAdsUpgrade(); });
}

void UIUpgradeWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_imgItemIcon->setSprite(ResourceManager::instance().getSprite(eSprite::IconRod));
    TextExtension::setText(m_textItemName, StringHelper::get(eString::Rod));
    setDone(false);
}

void UIUpgradeWindow::refresh()
{
    // Read anew each time, so after a purchase the level and power shown are the raised ones.
    const UserRod& rod = User::instance().userRod();
    TextExtension::setText(m_textItemLevel, levelText(rod.level()));
    TextExtension::setText(m_textItemValueName, StringHelper::get(eString::Power));
    m_textItemValue->setText(NumberText::decimal(rod.power()));
    m_textPrice->setText(ExtensionHelper::intComma(rod.upgradePrice()));
}

void UIUpgradeWindow::onUpgrade()
{
    // On failure, with the rod at its last level or the gold not spent, the offer stays as it was.
    if (upgradeForGold(eUpgradeType::Rod))
        setDone(true);
}

void UIUpgradeWindow::onAdsUpgrade()
{
    // If the window has gone when the ad ends, the rod can still rise a level, but setDone is not
    // run.
    upgradeForAd(eUpgradeType::Rod, this, [this] { setDone(true); });
}

void UIUpgradeWindow::setDone(bool isDone)
{
    m_objUpgradeDesc->setActive(!isDone);
    m_btnUpgrade->object().setActive(!isDone);
    // Players without ads get no ad button, which leaves the price button alone in the row.
    m_btnAdsUpgrade->object().setActive(!isDone && !User::instance().userInfo().isNoAds());
    m_objUpgradeCompleteDesc->setActive(isDone);
    m_objUpgradeEffect->setActive(isDone);
    m_btnOk->object().setActive(isDone);
    refresh();
}

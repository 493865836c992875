/*
 * Fills the upgrade page with a row for each piece of tackle and keeps the rows in step with the
 * player's gear. A row takes its type from the create data, then refresh reads level, price and
 * value anew from User; it keeps no copy, so a change shows only after a refresh. Purchases go
 * through upgradeForGold or upgradeForAd, and a success ends in celebrate, which refreshes the
 * whole group, since gold spent on one row can change what another offers.
 */
#include "game/ui/upgrade/UIUpgradeLayoutGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/tutorial/TouchTutorials.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "klib/core/helper/SystemHelper.h"

namespace {

constexpr float TipSeconds = 0.3f;

struct Looks {
    const char* icon;
    eString name, valueName, tip;
    const char* tutorialTag;
};

// The enum's value is the index, so the entries must stand in the enum's order, and a new type
// needs an entry here or the lookup runs past the end.
const Looks& looksOf(eUpgradeType type)
{
    static constexpr Looks ByType[] = {
        {eSprite::IconRod, eString::Rod, eString::Power, eString::TipRod, "TutorialRodUpgrade"},
        {eSprite::IconFishLine, eString::FishLine, eString::Length, eString::TipFishLine, "TutorialFishLineUpgrade"},
        {eSprite::IconReel, eString::Reel, eString::Length, eString::TipReel, "TutorialReelUpgrade"},
    };
    return ByType[static_cast<int>(type)];
}

// The rod's power loses its fraction, so 12.9 shows as 12. The reel's share becomes a percentage:
// 0.15 is passed on as 15.
std::string valueOf(eUpgradeType type)
{
    User& user = User::instance();
    if (type == eUpgradeType::Rod)
        return toText(static_cast<int>(user.userRod().power()));
    if (type == eUpgradeType::FishLine)
        return NumberText::decimal(user.userFishLine().length());
    return engine::format("+{0}%", NumberText::decimal(user.userReel().lengthPercent() * 100));
}

/// Every second of the early levels can be had for an ad by a player who cannot pay for it.
bool isOfferedForAd(const UserGearLevel& gear)
{
    // Only even levels qualify, up to and including the table's limit. With a limit of 6, gear the
    // player cannot upgrade is offered at level 4 or 6, but not at 5 or 8.
    return !gear.isMaxLevel() && !gear.canUpgrade() && gear.level() % 2 == 0 &&
           gear.level() <= GameTableManager::instance().getCommonIntValue(eCommon::AdsUpgradeMaxLevel) &&
           !User::instance().userInfo().isNoAds() && KLib::SystemHelper::isInternetReachable();
}

} // namespace

void UIUpgradeLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("imgIcon", m_imgIcon);
    fields("textName", m_textName);
    fields("objTipBubble", m_objTipBubble);
    fields("textTipDesc", m_textTipDesc);
    fields("btnUpgrade", m_btnUpgrade);
    fields("btnAdsUpgrade", m_btnAdsUpgrade);
    fields("objUpgradeButtonContent", m_objUpgradeButtonContent);
    fields("objUpgradeMaxButtonContent", m_objUpgradeMaxButtonContent);
    fields("objUgradeAdsButtonContent", m_objUgradeAdsButtonContent);
    fields("objUpgradeEffect", m_objUpgradeEffect);
    fields("textLevel", m_textLevel);
    fields("textValue", m_textValue);
    fields("textValueName", m_textValueName);
    fields("textUpgradePrice", m_textUpgradePrice);
    fields("textEnoughGold", m_textEnoughGold);
    fields.handler("onUpgrade", [this] { onUpgrade(); });
    fields.handler("onAdsUpgrade", [this] { onAdsUpgrade(); });
    fields.handler("onTip", [this] { onTip(); });
}

void UIUpgradeLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    // Set before the tag and the refresh, as both look things up by type. Create data of another
    // class makes the cast throw.
    m_type = dynamic_cast<const UIUpgradeLayoutGroupItemCreateData&>(createData).type;
    initializeTutorialTag();
    m_objTipBubble->setActive(false);
    refresh();
}

void UIUpgradeLayoutGroupItem::initializeTutorialTag()
{
    // The tag is how a tutorial step can find this row's button as its target.
    m_btnUpgrade->object().setTag(looksOf(m_type).tutorialTag);
}

void UIUpgradeLayoutGroupItem::refresh()
{
    const Looks& looks = looksOf(m_type);
    const UserGearLevel& gear = gearOf(m_type);
    m_imgIcon->setSprite(ResourceManager::instance().getSprite(looks.icon));
    TextExtension::setText(m_textName, StringHelper::get(looks.name));
    TextExtension::setText(m_textValueName, StringHelper::get(looks.valueName));
    TextExtension::setText(m_textTipDesc, StringHelper::get(looks.tip));
    m_textValue->setText(valueOf(m_type));
    TextExtension::setText(m_textLevel, levelText(gear.level()));
    m_textUpgradePrice->setText(ExtensionHelper::intComma(gear.upgradePrice()));
    refreshButtons();
}

void UIUpgradeLayoutGroupItem::refreshButtons()
{
    const UserGearLevel& gear = gearOf(m_type);
    // An ad is never offered at the last level, so exactly one of the three contents shows.
    const bool isForAd = isOfferedForAd(gear);
    m_objUpgradeMaxButtonContent->setActive(gear.isMaxLevel());
    m_objUgradeAdsButtonContent->setActive(isForAd);
    m_objUpgradeButtonContent->setActive(!gear.isMaxLevel() && !isForAd);
    // This also lifts the lock that onUpgrade puts on both buttons during a tutorial click.
    m_btnUpgrade->setInteractable(!gear.isMaxLevel());
    m_btnAdsUpgrade->setInteractable(true);
    if (isForAd) {
        // With a price of 500 and 320 gold, the text names 180 as missing.
        const std::int64_t shortage = gear.upgradePrice() - User::instance().userCurrency().gold();
        TextExtension::setText(m_textEnoughGold,
                               StringHelper::get(eString::MsgNotEnoughGold, ExtensionHelper::longComma(shortage)));
    }
}

void UIUpgradeLayoutGroupItem::onUpgrade()
{
    if (upgradeForGold(m_type))
        celebrate();
    // The tutorial asks for one click, and a second would slip in while its step fades.
    if (TutorialManager::instance().current().as<ClickTutorial>()) {
        // Must follow celebrate, because a refresh of this row makes the buttons interactable
        // again. The lock applies whether or not the purchase went through.
        m_btnUpgrade->setInteractable(false);
        m_btnAdsUpgrade->setInteractable(false);
    }
}

void UIUpgradeLayoutGroupItem::onAdsUpgrade()
{
    // Passing this as the view keeps celebrate from running if the row has gone by the time the ad
    // ends.
    upgradeForAd(m_type, this, [this] { celebrate(); });
}

void UIUpgradeLayoutGroupItem::celebrate()
{
    // The effect stays active after an earlier purchase, so it is switched off first to start
    // over.
    m_objUpgradeEffect->setActive(false);
    m_objUpgradeEffect->setActive(true);
    m_parent->refresh();
}

void UIUpgradeLayoutGroupItem::onTip()
{
    // The bubble stays active until it has shrunk away, so a tap while it is still moving counts
    // as a wish to close it.
    const bool show = !m_objTipBubble->isActiveSelf();
    m_imgIcon->setAlpha(show ? 0.5f : 1);
    // An earlier tween would go on writing the scale, and its completion would set the active
    // state for the wrong direction.
    killTweens(m_objTipBubble);
    m_objTipBubble->setActive(true);
    m_objTipBubble->setLocalScale(Vec2(show ? 0 : 1));
    // Unscaled time keeps the bubble moving while a tutorial step has stopped the game's. When
    // closing, the object is switched off only at the end, so the shrinking can be seen.
    tweenScale(*m_objTipBubble, Vec2(show ? 1 : 0), TipSeconds).unscaled().onComplete([this, show] {
        m_objTipBubble->setActive(show);
    });
}

void UIUpgradeLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    // Rows are added in this order, and a type missing from the list gets no row.
    for (const eUpgradeType type : {eUpgradeType::Rod, eUpgradeType::FishLine, eUpgradeType::Reel})
        addItem<UIUpgradeLayoutGroupItem>(UIUpgradeLayoutGroupItemCreateData(type));
}

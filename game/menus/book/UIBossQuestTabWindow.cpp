/*
 * Shows one boss at a time on a page with a strip of map icons, and pays out that boss's gold.
 * Building the page fills the strip from the boss table and then selects a first boss; tapping an
 * icon calls back into the page through a callback that each icon stores. That tap, the first
 * selection and a reward payment go through the same refresh, which redraws dots, icons, stamps,
 * button and text from the current row. Hunted and rewarded states are read afresh from the user's
 * boss quests and not kept here.
 */
#include "game/menus/book/UIBossQuestTabWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/widgets/SizeStars.h"

namespace {

UserBossQuest& quests()
{
    return User::instance().userBossQuest();
}

// A boss goes from not hunted, to hunted with its reward unpaid, to rewarded. This is true for the
// middle state alone, and the dot, the reward button and the payment share it so that they agree.
bool isRewardWaiting(int bossQuestId)
{
    return !quests().isRewarded(bossQuestId) && quests().isHunted(bossQuestId);
}

} // namespace

void UIBossQuestMapLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("imgMapIcon", m_imgMapIcon);
    fields("objMarker", m_objMarker);
}

void UIBossQuestMapLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    // The cast is to a reference, so create data of another type throws std::bad_cast instead of
    // giving null.
    const auto& data = dynamic_cast<const UIBossQuestMapLayoutGroupItemCreateData&>(createData);
    // Must be set before the sprite and the dot below, because mapId() and bossQuestId() read
    // through this pointer.
    m_bossQuestRow = data.bossQuestRow;
    m_uiChangeCallback = data.uiChangeCallback;
    m_imgMapIcon->setSprite(ResourceManager::instance().getSprite(rowOf<MapRow>(mapId()).iconMiniName));
    refresh();
}

void UIBossQuestMapLayoutGroupItem::refresh()
{
    m_objMarker->setActive(isRewardWaiting(bossQuestId()));
}

void UIBossQuestMapLayoutGroupItem::setActiveMapIcon(bool active)
{
    Object& icon = m_imgMapIcon->object();
    // Ends a scaling still under way from an earlier selection, so that two tweens do not pull the
    // same icon towards different sizes.
    killTweens(icon);
    tweenScale(icon, Vec2(active ? 1 : 0.6f), 0.2f).ease(Ease::OutQuad).unscaled();
    m_imgMapIcon->setGrayScale(active ? 0 : 1);
}

int UIBossQuestMapLayoutGroupItem::bossQuestId() const
{
    return m_bossQuestRow->id;
}

int UIBossQuestMapLayoutGroupItem::mapId() const
{
    return m_bossQuestRow->mapId;
}

void UIBossQuestMapLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    addItems(dynamic_cast<const UIBossQuestMapLayoutGroupCreateData&>(createData).uiChangeCallback);
}

void UIBossQuestMapLayoutGroup::addItems(const BossQuestCallback& callback)
{
    UIBossQuestMapLayoutGroupItemCreateData data;
    data.uiChangeCallback = callback;
    // One data object serves the whole loop: the callback stays and the row changes. This works
    // because the item copies both fields in its initialize.
    for (const BossQuestRow* row : tableOf<BossQuestTable>().rows()) {
        data.bossQuestRow = row;
        addItem<UIBossQuestMapLayoutGroupItem>(data);
    }
}

void UIBossQuestTabWindow::describe(Fields& fields)
{
    fields("imgStars", m_imgStars);
    fields("textTitle", m_textTitle);
    fields("textRewardGold", m_textRewardGold);
    fields("btnReward", m_btnReward);
    fields("objClearStampImage", m_objClearStampImage);
    fields("objWantedStampImage", m_objWantedStampImage);
    fields("imgEffect", m_imgEffect);
    fields("imgBoss", m_imgBoss);
    fields("layoutGroup", m_layoutGroup);
    fields.handler("onGetReward", [this] { onGetReward(); });
}

void UIBossQuestTabWindow::whenCreated()
{
    Console::assertThat(m_textTitle && m_textRewardGold && m_btnReward && m_objClearStampImage &&
                        m_objWantedStampImage && m_imgEffect && m_imgBoss && m_layoutGroup);
}

void UIBossQuestTabWindow::initialize()
{
    // The flag is set by the same call that tests it, so later calls return here until Dispose
    // clears it.
    if (std::exchange(m_initialized, true))
        return;
    UIBossQuestMapLayoutGroupCreateData icons;
    icons.uiChangeCallback = [this](const BossQuestRow* row) { refreshByBossQuestRow(row); };
    // The icons must exist before the first selection below, which walks them to highlight the
    // matching one.
    m_layoutGroup->initialize(icons);

    const UserMap& maps = User::instance().userMap();
    // A current map id of 0 or less counts as being on no map, and the previous one is used:
    // current 0 and previous 3 look up the boss of map 3.
    const int mapId = maps.curMapId() > 0 ? maps.curMapId() : maps.prevMapId;
    refreshByBossQuestRow(tableOf<BossQuestTable>().getRowByMap(mapId));
}

void UIBossQuestTabWindow::Dispose(bool disposing)
{
    if (!disposing)
        return;
    // Forgetting the row also makes the next selection load the picture again, even for the same
    // boss, since showPicture runs just when the row changes.
    m_curBossQuestRow = nullptr;
    m_layoutGroup->Dispose();
    m_initialized = false;
}

void UIBossQuestTabWindow::refreshByBossQuestRow(const BossQuestRow* row)
{
    if (!row)
        return;
    m_layoutGroup->refresh();
    // Stores the new row and compares it with the old one in one step. After a payment the row is
    // the same, so the picture is kept while the progress below is still redrawn.
    if (std::exchange(m_curBossQuestRow, row) != row)
        showPicture(*row);
    for (const auto& icon : m_layoutGroup->items<UIBossQuestMapLayoutGroupItem>())
        icon->setActiveMapIcon(icon->bossQuestId() == row->id);
    showProgress(*row);
    showFacts(*row);
}

void UIBossQuestTabWindow::showPicture(const BossQuestRow& row)
{
    m_imgBoss->setSprite(ResourceManager::instance().getSprite(row.spriteName));
    // The native size has to be restored before the limit below; otherwise the size left by the
    // previous boss would be the one that is limited.
    m_imgBoss->setNativeSize();
    // The last bosses are larger than the page.
    Widget& picture = m_imgBoss->widget();
    // The minimum is taken for width and height separately: a 500 by 700 picture in a 600 by 600
    // parent becomes 500 by 600.
    picture.setSize(glm::min(picture.size(), picture.object().parent()->get<Widget>()->size()));
}

void UIBossQuestTabWindow::showProgress(const BossQuestRow& row)
{
    constexpr Color Silhouette{0, 0, 0, 0.6f};
    const bool isRewarded = quests().isRewarded(row.id);
    // A rewarded boss counts as cleared even if isHunted does not report it, so its picture does
    // not fall back to a silhouette.
    const bool isCleared = isRewarded || quests().isHunted(row.id);
    m_imgBoss->setColor(isCleared ? Color::white() : Silhouette);
    m_imgEffect->setColor(isCleared ? Color::white() : Color::black());
    m_objWantedStampImage->setActive(!isCleared);
    m_objClearStampImage->setActive(isCleared);
    // The button has three looks: visible but disabled before the hunt, enabled while the reward
    // waits, and hidden once it is paid.
    m_btnReward->object().setActive(!isRewarded);
    m_btnReward->setInteractable(isRewardWaiting(row.id));
}

void UIBossQuestTabWindow::showFacts(const BossQuestRow& row)
{
    const FishRow& fish = rowOf<FishRow>(row.fishId);
    // The title is the map's name followed by the fish's name, the latter in the colour given by
    // the boss row.
    TextExtension::setText(m_textTitle,
                           engine::format("{0} {1}", StringHelper::get(rowOf<MapRow>(row.mapId).mapNameId),
                                          StringHelper::getRichText(row.nameColor, StringHelper::get(fish.nameId))));
    m_textRewardGold->setText(ExtensionHelper::intComma(row.reward));
    showSizeStars(m_imgStars, fish.eSizeType);
}

void UIBossQuestTabWindow::onGetReward()
{
    // Checked again here and not left to the button's state, so a second call after payment grants
    // nothing.
    if (!m_curBossQuestRow || !isRewardWaiting(m_curBossQuestRow->id))
        return;
    // First, because the gold is what has the book look at its dots again.
    quests().setRewarded(m_curBossQuestRow->id);
    grantGold(m_curBossQuestRow->reward);
    refreshByBossQuestRow(m_curBossQuestRow);
}

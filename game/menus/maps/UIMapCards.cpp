/*
 * Draws the cards of the map page and starts the voyage when one is tapped. The shared base fills
 * in the picture, the name and the unlocking fish, and each kind of card then decides which of its
 * panels to show. A ground card changes only when it is refreshed, while the event card checks its
 * state every frame, because time alone can change it. Neither card stores the player's progress:
 * both ask the user data again whenever they draw or are tapped. A card must be initialized before
 * it is refreshed, as refreshing a ground card reads the row that it was given.
 */
#include "game/menus/maps/UIMapCards.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/scenes/SceneHelper.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/world/play/PlayScene.h"

namespace {

UserMap& grounds()
{
    return User::instance().userMap();
}

UserEventMap& event()
{
    return User::instance().userEventMap();
}

} // namespace

void UIMapCard::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("imgMapIcon", m_imgMapIcon);
    fields("textName", m_textName);
    fields("objMovePanel", m_objMovePanel);
    fields("objCurPanel", m_objCurPanel);
    fields("uiFishLayoutGroupItem", m_uiFishLayoutGroupItem);
    fields("objOpenConditionPanel", m_objOpenConditionPanel);
    fields("textOpenCondition", m_textOpenCondition);
}

void UIMapCard::whenCreated()
{
    Console::assertThat(m_imgMapIcon && m_textName && m_objMovePanel && m_objCurPanel && m_uiFishLayoutGroupItem &&
                        m_objOpenConditionPanel && m_textOpenCondition);
}

// The fish is looked up whether or not the condition panel will be shown, so a row passed here
// needs an unlocking fish that has a FishRow, even if its ground is already open.
void UIMapCard::showMap(const GroundRow& row)
{
    const std::string& name = StringHelper::get(row.mapNameId);
    const std::string& fishName = StringHelper::get(rowOf<FishRow>(row.openConditionFishId).nameId);
    m_imgMapIcon->setSprite(ResourceManager::instance().getSprite(row.iconName));
    TextExtension::setText(m_textName, name);
    TextExtension::setText(m_textOpenCondition, StringHelper::get(eString::OpenMapCondition, fishName, name));
    m_uiFishLayoutGroupItem->initialize(UIFishLayoutGroupItemCreateData(row.openConditionFishId, true));
}

void UIMapLayoutGroupItem::describe(Fields& fields)
{
    UIMapCard::describe(fields);
    fields("objLockImage", m_objLockImage);
    fields("objNamePanel", m_objNamePanel);
    fields("objCommingSoonText", m_objCommingSoonText);
}

void UIMapLayoutGroupItem::whenCreated()
{
    UIMapCard::whenCreated();
    Console::assertThat(m_objLockImage && m_objNamePanel && m_objCommingSoonText);
}

void UIMapLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UIMapCard::initialize(createData);
    // The cast is to a reference, so create data of another type throws instead of leaving a null
    // row. The row must be set before refresh(), which dereferences it unchecked.
    m_mapRow = dynamic_cast<const UIMapLayoutGroupItemCreateData&>(createData).mapRow;
    refresh();
}

// The row's active flag outranks ownership. An inactive ground shows the coming-soon text and the
// lock, and nothing of its name, condition or travel panels. An active one shows its name and one
// more panel: the condition if it is not acquired, otherwise the current-place panel or the move
// panel. With ground 2 acquired and ground 1 current, card 2 shows the move panel.
void UIMapLayoutGroupItem::refresh()
{
    showMap(*m_mapRow);
    const bool exists = m_mapRow->active;
    const bool isOpen = exists && grounds().isAcquired(m_mapRow->id);
    const bool isHere = grounds().curMapId() == m_mapRow->id;
    m_objCommingSoonText->setActive(!exists);
    m_objLockImage->setActive(!exists);
    m_objNamePanel->setActive(exists);
    m_objOpenConditionPanel->setActive(exists && !isOpen);
    m_objCurPanel->setActive(isOpen && isHere);
    m_objMovePanel->setActive(isOpen && !isHere);
}

// A tap on the current ground, or on one not yet acquired, does nothing.
void UIMapLayoutGroupItem::onClick()
{
    if (grounds().isAcquired(m_mapRow->id) && grounds().curMapId() != m_mapRow->id)
        SceneHelper::loadSceneLoadMap(m_mapRow);
}

void UIMapEventLayoutGroupItem::describe(Fields& fields)
{
    UIMapCard::describe(fields);
    fields("textRemainTime", m_textRemainTime);
    fields("objAdsMovePanel", m_objAdsMovePanel);
    fields("objRemainTimePanel", m_objRemainTimePanel);
    fields("imgLock", m_imgLock);
    fields("imgTimeBack", m_imgTimeBack);
    fields("textCount", m_textCount);
}

void UIMapEventLayoutGroupItem::whenCreated()
{
    UIMapCard::whenCreated();
    Console::assertThat(m_textRemainTime && m_objAdsMovePanel && m_objRemainTimePanel && m_imgLock && m_imgTimeBack &&
                        m_textCount);
}

void UIMapEventLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UIMapCard::initialize(createData);
    m_eventMapRow = dynamic_cast<const UIMapEventLayoutGroupItemCreateData&>(createData).eventMapRow;
    refresh();
}

void UIMapEventLayoutGroupItem::refresh()
{
    // The row is looked up again on each refresh, so the card moves on to the new event map when
    // the admission id changes, whatever row it was created with.
    m_eventMapRow = &rowOf<EventMapRow>(event().admissionEventMapId());
    showMap(*m_eventMapRow);
    m_imgTimeBack->setColor(m_eventMapRow->iconBackColor);
    showAdmission();
}

void UIMapEventLayoutGroupItem::eachFrame()
{
    // Frames may arrive before initialize() has set the row.
    if (!m_eventMapRow)
        return;
    // A changed id needs the whole card redrawn, picture and colour included. Otherwise only the
    // panels and the remaining time can have changed.
    if (m_eventMapRow->id != event().admissionEventMapId())
        refresh();
    else
        showAdmission();
}

// The order of the tests decides the answer. A missing fish locks the card whatever else holds,
// and a visit whose time still runs is tested before the count, so a player with a count of 2 and
// time left gets Return, not UsedUp. With no visit running, a count of 0 gives Free, 1 gives
// NoAdsBonus or ForAnAd, and 2 gives UsedUp.
UIMapEventLayoutGroupItem::Admission UIMapEventLayoutGroupItem::admission() const
{
    User& user = User::instance();
    if (!user.userCatalog().containFish(m_eventMapRow->openConditionFishId))
        return Admission::Locked;
    if (PlayScene::playType() == ePlayType::Event)
        return Admission::Inside;
    if (event().isEventing())
        return Admission::Return;
    if (event().admissionCount() == 1)
        return user.userInfo().isNoAds() ? Admission::NoAdsBonus : Admission::ForAnAd;
    return event().admissionCount() == 0 ? Admission::Free : Admission::UsedUp;
}

// Runs every frame, so it derives each panel from the state anew. The ad panel replaces the plain
// move panel only for ForAnAd. UsedUp keeps the move panel and shows the count as (0/1), and
// onClick() is what turns that tap away.
void UIMapEventLayoutGroupItem::showAdmission()
{
    using enum Admission;
    const Admission state = admission();
    // The time can run both while the player is inside and after leaving early, so it is tested
    // apart from the state.
    const bool isRunning = state != Locked && event().isEventing();
    const bool showsCount = state == Free || state == NoAdsBonus || state == UsedUp;

    m_objOpenConditionPanel->setActive(state == Locked);
    m_objCurPanel->setActive(state == Inside);
    m_objMovePanel->setActive(state == Return || showsCount);
    m_objAdsMovePanel->setActive(state == ForAnAd);
    m_objRemainTimePanel->setActive(isRunning);
    if (isRunning)
        m_textRemainTime->setText(event().getRemainTime());
    m_textCount->object().setActive(showsCount);
    if (state == NoAdsBonus)
        TextExtension::setText(m_textCount, StringHelper::get(eString::NoAdsBonus));
    else
        // The count is of the day's free visit.
        TextExtension::setText(m_textCount,
                               format("{0} {1}", StringHelper::get(eString::Free), state == Free ? "(1/1)" : "(0/1)"));

    // The marker message goes out only when the lock changes. Posting it unconditionally would
    // send it every frame. The lock's own active state serves as the memory of what was shown
    // last.
    const bool showsLock = state != Locked && !isRunning && event().admissionCount() > 1;
    if (showsLock != m_imgLock->isActiveSelf()) {
        m_imgLock->setActive(showsLock);
        post<MsgUIRefreshCanAcquiresMarker>();
    }
}

// Return, Free, NoAdsBonus and ForAnAd get through, and only ForAnAd asks for an ad.
void UIMapEventLayoutGroupItem::onClick()
{
    using enum Admission;
    if (!m_eventMapRow || event().curEventMapId == m_eventMapRow->id)
        return;
    if (const Admission state = admission(); state != Locked && state != Inside && state != UsedUp)
        moveEventMap(state == ForAnAd);
}

void UIMapEventLayoutGroupItem::moveEventMap(bool useAds)
{
    // Remembers the ground that the player leaves. An id of 0 or less is no ground and must not
    // overwrite the one stored: leaving ground 3 stores 3, and a later call with a current id of 0
    // keeps that 3.
    if (grounds().curMapId() > 0)
        grounds().prevMapId = grounds().curMapId();
    SceneHelper::loadSceneLoadEventMap(m_eventMapRow, useAds);
}

#pragma once

#include "game/ui/list/UILayoutGroup.h"

namespace engine {
class Image;
class Label;
} // namespace engine
class UIFishLayoutGroupItem;
struct EventMapRow;
struct GroundRow;
struct MapRow;

/// What the cards of a ground and of the event map have in common.
class UIMapCard : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;

protected:
    void whenCreated() override;
    /// Its picture, its name and the fish that unlocks it.
    void showMap(const GroundRow& row);

    /// The button that sets sail.
    Ref<Object> m_objMovePanel;
    /// The "you are here" panel.
    Ref<Object> m_objCurPanel;
    Ref<Object> m_objOpenConditionPanel;

private:
    Ref<Image> m_imgMapIcon;
    Ref<Label> m_textName;
    Ref<UIFishLayoutGroupItem> m_uiFishLayoutGroupItem;
    Ref<Label> m_textOpenCondition;
};

struct UIMapLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIMapLayoutGroupItemCreateData(const MapRow& row) : mapRow(&row) {}

    const MapRow* mapRow;
};

/// The card of a ground: coming soon, locked, the current one, or one to sail to.
class UIMapLayoutGroupItem : public UIMapCard {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;

private:
    void whenCreated() override;

    Ref<Object> m_objLockImage;
    Ref<Object> m_objNamePanel;
    Ref<Object> m_objCommingSoonText;
    const MapRow* m_mapRow = nullptr;
};

struct UIMapEventLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIMapEventLayoutGroupItemCreateData(const EventMapRow& row) : eventMapRow(&row) {}

    const EventMapRow* eventMapRow;
};

/// The card of today's event map, which follows the clock. The first visit of a day is free and the second costs an
/// ad; while a visit's time runs the player may come and go.
class UIMapEventLayoutGroupItem : public UIMapCard {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;
    void moveEventMap(bool useAds);

private:
    /// What stands between the player and the event map.
    enum class Admission { Locked, Inside, Return, Free, NoAdsBonus, ForAnAd, UsedUp };

    void whenCreated() override;
    void eachFrame() override;
    Admission admission() const;
    void showAdmission();

    Ref<Label> m_textRemainTime;
    Ref<Object> m_objAdsMovePanel;
    Ref<Object> m_objRemainTimePanel;
    Ref<Object> m_imgLock;
    Ref<Image> m_imgTimeBack;
    Ref<Label> m_textCount;
    const EventMapRow* m_eventMapRow = nullptr;
};

#pragma once

#include "game/shell/text/StringIds.h"
#include "game/ui/list/UILayoutGroup.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine
class UserOwned;

struct UIOwnedGearItemCreateData : UILayoutGroupItemCreateData {
    explicit UIOwnedGearItemCreateData(int tableId) : tableId(tableId) {}

    int tableId;
};
using UIBoatLayoutGroupItemCreateData = UIOwnedGearItemCreateData;
using UICrewLayoutGroupItemCreateData = UIOwnedGearItemCreateData;

/// The shop's card of something that is bought once and then put to use. It is locked, owned or equipped.
class UIOwnedGearItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void refreshData(const UILayoutGroupItemCreateData& createData);

    int tableId() const { return m_tableId; }

    virtual void onEquip();
    void onBuy();

protected:
    void whenCreated() override;
    virtual UserOwned& owned() const = 0;
    /// What the toast calls a purchase.
    virtual eString kindName() const = 0;
    /// Shows the table's row, beginning with `showIdentity`.
    virtual void showRow() = 0;
    void showIdentity(std::string name, const std::string& spriteName);

    /// Behind the card's figures.
    Ref<Image> m_imgValueBg;

private:
    int price() const;

    Ref<Label> m_textName, m_textPrice;
    Ref<Button> m_btnEquip, m_btnBuy;
    Ref<Image> m_imgIcon;
    Ref<Object> m_equippedPanel, m_defaultBg, m_objLockImage;
    Color m_colorIconLock, m_colorEquippedValueBg, m_colorUnequippedValueBg;
    int m_tableId = 0;
};

/// A boat, with its hold, speed and range measured against the best there is.
class UIBoatLayoutGroupItem : public UIOwnedGearItem {
public:
    void describe(Fields& fields) override;
    /// Refused while there are fish in the hold.
    void onEquip() override;

private:
    void whenCreated() override;
    UserOwned& owned() const override;
    eString kindName() const override { return eString::Boat; }
    void showRow() override;

    Ref<Label> m_textCarry, m_textSpeed, m_textMove;
    Ref<Label> m_textCarryCount, m_textSpeedCount, m_textMoveCount;
    Ref<Image> m_imgCarryGauge, m_imgSpeedGauge, m_imgMoveGauge;
};

/// A crew member, with the bonus on sales that they bring.
class UICrewLayoutGroupItem : public UIOwnedGearItem {
public:
    void describe(Fields& fields) override;

private:
    void whenCreated() override;
    UserOwned& owned() const override;
    eString kindName() const override { return eString::Costume; }
    void showRow() override;

    Ref<Label> m_textRate;
};

/// Every boat of the table.
class UIBoatLayoutGroup : public UILayoutGroup {
public:
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
};

/// Every crew member of the table.
class UICrewLayoutGroup : public UILayoutGroup {
public:
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
};

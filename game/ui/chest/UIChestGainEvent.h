#pragma once

#include "engine/ui/Image.h"
#include "game/shell/resources/GamePoolManager.h"
#include "klib/core/motion/ItemGainEvent.h"

/// The chest in flight.
class UIChestGainItem : public GameBasePool {
public:
    void describe(Fields& fields) override { fields("imgIcon", m_imgIcon); }
    void initialize(int chestId);

private:
    void whenCreated() override { Console::assertThat(m_imgIcon); }

    Ref<Image> m_imgIcon;
};

/// Flies a chest that was picked up from the water to its icon on the HUD.
class UIChestGainEvent : public KLib::ItemGainEvent {
public:
    /// Between two places in the world. `itemType` is the chest's row.
    static void create(Vec3 startPos, Vec3 destPos, int itemType, int eventcount, Action doneCallback);

private:
    float getCenterPositionAngle() override;
    Ref<KLib::BasePool> createItemObject(int itemType, const std::string& poolName) override;
};

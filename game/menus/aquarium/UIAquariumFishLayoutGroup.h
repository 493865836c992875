#pragma once

#include "game/data/user/UserAquarium.h"
#include "game/ui/list/UILayoutGroup.h"

namespace engine {
class Image;
class Widget;
} // namespace engine
class ScheduleWork;

struct UIAquariumFishLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    UIAquariumFishLayoutGroupItemCreateData(int aquariumId, int slotId, const UserAquarium::Slot& aquariumSlot)
        : aquariumId(aquariumId), slotId(slotId), aquariumSlot(aquariumSlot)
    {
    }

    int aquariumId;
    int slotId;
    UserAquarium::Slot aquariumSlot;
};

/// The card of one slot: its fish, and for how long that still earns. A tap offers to sell the fish.
class UIAquariumFishLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;

private:
    void whenCreated() override { Console::assertThat(m_fishIcon && m_imgGaugeBg && m_imgGauge && m_rectPanel); }
    bool isEarning() const;
    Routine coUpdateGauge();
    void sell();

    Ref<Image> m_fishIcon;
    std::vector<Ref<Image>> m_imgStars;
    Ref<Image> m_imgGaugeBg;
    Ref<Image> m_imgGauge;
    Ref<Widget> m_rectPanel;
    int m_aquariumId = 0;
    int m_slotId = 0;
    /// As it was when the list was built; every change of the slots builds it anew.
    UserAquarium::Slot m_aquariumSlot;
    /// The fish's earning period.
    std::shared_ptr<ScheduleWork> m_scheduleWork;
};

/// The current aquarium's slots, of which those that the player owns are shown.
class UIAquariumFishLayoutGroup : public UILayoutGroup {
public:
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void refresh() override;
};

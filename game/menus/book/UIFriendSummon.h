#pragma once

#include "game/ui/summon/SummonCard.h"
#include "klib/ui/base/UIPanel.h"

/// The card of the special fish that confirmed friends earn: their count and the button that calls it, or its time
/// left.
class UIFriendSummon : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    void initialize() override;
    void refresh() override;
    void refreshCount();
    void onSummon();

private:
    void whenCreated() override { m_card.assertComplete(); }
    void eachFrame() override { m_card.updateTime(); }

    SummonCard m_card;
    int m_friendSummonTableId = 0;
};

#pragma once

#include "game/ui/list/UILayoutGroup.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Image;
class Label;
} // namespace engine

class UIFishLayoutGroupItem;

/// The summoned fish and its time left. It shows only while a summon runs, and leads to the book's summon page.
class UISummonMiniLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;

private:
    void whenCreated() override;
    void eachFrame() override;

    Ref<Label> m_textName;
    Ref<Label> m_textRemainTime;
    Ref<Image> m_imgTimeGauge;
    Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    bool m_canUpdate = false;
};

/// The HUD's place for the running summon.
class UISummonMini : public KLib::UIPanel {
public:
    void describe(Fields& fields) override { fields("summonMiniLayoutItems", m_summonMiniLayoutItems); }
    void initialize() override { m_summonMiniLayoutItems.at(0)->initialize({}); }
    void refresh() override;

private:
    void whenCreated() override { Console::assertThat(!m_summonMiniLayoutItems.empty()); }

    std::vector<Ref<UISummonMiniLayoutGroupItem>> m_summonMiniLayoutItems;
};

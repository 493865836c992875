#pragma once

#include "game/ui/list/UILayoutGroup.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine
struct BossQuestRow;

using BossQuestCallback = std::function<void(const BossQuestRow*)>;

struct UIBossQuestMapLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    const BossQuestRow* bossQuestRow = nullptr;
    BossQuestCallback uiChangeCallback;
};

/// The icon of a boss's ground, with a dot while that boss's reward waits.
class UIBossQuestMapLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void onClick() override { invokeIfSet(m_uiChangeCallback, m_bossQuestRow); }
    void refresh() override;
    /// Large and in colour, or small and grey.
    void setActiveMapIcon(bool active);

    int bossQuestId() const;
    int mapId() const;

private:
    void whenCreated() override { Console::assertThat(m_imgMapIcon && m_objMarker); }

    Ref<Image> m_imgMapIcon;
    /// The "reward waiting" dot.
    Ref<Object> m_objMarker;
    const BossQuestRow* m_bossQuestRow = nullptr;
    BossQuestCallback m_uiChangeCallback;
};

struct UIBossQuestMapLayoutGroupCreateData : UILayoutGroupCreateData {
    BossQuestCallback uiChangeCallback;
};

/// One icon for each boss.
class UIBossQuestMapLayoutGroup : public UILayoutGroup {
public:
    /// Takes a UIBossQuestMapLayoutGroupCreateData.
    void initialize(const UILayoutGroupCreateData& createData) override;
    void addItems(const BossQuestCallback& callback);
};

/// The book's page of bosses. It shows one at a time, wanted or caught, and pays its reward once.
class UIBossQuestTabWindow : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    /// Builds the page, on the boss of the player's ground, unless it is built.
    void initialize() override;
    void Dispose(bool disposing = true) override;

    /// Does nothing for null.
    void refreshByBossQuestRow(const BossQuestRow* row);
    void onGetReward();

private:
    void whenCreated() override;
    void showPicture(const BossQuestRow& row);
    void showProgress(const BossQuestRow& row);
    void showFacts(const BossQuestRow& row);

    std::vector<Ref<Image>> m_imgStars;
    Ref<Label> m_textTitle;
    Ref<Label> m_textRewardGold;
    Ref<Button> m_btnReward;
    Ref<Object> m_objClearStampImage;
    Ref<Object> m_objWantedStampImage;
    Ref<Image> m_imgEffect;
    Ref<Image> m_imgBoss;
    Ref<UIBossQuestMapLayoutGroup> m_layoutGroup;
    const BossQuestRow* m_curBossQuestRow = nullptr;
    bool m_initialized = false;
};

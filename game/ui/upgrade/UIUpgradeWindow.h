#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Button;
class Image;
} // namespace engine

/// Offers a beginner one level of the rod, after a fish was too strong for it.
class UIUpgradeWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void refresh() override;
    void onUpgrade();
    void onAdsUpgrade();

private:
    void setDone(bool isDone);

    Ref<Image> m_imgItemIcon;
    Ref<Label> m_textItemName, m_textItemLevel, m_textItemValue, m_textItemValueName;
    Ref<Object> m_objUpgradeDesc, m_objUpgradeCompleteDesc, m_objUpgradeEffect;
    Ref<Label> m_textPrice;
    /// In a row, which centres those that show.
    Ref<Button> m_btnAdsUpgrade, m_btnUpgrade, m_btnOk;
};

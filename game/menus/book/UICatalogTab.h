#pragma once

#include "game/Prelude.h"
#include "klib/ui/selection/UITab.h"

enum class eCatalogTab { Fish, Deco };

/// Chooses between the catalog's fish and its decorations, and shows how many of them were caught.
class UICatalogTab : public KLib::UITab {
public:
    void describe(Fields& fields) override;
    void setTab(int tabItemId) override;

    Color selectButtonColor() const { return m_selectButtonColor; }
    Color unselectButtonColor() const { return m_unselectButtonColor; }
    Color selectIconColor() const { return m_selectIconColor; }
    Color unselectIconColor() const { return m_unselectIconColor; }
    /// The gauge behind the count.
    Ref<Image> imgIcon() const { return m_imgIcon; }
    Ref<Label> textCount() const { return m_textCount; }

private:
    void whenCreated() override { Console::assertThat(m_imgIcon && m_textCount); }

    Color m_selectButtonColor, m_unselectButtonColor;
    Color m_selectIconColor, m_unselectIconColor;
    Ref<Image> m_imgIcon;
    Ref<Label> m_textCount;
};

/// One of the two tabs of a UICatalogTab. It fades its list in and out.
class UICatalogTabItem : public KLib::UITabItem {
public:
    void describe(Fields& fields) override;
    void select() override;
    void unselect() override;
    void refreshCount();

private:
    void whenCreated() override { Console::assertThat(m_objScrollView && m_imgButton && m_imgIcon); }
    UICatalogTab& bar() const { return *m_tab.as<UICatalogTab>(); }

    Ref<Object> m_objScrollView;
    Ref<Image> m_imgButton;
    Ref<Image> m_imgIcon;
    eCatalogTab m_catalogTab = eCatalogTab::Fish;
};

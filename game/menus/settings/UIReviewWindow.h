#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Image;
}

/// Asks the player, once, to rate the game in its store.
class UIReviewWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void onRateIt();
};

/// One star of a rating.
class UIReviewGrade : public Component {
public:
    void describe(Fields& fields) override;
    void initialize(int index, std::function<void(int)> callback);
    void onClick() { invokeIfSet(m_callback, m_index); }

    int index() const { return m_index; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

private:
    Ref<Image> m_imgIcon;
    int m_index = 0;
    bool m_isSelected = false;
    std::function<void(int)> m_callback;
};

/// A row of stars in which a touch lights that star and those before it.
class UIReviewGradeController : public Component {
public:
    void initialize();
    void onSelect(int index);
    int getSelectedCount() const;

private:
    std::vector<Ref<UIReviewGrade>> m_uiReviewGrades;
};

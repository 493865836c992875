#pragma once

#include "game/ui/window/UIToastWindow.h"

namespace engine {
class Image;
}

struct UIGoldToastWindowCreateData : UIToastWindowCreateData {
    std::int64_t gold = 0;
};

/// A toast with an amount of gold.
class UIGoldToastWindow : public UIToastWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

private:
    void whenCreated() override;

    Ref<Label> m_textGold;
};

struct UIImageToastWindowCreateData : UIToastWindowCreateData {
    std::string spriteName;
};

/// A toast with a picture.
class UIImageToastWindow : public UIToastWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

protected:
    void whenCreated() override;

private:
    Ref<Image> m_imgIcon;
};

struct UIItemToastWindowCreateData : UIImageToastWindowCreateData {
    int count = 0;
};

/// A toast with an item's picture and how many of it.
class UIItemToastWindow : public UIImageToastWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

private:
    void whenCreated() override;

    Ref<Label> m_textCount;
};

#pragma once

#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Image;
class Label;
} // namespace engine
class UIFishLayoutGroupItem;
struct FishRow;

struct UIFishInfoWindowCreateData : UIGameWindowCreateData {
    UIFishInfoWindowCreateData(int tableId = 0) : tableId(tableId) {}

    int tableId;
};

/// One fish of the catalog: its picture, story and price, and the waters that it lives in.
class UIFishInfoWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;

private:
    void whenCreated() override;
    void showHabitats(const FishRow& fish);

    Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Ref<UILayoutGroup> m_mapMiniLayoutGroup;
    Ref<Label> m_textName;
    Ref<Label> m_textDesc;
    Ref<Label> m_textPrice;
};

struct UIMapMiniLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIMapMiniLayoutGroupItemCreateData(std::string spriteName) : spriteName(std::move(spriteName)) {}

    std::string spriteName;
};

/// The round picture of a map.
class UIMapMiniLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;

private:
    Ref<Image> m_imgMapMiniIcon;
};

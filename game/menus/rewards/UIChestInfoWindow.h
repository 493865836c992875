#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Button;
class Image;
} // namespace engine
enum class eRewardType;

struct UIChestInfoWindowCreateData : UIGameWindowCreateData {
    UIChestInfoWindowCreateData(int uid = 0, int tableId = 0) : uid(uid), tableId(tableId) {}

    int uid;
    int tableId;
};

/// Shows what an opened chest holds and hands it over, for free or after an ad. Until then the player keeps the chest.
class UIChestInfoWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void refresh() override;

    void onGet() { getReward(m_uid); }
    void onGetAds();

private:
    void whenCreated() override;
    void refreshByRewardType(eRewardType type);
    /// Pays only for a chest that the player still holds. It needs no window, as an ad may outlast that.
    static void getReward(int uid);
    static void onDelete(int uid);

    Ref<Button> m_btnAdsGet, m_btnGet;
    Ref<Image> m_itemIcon;
    Ref<Label> m_textPieces, m_textName;
    Ref<Image> m_imgChestIcon;
    Ref<Object> m_objAdsLoadingPanel;
    int m_uid = 0;
    int m_tableId = 0;
};

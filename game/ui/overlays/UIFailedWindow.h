#pragma once

#include "game/data/tables/TableTypes.h"
#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Image;
}

/// Takes a lost bait off the hook, and offers it back for an ad.
class UIFailedWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void onAdsRecovery();

private:
    std::vector<Ref<Image>> m_imgStars;
    eSizeType m_eRecoverSizeType = eSizeType::None;
};

#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

class UIFishLayoutGroupItem;

/// Shows which grade of bait the caught fish would make.
class UIBaitTipBubble : public Component {
public:
    void describe(Fields& fields) override;
    void initialize(int caughtFishId);

private:
    void whenCreated() override { Console::assertThat(m_caughtFish && m_imgBait && !m_imgStars.empty()); }

    Ref<UIFishLayoutGroupItem> m_caughtFish;
    Ref<Image> m_imgBait;
    std::vector<Ref<Image>> m_imgStars;
};

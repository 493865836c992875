#include "game/ui/overlays/UIBaitTipBubble.h"

#include "game/data/tables/FishTable.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/ui/carry/UIFishLayoutGroup.h"

void UIBaitTipBubble::describe(Fields& fields)
{
    fields("caughtFish", m_caughtFish);
    fields("imgBait", m_imgBait);
    fields("imgStars", m_imgStars);
}

void UIBaitTipBubble::initialize(int caughtFishId)
{
    static constexpr std::array baits = {eSprite::IconGrade1, eSprite::IconGrade2, eSprite::IconGrade3,
                                         eSprite::IconGrade4, eSprite::IconGrade4};
    m_caughtFish->initialize(UIFishLayoutGroupItemCreateData(caughtFishId, true));
    const int size = static_cast<int>(rowOf<FishRow>(caughtFishId).eSizeType);
    if (size > 0)
        m_imgBait->setSprite(ResourceManager::instance().getSprite(baits.at(size - 1)));
    for (int i = 0; i < std::ssize(m_imgStars); ++i)
        m_imgStars[i]->object().setActive(i < size);
}

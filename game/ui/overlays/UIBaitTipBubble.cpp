/*
 * Fills the bubble for one caught fish from its table row: the fish icon, the bait picture for its
 * size, and the stars.
 */
#include "game/ui/overlays/UIBaitTipBubble.h"

#include "game/data/tables/FishTable.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/widgets/SizeStars.h"

void UIBaitTipBubble::describe(Fields& fields)
{
    fields("caughtFish", m_caughtFish);
    fields("imgBait", m_imgBait);
    fields("imgStars", m_imgStars);
}

void UIBaitTipBubble::initialize(int caughtFishId)
{
    // Indexed by size minus one: size 1 takes IconGrade1, and sizes 4 and 5 share IconGrade4. A
    // larger size would make at() throw.
    static constexpr std::array baits = {eSprite::IconGrade1, eSprite::IconGrade2, eSprite::IconGrade3,
                                         eSprite::IconGrade4, eSprite::IconGrade4};
    m_caughtFish->initialize(UIFishLayoutGroupItemCreateData(caughtFishId, true));
    const eSizeType size = rowOf<FishRow>(caughtFishId).eSizeType;
    // Size None has no entry in the list, so the bait image then keeps its sprite.
    if (size > eSizeType::None)
        m_imgBait->setSprite(ResourceManager::instance().getSprite(baits.at(static_cast<int>(size) - 1)));
    showSizeStars(m_imgStars, size);
}

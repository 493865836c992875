/*
 * Fills and animates the power label the radar puts over a fish: setData picks the text, play pops
 * it up, and Dispose stops its tweens before the base class takes over.
 */
#include "game/ui/radar/UIFishInfoEffect.h"

#include "engine/scene/Tween.h"
#include "game/data/tables/CommonTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/NumberText.h"
#include "game/world/fish/Fish.h"

void UIFishInfoEffect::describe(Fields& fields)
{
    fields("text", m_text);
    fields("effect", m_effect);
}

void UIFishInfoEffect::setData(const Ref<Fish>& fish)
{
    if (!fish)
        return;
    const auto margin = static_cast<float>(GameTableManager::instance().getCommonIntValue(eCommon::RadarSearchLevel));
    // With a margin of 5 and a rod of power 10, a fish of 14 shows its number and one of 15 the
    // question marks.
    const bool isBeyondReach = fish->power() - User::instance().userRod().power() >= margin;
    m_text->setText(isBeyondReach ? questionText : NumberText::decimal(fish->power()));
}

void UIFishInfoEffect::play(float delay)
{
    killTweens(m_effect);
    m_effect->setLocalPosition(Vec3(0));
    m_effect->setLocalScale(Vec2(0));
    // The radar sets the time scale to 0 during a scan, so a scaled tween would leave the label at
    // size zero.
    tweenScale(*m_effect, Vec2(1), 0.6f).ease(Ease::OutBack).delay(delay).unscaled();
    tweenLocalMoveY(*m_effect, 0.3f, 1).ease(Ease::OutQuart).delay(delay).unscaled();
}

void UIFishInfoEffect::Dispose(bool disposing)
{
    killTweens(m_effect);
    GameBasePool::Dispose(disposing);
}

/*
 * Changes the balance with arithmetic that stops at the 64-bit limits, then saves it and tells the
 * counter, markers, sound and analytics. Defaults and loading set the balance directly and trigger
 * none of that.
 */
#include "game/data/user/UserCurrency.h"

#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/TextCounter.h"

void UserCurrency::setDefaults()
{
    m_gold = GameTableManager::instance().getCommonIntValue(eCommon::DefaultGold);
}

void UserCurrency::increaseGold(std::int64_t gold)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // The balance is lowered before the addition, so the sum cannot overflow: at max - 5, a gain
    // of 10 gives min(max - 5, max - 10) + 10 = max.
    changeGold(gold >= 0 ? std::min(m_gold, Limits::max() - gold) + gold
                         : std::max(m_gold, Limits::min() - gold) + gold);
}

void UserCurrency::decreaseGold(std::int64_t gold)
{
    // Not by way of increaseGold(-gold), which the smallest amount has no negative for.
    using Limits = std::numeric_limits<std::int64_t>;
    changeGold(gold >= 0 ? std::max(m_gold, Limits::min() + gold) - gold
                         : std::min(m_gold, Limits::max() + gold) - gold);
}

void UserCurrency::changeGold(std::int64_t after)
{
    // The old amount is kept because the text counter needs both ends of the change.
    const std::int64_t before = std::exchange(m_gold, after);
    saveData();

    TextCounterManager::instance().run<GoldTextCounterListener>(before, m_gold);
    post<MsgUIRefreshCanAcquiresMarker>();
    playSE(eResource::SeGetCoin);
    FirebaseAnalytics::setUserPropertyGold(m_gold);
}

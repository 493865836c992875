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
    const std::int64_t before = m_gold;
    m_gold = gold >= 0 ? std::min(before, Limits::max() - gold) + gold : std::max(before, Limits::min() - gold) + gold;
    saveData();

    TextCounterManager::instance().run<GoldTextCounterListener>(before, m_gold);
    post<MsgUIRefreshCanAcquiresMarker>();
    playSE(eResource::SeGetCoin);
    FirebaseAnalytics::setUserPropertyGold(m_gold);
}

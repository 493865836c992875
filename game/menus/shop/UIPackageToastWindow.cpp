/*
 * Builds the toast's text from a package's reward list, in table order. Each listed reward goes
 * through the same "acquired" phrase and ends in a line break.
 */
#include "game/menus/shop/UIPackageToastWindow.h"

#include "game/data/tables/RewardTables.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"

void UIPackageToastWindow::initialize(const WindowOptions& createData)
{
    UIToastWindow::initialize(createData);
    const int packageId = createData->as<UIPackageToastWindowCreateData>().rewardPackageId;
    std::string text;
    const auto addLine = [&text](const std::string& what) {
        text += StringHelper::get(eString::MsgAcquire, what) + '\n';
    };
    for (const int id : rowOf<RewardPackageRow>(packageId).rewardIds) {
        const RewardRow& reward = rowOf<RewardRow>(id);
        // Rewards of other types add no line. Gold is shown at maxCount, the amount that a package
        // pays, so a range in the row does not appear.
        if (reward.rewardType == eRewardType::NoAds)
            addLine(StringHelper::get(eString::NoAds));
        else if (reward.rewardType == eRewardType::Gold)
            addLine(ExtensionHelper::intComma(reward.maxCount) + ' ' + StringHelper::get(eString::Gold));
    }
    TextExtension::setText(m_desc, text);
}

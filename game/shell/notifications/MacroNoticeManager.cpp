/*
 * Waits a random number of real seconds, then emits a fixed notice to the listeners, over and
 * over.
 */
#include "game/shell/notifications/MacroNoticeManager.h"

#include "engine/core/Random.h"

Routine MacroNoticeManager::coUpdateNotice()
{
    for (;;) {
        co_await waitRealSeconds(static_cast<float>(Random::system().range(20, 30)));
        MacroNoticeEventData notice;
        // Only the text is filled in; listeners see the other fields at their defaults.
        notice.desc = "Marina landed a Red Sea Bream at x 42, y 11!";
        m_noticeEventHandler.emit(notice);
    }
}

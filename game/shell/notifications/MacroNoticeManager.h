#pragma once

#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"

/// News of another player's catch.
struct MacroNoticeEventData {
    int fishId = 0;
    std::string botName = {};
    int coordX = 0;
    int coordY = 0;
    std::string desc = {};
};

/// The source of the notice ticker's news. The game does not start its routine, so there are none.
class MacroNoticeManager : public KLib::MonoSingleton<MacroNoticeManager> {
public:
    using Listener = std::function<void(const MacroNoticeEventData&)>;

    /// The listener is dropped when its owner is destroyed.
    void addEvent(Ref<Tracked> owner, Listener ev) { m_noticeEventHandler.connect(std::move(owner), std::move(ev)); }
    void removeEvent(const Ref<Tracked>& owner) { m_noticeEventHandler.disconnect(owner); }

    Routine coUpdateNotice();

private:
    Signal<const MacroNoticeEventData&> m_noticeEventHandler;
};

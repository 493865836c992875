#pragma once

#include "game/Prelude.h"
#include "game/shell/messages/StateIds.h"
#include "klib/core/state/StateMachine.h"

class PlayScene;

/// What frames the fishing: the opening cartoon, the title's pan down to the boat, play itself, and leaving.
class PlayStateMachine : public KLib::StateMachine {
public:
    using eCase = ePlayState;

    void addCases(PlayScene& playScene);
};

/// The fish that cross a map's title. Their clip ends by calling `onComplete`.
class TitleFish : public Component {
public:
    void describe(Fields& fields) override
    {
        fields.handler("onComplete", [this] { object().destroy(); });
    }
};

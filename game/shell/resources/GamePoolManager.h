#pragma once

#include "game/Prelude.h"
#include "game/shell/constants/Names.h"
#include "klib/core/pool/ObjectPoolManager.h"

/// Base of every pooled object of the game: disposing one gives it back.
class GameBasePool : public KLib::BasePool {
public:
    void pushPool() override;
};

/// The game's pools: one for each entry of the list on its object, named after the entry's template.
class GamePoolManager : public KLib::ObjectPoolManager<GamePoolManager, KLib::ObjectPool> {
public:
    struct Pool {
        std::string resPath;
        int initCount = 0;
        /// Negative means unlimited.
        int maxCount = 0;
        bool isUi = false;

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override { fields("gamePools", m_gamePools); }
    void initialize() override;
    const std::vector<Pool>& gamePools() const { return m_gamePools; }

private:
    std::vector<Pool> m_gamePools;
};

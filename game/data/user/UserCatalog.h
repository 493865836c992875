#pragma once

#include "game/data/user/UserBase.h"

/// The collection book: every fish and decoration that was ever caught.
class UserCatalog : public UserSaved<UserCatalogData> {
public:
    bool containFish(int fishId) const;
    void addFish(int fishId);

    // Of active rows only.
    int fishCount() const { return countOf(eFishType::Fish); }
    int decoCount() const { return countOf(eFishType::Deco); }
    int maxFishCount() const;
    int maxDecoCount() const;

private:
    void load(const Data& data) override;
    void store(Data& data) const override { data.fishIds = m_fishIds; }
    int countOf(eFishType type) const;

    std::vector<int> m_fishIds;
};

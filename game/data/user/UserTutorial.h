#pragma once

#include "game/data/user/UserBase.h"

/// Which tutorial steps are cleared.
class UserTutorial : public UserSaved<UserTutorialData> {
public:
    bool isCompleted(int tableId) const;
    bool isAllCompleted() const;
    void complete(int tableId);
    void completeAll();

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;

    /// Whether each step is cleared.
    OrderedMap<int, bool> m_tutorials;
    /// Nothing here sets it, but a save that holds it keeps it.
    bool m_isDoneReelTutorial = false;
};

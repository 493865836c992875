#pragma once

#include "game/Prelude.h"
#include "game/world/field/eChest.h"

struct ChestRow;

/// A chest in the sea. The hook or the boat picks it up by touching the trigger on its object; it returns later.
class Chest : public Component {
public:
    void describe(Fields& fields) override;

    /// Tilts it a little, so that no two lie alike.
    void initialize();
    void respawn();

    int uid() const { return m_uid; }
    eChest type() const { return m_eChest; }
    Object& root() const { return *m_root; }

private:
    void whenCreated() override;

    void acquire();
    void handOver(const ChestRow& row, int heldUid);

    int m_uid = 0;
    eChest m_eChest = eChest::None;
    float m_respawnTime = 60;
    Ref<Object> m_root;
    Vec3 m_defaultPos{0};
};

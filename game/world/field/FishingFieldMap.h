#pragma once

#include "engine/graphics/CullingGroup.h"
#include "game/world/field/FieldMap.h"

class Chest;
class Fish;

/// A fishing ground's fish and chests. It is built anew in every play scene, and keeps away those whose respawn is
/// still pending. Fish that only patrol are switched off while the camera does not see them.
class FishingFieldMap : public FieldMap {
public:
    /// Null outside the play scene.
    static Ref<FishingFieldMap> current();

    void initialize() override;
    void update() override;

    /// Every fish by its uid, the hidden ones too.
    const OrderedMap<int, Ref<Fish>>& getFishesEnumerator() const { return m_fishes; }
    Ref<Fish> getFish(int uid) const;
    Ref<Chest> getChest(int uid) const;

    /// Empty when the map has no such group.
    std::vector<Ref<Fish>> getSummonFishList(int summonTableId) const;
    Ref<Fish> getSummonFish(int summonTableId, int fishTableId) const;
    void setActiveSummon(int summonTableId, bool active, bool immediate);
    void setIgnoreActiveSummon(int ignoreUId, int summonTableId, bool active, bool immediate);

private:
    void whenDestroyed() override { cullingGroup.reset(); }

    void initializeFish();
    void initializeChest();
    void initializeCulling();
    void cullFish(Fish& fish, bool isVisible);

    OrderedMap<int, std::vector<Ref<Fish>>> m_summonFishes;
    OrderedMap<int, Ref<Fish>> m_fishes;
    OrderedMap<int, Ref<Chest>> m_chests;
    std::unique_ptr<CullingGroup> cullingGroup;
    /// By the index of their bounding spheres.
    std::vector<Ref<Fish>> m_cullFishes;
};

// These mark the groups of a map's template, for its reader and for the content check.

class FishingFieldNormalGroup : public Component {};

class FishingFieldChestGroup : public Component {};

class FishingFieldSummonGroup : public Component {
public:
    void describe(Fields& fields) override { fields.row("summonTableId", m_summonTableId, "Summon"); }
    int summonTableId() const { return m_summonTableId; }

private:
    int m_summonTableId = 0;
};

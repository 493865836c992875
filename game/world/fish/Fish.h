#pragma once

#include "game/data/tables/TableTypes.h"
#include "game/shell/resources/GamePoolManager.h"
#include "klib/core/state/StateFunction.h"

namespace engine {
class BoxCollider;
class Skeleton;
class SpriteRenderer;
} // namespace engine
class FieldMap;
class FishHook;
struct FishCreateData;

/// One fish or decoration. At sea it patrols its life area, follows the bait, nibbles, and at the bait's last hit
/// point decides the cast (FishBehaviour.cpp). In the aquarium it only swims about and shows the gold that it earns.
class Fish : public GameBasePool {
public:
    enum class eState { None, Patrol, Follow, Bite, AttackAndReturn, EatAndReturn, Return };
    enum class eCreateType { None, Aquarium };
    /// Only Random fish move.
    enum class ePatrolType { None, Path, Random };

    void describe(Fields& fields) override;
    /// An aquarium fish goes back to its pool; a field fish is destroyed.
    void Dispose(bool disposing = true) override;

    /// Leaves the fish in the state None.
    void initialize(const FishCreateData& createData);
    void update() { m_stateFunc.update(); }
    void setStateCase(eState state) { m_stateFunc.setCase(state); }
    eState getCurStateCase() const { return m_stateFunc.curType<eState>(); }

    /// Whether it sees a bait that it may go for.
    bool isTempted() const;

    /// Takes it off the hook and hides it.
    void reset();
    /// As reset, and an ordinary fish comes back after its respawn time.
    void reserveRespawn();
    void respawn();

    /// Fades a summon fish in or out; any other fish ignores it.
    void setActiveSummon(bool active, bool immediate);
    void setAlpha(float alpha);

    /// Draws new patrol points in the tank as it is now.
    void replanAquariumPatrol();
    void updateShadow();
    /// Pops a coin whenever this fish's gold is collected.
    void setCollectGoldAni();

    /// Around the body, in the skeleton's space.
    Rect getBounds() const;
    Vec2 headPosition() const;
    Object& skeletonTransform() const;

    int uid() const { return m_uid; }
    int tableId() const { return m_tableId; }
    int slotUID() const { return m_slotUID; }
    int summonTableId() const { return m_summonTableId; }
    bool isSummonFish() const { return m_summonTableId > 0; }
    bool isSummoned() const { return m_isSummoned; }
    eSizeType sizeType() const { return m_eSizeType; }
    eFishType fishType() const { return m_eFishType; }
    float power() const { return m_power; }
    Vec2 lifeAreaPoint() const { return m_lifeAreaPoint; }
    float searchDistance() const { return m_searchDistance; }

private:
    void whenCreated() override;

    bool isInAquarium() const { return m_eCreateType == eCreateType::Aquarium; }
    void initializePoses(const FishCreateData& createData);
    Vec2 getCalcRandomPatrolPos(const Rect& area, std::initializer_list<Vec2> awayFrom) const;
    void nextPatrolPos();
    void initializeBoxCollider();
    void popGoldEffect();

    void addCases();
    void updateMove(Vec2 target, float speed, float rotSpeed);
    void updatePatrol();
    void updateFollow();
    void updateFlee();
    void updateReturn();
    void chooseReturnPoint();
    void decideCast();
    void failCast(const std::string& reason);
    void bite();
    bool canFollow() const;
    bool isBaitOffLimits() const;
    bool isHookNear() const;
    bool hasReached(Vec2 point) const;
    void popMark(std::string_view pool);

    KLib::StateFunction m_stateFunc;
    int m_tableId = 0;
    /// 0 for an ordinary fish.
    int m_summonTableId = 0;
    bool m_isSummoned = false;
    int m_uid = 0;
    int m_slotUID = 0;
    Ref<Skeleton> m_skeleton;
    /// Mirrored to keep the belly down when the fish swims left.
    Ref<Object> m_root;
    Ref<SpriteRenderer> m_shadow;
    Ref<Object> m_head;
    eSizeType m_eSizeType = eSizeType::None;
    eCreateType m_eCreateType = eCreateType::None;
    eFishType m_eFishType = eFishType::None;
    float m_power = 0;
    Ref<Object> m_defaultParent;
    Ref<BoxCollider> m_boxCollider;
    Ref<FishHook> m_target;
    Ref<FieldMap> m_fieldMap;
    RoutineHandle m_coFade;

    Vec2 m_lifeAreaPoint{0};
    /// Where the fish heads after it has left the bait.
    Vec2 m_lastPatrolPos{0};
    Vec2 m_patrolPos{0};
    std::array<Vec2, 10> m_patrolPoses{};
    size_t m_curPatrolPosIndex = 0;
    bool m_isShowQuestionEffect = false;

    ePatrolType m_patrolType = ePatrolType::None;
    /// Half the life area's width and height.
    float m_lifeAreaDisX = 5;
    float m_lifeAreaDisY = 5;
    float m_searchDistance = 3;
    /// How far the head reaches, for the bait and for patrol points alike.
    float m_biteDistance = 0.5f;
    float m_followSpeed = 0;
    float m_followRotSpeed = 0;
    float m_patrolSpeed = 0;
    float m_patrolRotSpeed = 0;
    float m_respawnTime = 60;
    float m_aquariumPatrolSpeed = 0;
    float m_aquariumPatrolRotSpeed = 0;
};

/// What a map tells a fish that it takes into its care.
struct FishCreateData {
    Ref<FieldMap> fieldMap = {};
    /// Null in the aquarium.
    Ref<FishHook> target = {};
    Fish::eCreateType createType = Fish::eCreateType::None;
    int slotUID = 0;
    /// Where the player left a decoration.
    std::optional<Vec3> aquariumPos = {};
    int aquariumOrder = 0;
};

/*
 * Tests the templates of fish, crew and field maps against the table rows that name them, for
 * rules that neither side can show alone. WorldRules loads its tables on construction, and check()
 * then opens the template behind each row and runs the matching rules on it. Faults gather in
 * m_tables, whose list check() returns. The map rules also record where fish are placed, so they
 * must run before checkHabitats(), which compares that record with the fish rows. checkScenes() is
 * separate and hands two tables to the shared scene rules.
 */
#include "tools/check/WorldRules.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Physics.h"
#include "game/shell/resources/rules/Inspection.h"
#include "game/shell/resources/rules/SceneRules.h"
#include "game/shell/resources/rules/TableSources.h"
#include "game/world/field/Chest.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/fish/Fish.h"

namespace {

/// A decoration is caught by a hook that comes to it, so it must stay where it was put.
constexpr float DecorationLifeArea = 0.2f;
/// A cast lands this far ahead of the boat, plus up to the line's length.
constexpr float ShortestCast = 5;

class WorldRules {
public:
    // Faults met while loading go into the same list that check() returns.
    explicit WorldRules(const std::filesystem::path& contentDir) : m_tables(contentDir)
    {
        m_tables.load<FishRow, ResourceRow, MapRow, EventMapRow, CrewRow, BoatRow, RodRow, ReelRow, FishLineRow,
                      OptionItemRow, SummonRow, NormalSummonRow, FriendSummonRow, BossQuestRow>();
    }

    std::vector<std::string> check()
    {
        for (const FishRow* row : m_tables.rows<FishRow>())
            inspect(row->resId, [&](Inspection& it) { checkSpecies(it, *row); });
        for (const CrewRow* row : m_tables.rows<CrewRow>())
            inspect(row->resId, checkCrew);
        for (const MapRow* row : m_tables.rows<MapRow>())
            inspect(row->fishMapResId, [&](Inspection& it) {
                checkField(it, *row, m_habitats);
                checkSummons(it, row->id);
                // Map 1 is the one that must offer the tutorial's first catch.
                if (row->id == 1)
                    checkFirstCatch(it);
            });
        for (const EventMapRow* row : m_tables.rows<EventMapRow>())
            inspect(row->fishMapResId, [&](Inspection& it) { checkField(it, *row, m_eventHabitats); });
        // Must come after both map loops, which fill m_habitats and m_eventHabitats. Run earlier,
        // it would report every active fish as placed on no map.
        checkHabitats();
        return m_tables.faults;
    }

private:
    /// By fish id, the maps on which it is placed.
    using Habitats = std::map<int, std::set<int>>;

    void inspect(int resId, const std::function<void(Inspection&)>& rules)
    {
        // The resource id must have a row, because find() gives null for an unknown id. Earlier
        // checks of the tables are what this relies on.
        Inspection::run(m_tables.find<ResourceRow>(resId)->fullPath(), m_tables.faults, rules);
    }

    static void checkSpecies(Inspection& it, const FishRow& row)
    {
        const Ref<Fish> fish = it.root.get<Fish>();
        const Ref<Skeleton> skeleton = fish ? fieldOf<Ref<Skeleton>>(*fish, "skeleton") : nullptr;
        // The rules below read both the fish and its skeleton, so a template that lacks either
        // gets this one fault and no more.
        if (!it.require(static_cast<bool>(skeleton), "needs a Fish with a skeleton"))
            return;
        it.require(fish->tableId() == row.id, format("tableId must be {0}, the row that names it", row.id));
        it.require(skeleton->findClip("animation"), "needs the clip \"animation\"");
        it.require(fieldOf<Fish::ePatrolType>(*fish, "patrolType") == Fish::ePatrolType::Random,
                   "patrolType must be 2, or it never moves");
        // A fish swims forwards at its speed and turns towards its goal at its turning speed; a decoration stays put.
        const bool swims = row.fishType == eFishType::Fish;
        // The speeds are looked up by field name, so renaming one of these fields in Fish means
        // changing this list too. For a fish that swims 0 is a fault, while for other types it is
        // allowed.
        for (const char* speed : {"followSpeed", "followRotSpeed", "patrolSpeed", "patrolRotSpeed",
                                  "aquariumPatrolSpeed", "aquariumPatrolRotSpeed"}) {
            const float value = fieldOf<float>(*fish, speed);
            it.require(swims ? value > 0 : value >= 0,
                       format("{0} must be {1}", speed, swims ? "above 0" : "0 or more"));
        }
        // The distance is measured only once the bone is found, since require() returns whether
        // its rule held. Depth is left out: a head at (3, 4) from the origin is 5 away and needs a
        // biteDistance above 5.
        if (const Ref<Object> head = skeleton->findBone("head"); it.require(!!head, "needs the bone \"head\""))
            it.require(glm::distance(Vec2(head->position()), Vec2(it.root.position())) <
                           fieldOf<float>(*fish, "biteDistance"),
                       "the head must lie within biteDistance of the origin, or it circles the hook for ever");
    }

    static void checkCrew(Inspection& it)
    {
        const Ref<Skeleton> skeleton = it.root.getInChildren<Skeleton>();
        const auto clip = [&](const char* name) { return skeleton ? skeleton->findClip(name) : nullptr; };
        for (const char* name : {eCrewAni::Idle, eCrewAni::Casting, eCrewAni::Hook, eCrewAni::Reeling})
            it.require(clip(name), format("needs the clip \"{0}\"", name));
        // A missing clip has been reported by the loop above, so it is passed over here. The count
        // must be exactly 1: no mark and two marks are both faults.
        if (const Animator::Clip* casting = clip(eCrewAni::Casting))
            it.require(std::ranges::count(casting->marks, "casting", &Animator::Mark::name) == 1,
                       "the clip \"casting\" must fire \"casting\" once, or the hook never flies");
    }

    void checkField(Inspection& it, const GroundRow& ground, Habitats& habitats)
    {
        const Ref<GroundCollider> floor = it.root.getInChildren<GroundCollider>();
        if (!it.require(it.root.get<FishingFieldMap>() && floor, "needs a FishingFieldMap and a floor"))
            return;
        // The last row is taken as the best boat, and below as the best line and reel, so these
        // tables must run from worst to best. The ground's own end may stop the boat sooner: with
        // moveEnd 80 and a boat that moves 100, the furthest is 80.
        const float furthest = std::min(ground.moveEnd, m_tables.rows<BoatRow>().back()->move);
        const float line = lineLength(*m_tables.rows<FishLineRow>().back(), *m_tables.rows<ReelRow>().back());
        const auto checkPlace = [&](const Object& thing, int uid, std::set<int>& uids, float roaming) {
            const Vec3 at = thing.position();
            // A uid of 0 or less is never inserted, so it is reported for its value and not as a
            // repeat. Fish and chests use separate sets, so a fish and a chest may share a uid.
            it.require(uid > 0 && uids.insert(uid).second, thing, "uid must be above 0 and used once over all maps");
            it.require(at.z == 0, thing, "must lie at z 0");
            // Takes the lowest point that the thing can roam to. Over a floor at -10, a fish at -7
            // that roams 2 reaches -9 and passes, while one at -8 reaches -10 and fails. Where the
            // floor gives no height, 0 is used, which a fish under water cannot clear.
            it.require(at.y - roaming > floor->heightAt(at.x).value_or(0), thing, "must stay above the floor");
            it.require(isInReach(at, furthest, line), thing, "is out of reach of the best boat and line");
        };

        for (const Ref<Chest>& chest : it.root.getAllInChildren<Chest>())
            checkPlace(chest->object(), chest->uid(), m_chestUids, 0);
        for (const Ref<Fish>& fish : it.root.getAllInChildren<Fish>()) {
            const float roaming = fieldOf<float>(*fish, "lifeAreaDisY");
            checkPlace(fish->object(), fish->uid(), m_fishUids, roaming);
            it.require(fish->object().position().y < 0, fish->object(), "must be under water");
            if (m_tables.find<FishRow>(fish->tableId())->fishType == eFishType::Deco)
                it.require(std::max(roaming, fieldOf<float>(*fish, "lifeAreaDisX")) <= DecorationLifeArea,
                           fish->object(), "a decoration needs a tiny life area");
            // Recorded even when a rule above failed, so that one misplaced fish does not also
            // give a habitat fault. Several of the same fish on one map count once.
            habitats[fish->tableId()].insert(ground.id);
        }
    }

    // Checks the links in both directions: fish inside a summon group carry its id, and each
    // summon or boss row for this map finds its fish here. Only ordinary maps come through here,
    // not event maps.
    void checkSummons(Inspection& it, int mapId)
    {
        const auto fishes = it.root.getAllInChildren<Fish>();
        // The fish and the summon must match on the same object. A summonId of 0 asks for a fish
        // that belongs to no summon.
        const auto holds = [&](int fishId, int summonId) {
            return std::ranges::any_of(fishes, [&](const Ref<Fish>& fish) {
                return fish->tableId() == fishId && fish->summonTableId() == summonId;
            });
        };
        const auto requireGroup = [&](int summonId) {
            const int linked = m_tables.find<SummonRow>(summonId)->fishLinkId;
            it.require(holds(linked, summonId), format("summon {0} needs its fish {1} here", summonId, linked));
        };
        // A fish that appears only as part of a summon does not count, hence the 0.
        const auto requireFish = [&](int fishId, std::string_view role) {
            it.require(holds(fishId, 0), format("must hold fish {0}, {1}", fishId, role));
        };

        for (const Ref<Fish>& fish : fishes) {
            const auto group = fish->object().getInParents<FishingFieldSummonGroup>();
            // A fish outside any group must have 0, the value that requireFish() looks for. A
            // stray id there would hide the fish from that rule.
            it.require(fish->summonTableId() == (group ? group->summonTableId() : 0), fish->object(),
                       "summonTableId must be that of its group");
        }
        for (const NormalSummonRow* row : m_tables.rows<NormalSummonRow>())
            if (row->mapId == mapId) {
                requireGroup(row->summonLinkId);
                requireFish(row->conditionFishLinkId, "which earns a summon");
            }
        for (const FriendSummonRow* row : m_tables.rows<FriendSummonRow>())
            if (row->mapId == mapId)
                requireGroup(row->summonLinkId);
        for (const BossQuestRow* row : m_tables.rows<BossQuestRow>())
            if (row->mapId == mapId)
                requireFish(row->fishId, "its boss");
    }

    // Until the first catch the tutorial keeps the boat where it is, and a restart puts it back in the port.
    void checkFirstCatch(Inspection& it)
    {
        // The first rows stand for the gear that a new player has, so these tables must start with
        // the weakest line, reel and rod.
        const float line = lineLength(*m_tables.rows<FishLineRow>().front(), *m_tables.rows<ReelRow>().front());
        std::optional<float> nearest;
        for (const Ref<Fish>& fish : it.root.getAllInChildren<Fish>()) {
            const FishRow& row = *m_tables.find<FishRow>(fish->tableId());
            const Vec3 at = fish->object().position();
            // The boat is held at 0, so reach is a circle round the port. With a line of 10 the
            // radius is 15, as the cast adds ShortestCast.
            if (!fish->isSummonFish() && row.eSizeType == eSizeType::Small &&
                row.power <= m_tables.rows<RodRow>().front()->power && isInReach(at, 0, line + ShortestCast))
                nearest = std::min(at.x, nearest.value_or(at.x));
        }
        if (!it.require(nearest.has_value(), "needs a small fish that the first rod holds, in reach from the port"))
            return;
        // With suitable fish at x 12 and 9, nearest is 9, and a chest at 9 or less is a fault.
        for (const Ref<Chest>& chest : it.root.getAllInChildren<Chest>())
            it.require(chest->object().position().x > *nearest, chest->object(), "must lie beyond the first fish");
    }

    void checkHabitats()
    {
        // Compares as sets, so the order of the ids in a row and any repeats do not matter.
        const auto setOf = [](const std::vector<int>& ids) { return std::set(ids.begin(), ids.end()); };
        const int bestBait = bestBaitGrade();
        for (const FishRow* row : m_tables.rows<FishRow>()) {
            if (!row->active)
                continue;
            // Must be asked before the two rules below, because their operator[] adds an empty
            // entry for a fish that has none, and contains() would then be true.
            m_tables.require(m_habitats.contains(row->id) || m_eventHabitats.contains(row->id), *row, "resId",
                             "is placed on no map");
            // A fish on no ordinary map is compared with an empty set, so its list must be empty
            // too.
            m_tables.require(setOf(row->habitatMapIds) == m_habitats[row->id], *row, "habitatMapIds",
                             "must list the grounds on which it is placed");
            m_tables.require(setOf(row->habitatEventMapIds) == m_eventHabitats[row->id], *row, "habitatEventMapIds",
                             "must list the event maps on which it is placed");
            // A bait serves fish up to one size above its grade.
            m_tables.require(static_cast<int>(row->eSizeType) <= bestBait + 1, *row, "eSizeType",
                             "no bait is large enough");
        }
    }

    /// The best that the shop sells, or that a ladder of ever larger catches leads to.
    int bestBaitGrade()
    {
        int best = 0;
        for (const OptionItemRow* item : m_tables.rows<OptionItemRow>())
            if (item->eAbilityType == eAbilityType::BaitGrade)
                best = std::max(best, static_cast<int>(item->abilityValue));
        // Only active rows of type Fish can be a rung, so a decoration does not extend the ladder.
        const auto isNextRung = [&](const FishRow* row) {
            return row->active && row->fishType == eFishType::Fish && static_cast<int>(row->eSizeType) == best + 1;
        };
        // Each catch of the next size raises the grade by one until a size is missing. If the
        // shop's best is 2 and there are fish of sizes 3, 4 and 6, the grade climbs to 4 and
        // stops, and the fish of size 6 is reported because it exceeds 5.
        while (std::ranges::any_of(m_tables.rows<FishRow>(), isNextRung))
            ++best;
        return best;
    }

    static float lineLength(const FishLineRow& line, const ReelRow& reel)
    {
        // lengthPercent is a fraction despite its name: a length of 20 with 0.25 gives 25.
        return line.length * (1 + reel.lengthPercent);
    }

    /// The hook swings down round the boat, which sails from 0 to `furthest`.
    static bool isInReach(Vec2 point, float furthest, float line)
    {
        // Measures from the boat's best spot on the surface, the point of its route nearest in x.
        // With furthest 30 and a line of 10, a thing at (36, -8) is measured from (30, 0): the
        // distance is exactly 10, which is still in reach.
        return glm::distance(point, Vec2(std::clamp(point.x, 0.f, furthest), 0)) <= line;
    }

    TableSources m_tables;
    // Members and not locals of checkField(), so that a uid used on one map is still known on the
    // next, event maps included.
    std::set<int> m_fishUids, m_chestUids;
    Habitats m_habitats, m_eventHabitats;
};

} // namespace

std::vector<std::string> checkWorld(const std::filesystem::path& contentDir)
{
    // A fresh object for each call, so uids and habitats from an earlier run cannot leak in.
    return WorldRules(contentDir).check();
}

std::vector<std::string> checkScenes(const std::filesystem::path& contentDir)
{
    TableSources tables(contentDir);
    // The shared rules can look up rows of these two tables only; any other would seem empty.
    tables.load<FishRow, ResourceRow>();
    checkScenes(tables);
    return tables.faults;
}

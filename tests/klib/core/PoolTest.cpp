/*
 * Checks how pools hand out, take back, refill and replace objects, and how particles and item
 * flights use them. Coin returns itself to the Pools singleton through pushPool, which Dispose
 * leads to, and CoinShower draws its flying items from the same singleton. PoolTest defines the
 * template "Test/Coin", whose last path part becomes the pool name, so createPool has to come
 * before pop or taken can find "Coin".
 */
#include "klib/core/motion/ItemGainEvent.h"
#include "klib/core/pool/InstantiatePool.h"
#include "klib/core/pool/ObjectPoolManager.h"
#include "klib/core/pool/ParticlePool.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;
using testing::ElementsAre;

namespace {

class Pools : public ObjectPoolManager<Pools> {};

struct Coin : BasePool {
    void pushPool() override { Pools::instance().push(this); }
};

struct CoinShower : ItemGainEvent {
    Ref<BasePool> createItemObject(int, const std::string& poolName) override
    {
        return Pools::instance().pop<Coin>(poolName);
    }
};

class PoolTest : public KLibTest {
protected:
    PoolTest()
    {
        // The template names the component "TestCoin", so the type is registered under that name
        // first.
        registerComponent<Coin>("TestCoin");
        Template::define("Test/Coin", R"({"TestCoin": {}})");
    }

    Ref<Coin> pop() { return m_pools.pop<Coin>("Coin"); }
    std::vector<Ref<BasePool>> taken() { return m_pools.getPool("Coin")->getPopsList(); }

    Pools& m_pools = Pools::instance();
};

TEST_F(PoolTest, HandsOutTheLastPushedAndRefillsUpToItsLimit)
{
    m_pools.createPool("Test/Coin", 3, 6);
    std::vector<int> ids;
    // The seventh pop gives null, which ends the loop and logs the limit.
    while (const Ref<Coin> coin = pop())
        ids.push_back(coin->poolUuid());
    // The three first objects come out last to first. An empty pool then adds 4 and 5, and after
    // those just 6, where the limit stops it.
    EXPECT_THAT(ids, ElementsAre(3, 2, 1, 5, 4, 6));
    EXPECT_TRUE(logged("pool is maxcount, pool name Coin, max count 6"));

    const Ref<BasePool> coin = taken().back();
    // A parent with its own position and scale shows that returning the object resets its parent
    // and transform, not merely its active state.
    coin->object().setParent(spawn(R"({"position": [3, 4], "scale": 2})"), Object::Keep::Local);
    m_pools.Dispose();
    EXPECT_THAT(taken(), testing::IsEmpty());
    EXPECT_FALSE(coin->object().isActiveSelf());
    EXPECT_EQ(coin->object().path(), "Pools/Test/Coin/Coin");
    EXPECT_EQ(coin->object().position(), Vec3(0));
    EXPECT_EQ(coin->object().localScale(), Vec2(1));
    // Number 6 was taken last and so is returned last, which puts it on top again.
    EXPECT_EQ(pop()->poolUuid(), 6);
    // Both paths end in "Coin", and a pool name can be used once.
    EXPECT_ANY_THROW(m_pools.createPool("Elsewhere/Coin", 1));
}

TEST_F(PoolTest, AnObjectPushedTwiceIsHandedOutOnce)
{
    m_pools.createPool("Test/Coin", 2);
    const Ref<Coin> coin = pop();
    coin->Dispose();
    coin->Dispose();
    // A repeated push is ignored either way; debug mode also reports it.
    ObjectPool::setDebug(true);
    coin->Dispose();
    EXPECT_THAT(takeErrors(), ElementsAre("Failed push, exist instance pool uuid 2"));
    EXPECT_EQ(pop(), coin);
    // A second entry for the same object would hand it to two owners at once.
    EXPECT_NE(pop(), coin);
}

TEST_F(PoolTest, ForgetsDestroyedObjectsAndReplacesThem)
{
    m_pools.createPool("Test/Coin", 2, 2);
    const Ref<Coin> out = pop(), idle = pop();
    idle->Dispose();
    // One object is destroyed while out and one while idle, so both lists hold a dead entry when
    // Dispose walks the pool.
    out->object().destroy();
    idle->object().destroy();
    runFrames();
    m_pools.Dispose();
    // The limit is 2, so these pops succeed only if the destroyed objects no longer count towards
    // it.
    EXPECT_TRUE(pop());
    EXPECT_TRUE(pop());
    EXPECT_TRUE(m_pools.isMaxCount("Coin"));
}

TEST_F(PoolTest, GivesNothingWhileLoadingOrWithoutATemplate)
{
    // The last argument loads the template in the background; the pool exists at once but is empty
    // until a frame has run.
    m_pools.createPool("Test/Coin", 1, -1, false, true);
    EXPECT_FALSE(pop());
    runFrames();
    EXPECT_TRUE(pop());

    m_pools.createPool("Test/Pearl", 1);
    EXPECT_TRUE(takeError("Failed load resource Test/Pearl"));
    EXPECT_FALSE(m_pools.pop<Coin>("Pearl"));
    EXPECT_FALSE(m_pools.pop<Coin>("Unknown"));
}

TEST_F(PoolTest, ParticlesStopAfterTheLongestSystem)
{
    const Ref<Object> effect = spawn(R"({"ParticlePool": {"particleSystems": ["A", "B"]}, "children": {
        "A": {"ParticleSystem": {"duration": 0.5}}, "B": {"ParticleSystem": {"duration": 2}}}})");
    const Ref<Object> shorter = effect->find("A");
    EXPECT_FALSE(shorter->isActive());
    effect->get<ParticlePool>()->play({1, 2, 0}, ParticlePool::ePlay::AutoStop);
    // The longest system lasts 2 seconds, so at 1.9 even the half-second one is still active, and
    // at 2.1 all have stopped. The effect's own object stays active.
    runSeconds(1.9f);
    EXPECT_TRUE(shorter->isActive());
    runSeconds(0.2f);
    EXPECT_FALSE(shorter->isActive());
    EXPECT_TRUE(effect->isActive());
}

TEST_F(PoolTest, InstantiatePoolStartsWithItsSourceAndCopiesItsPlace)
{
    const Template source = Template::load("Test/Coin");
    const Ref<Coin> original = source.instantiate<Coin>(spawn("{}"));
    // Placed before initialize, so that the copies have a position worth taking over.
    original->object().setLocalPosition(Vec2(7, 0));
    InstantiatePool<Coin> pool;
    pool.initialize(original, source, 2);
    EXPECT_EQ(pool.pop(), original);
    // Together with the original this asks a pool of two for four objects, so it has to grow.
    for (int i = 0; i < 3; ++i) {
        const Ref<Coin> copy = pool.pop();
        EXPECT_EQ(copy->object().parent(), original->object().parent());
        EXPECT_EQ(copy->object().localPosition().x, 7);
    }
    EXPECT_TRUE(logged("reinstantiate Coin, total count 4"));
}

TEST_F(PoolTest, GainedItemsFlyOnCurvesReturnAndPulseTheDestination)
{
    m_pools.createPool("Test/Coin", 0, 6);
    const Ref<Object> start = spawn("{}"), dest = spawn(R"({"position": [10, 0]})");
    int arrivals = 0;
    // Eight items are asked of a pool that stops at 6. The two it cannot give are reported as
    // arrived, so the count still reaches 8.
    const Ref<CoinShower> effect = ItemGainEvent::create<CoinShower>(
        {.startObject = start, .destObject = dest, .moveSpeed = 20, .eventCount = 8, .poolName = "Coin"},
        [&] { ++arrivals; });
    // The flights must not need the start object once they are under way.
    start->destroy();
    runSeconds(0.25f);
    EXPECT_EQ(arrivals, 2) << "the items that the pool could not give count as arrived";
    ASSERT_EQ(taken().size(), 6u);
    for (const Ref<BasePool>& coin : taken())
        EXPECT_NE(coin->object().position().y, 0);

    // At speed 20 the 10 units take about half a second. With the scale at 0, the items land only
    // if they follow unscaled time.
    Time::setScale(0);
    runSeconds(0.55f);
    EXPECT_EQ(arrivals, 8) << "flights run in real time";
    EXPECT_THAT(taken(), testing::IsEmpty());
    Time::setScale(1);
    runFrames(2);
    EXPECT_GT(dest->localScale().x, 1);
    EXPECT_TRUE(runUntil([&] { return !effect; }, 0.5f));
    EXPECT_EQ(dest->localScale(), Vec2(1));

    EXPECT_FALSE(ItemGainEvent::create<CoinShower>({.startObject = dest, .destObject = dest}, nullptr));
}

} // namespace

/*
 * Exercises the library's console, singletons, message queues, state machine and time control
 * inside a running engine. Small classes derived from the library's templates give each test a
 * singleton or queue of its own. The tests drive them by running frames or by calling update, then
 * compare a log line, a counter or a story string. Taking errors also removes them from the log,
 * so each expectation covers just what was logged since the last one.
 */
#include "klib/core/message/MsgManager.h"
#include "klib/core/state/StateFunction.h"
#include "klib/core/state/TimeManager.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Harbour : public MonoSingleton<Harbour> {};
class Lighthouse : public SimpleMonoSingleton<Lighthouse> {};
// Post works through its messages as frames run, while Tray does so when its update is called.
class Post : public EngineMsgManager<Post> {};
class Tray : public ThreadMsgManager<Tray> {};
class Tide : public TimeManager<Tide> {};

struct Ledger : NonMonoSingleton<Ledger> {
    int gold = 0;
};

struct Errand : Msg {
    // The delay comes before the priority here, but Msg takes them the other way round.
    explicit Errand(Action work, float delay = 0, int priority = 0) : Msg(priority, delay), work(std::move(work)) {}
    void action() override { work(); }

    Action work;
};

/// Holds a reference that its template may leave unmapped.
class Mooring : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("line", m_line); }

private:
    void whenCreated() override { Console::assertThat(m_line); }
    // With the line unmapped this logs an error that names the field, and the test below expects
    // that text.
    void eachFrame() override { m_line->setActive(true); }

    engine::Ref<engine::Object> m_line;
};

using ConsoleTest = KLibTest;
using SingletonTest = KLibTest;
using MessageTest = KLibTest;
using StateTest = KLibTest;

TEST_F(ConsoleTest, FiltersByLevelAndFormatsOnlyWithArguments)
{
    // Level 250 holds back warnings but lets errors and fatal messages through.
    Console::setLevel(Console::eLevel{250});
    Console::warning("too quiet");
    Console::error("braces {0} stay");
    // The prefix is filled from the arguments of the message itself: {1} takes "sea" and {0} takes
    // 1.5, which gives "[sea] 1.5".
    Console::setPrefix("[{1}] ");
    Console::fatal("{0}", 1.5f, "sea");
    EXPECT_FALSE(logged("too quiet"));
    EXPECT_THAT(takeErrors(), ElementsAre("braces {0} stay", "[sea] 1.5"));

    Console::error("{7}", 1, 2);
    EXPECT_EQ(takeErrors().size(), 1u) << "a bad pattern is reported, not thrown";
}

TEST_F(ConsoleTest, AssertionsOnlyLogAndExceptionsPassAnyLevel)
{
    EXPECT_TRUE(Console::assertThat(spawn("{}")));
    const std::string here = std::string(__FILE__).substr(std::string(__FILE__).rfind("tests/klib/"));
    // The expected places are counted from this assertion. The line after it stores its own number
    // less one, and the second assertion stands two lines below this one, hence at(0) and at(2). A
    // line added between them breaks the expectation.
    EXPECT_FALSE(Console::assertThat(Ref<Object>()));
    const int line = __LINE__ - 1;
    EXPECT_FALSE(Console::assertThat(false, "row {0}", 3));
    const auto at = [&](int offset) { return format("({0}:{1}, ", here, line + offset); };
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("Assertion failed: " + at(0)), HasSubstr("TestBody()")),
                                          StartsWith("Assertion failed: row 3 " + at(2))));

    // A component's field that its template leaves unmapped names the class, the field and the object.
    engine::registerComponent<Mooring>("Mooring");
    spawn(R"({"children": {"Buoy": {"Mooring": {}}}})");
    runFrames();
    EXPECT_THAT(
        takeErrors(),
        AllOf(Contains(AllOf(HasSubstr("Assertion failed: Mooring.line of "), HasSubstr("/Buoy is not set ("),
                             HasSubstr("Mooring::whenCreated()"))),
              Contains(AllOf(HasSubstr("Used a null Ref<engine::Object>: Mooring.line of "), EndsWith("/Buoy")))));

    // Off silences the assertion but not the exception; setActive(false) silences that as well, so
    // just "boom" is left.
    Console::setLevel(Console::eLevel::Off);
    Console::assertThat(false);
    Console::exception(std::runtime_error("boom"));
    Console::setActive(false);
    Console::exception(std::runtime_error("unheard"));
    EXPECT_THAT(takeErrors(), ElementsAre("runtime_error: boom"));
}

TEST_F(SingletonTest, IsMadeOnceSurvivesScenesAndFallsBackToACopy)
{
    const Ref<Harbour> first = Harbour::instance();
    EXPECT_EQ(first->object().name(), "Harbour");
    Template::define("Scenes/Empty", "{}");
    stage().loadScene("Empty");
    runFrames();
    EXPECT_EQ(&Harbour::instance(), first.get());

    // A second component does not replace the first, but it takes over as soon as the first is
    // destroyed, without a frame in between.
    const Ref<Harbour> copy = Object::create("Copy").add<Harbour>();
    EXPECT_EQ(&Harbour::instance(), first.get());
    first->object().destroy();
    EXPECT_EQ(&Harbour::instance(), copy.get());

    // Unlike Harbour's instance(), this one makes nothing: it stays empty until a Lighthouse is
    // added to an object.
    EXPECT_FALSE(Lighthouse::Instance());
    const Ref<Lighthouse> lighthouse = Object::create("Lighthouse").add<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), lighthouse);
}

TEST_F(SingletonTest, NothingCarriesOverToTheNextRun)
{
    const Ref<Harbour> harbour = Harbour::instance();
    Ledger::instance().gold = 5;
    Console::setLevel(Console::eLevel::Off);
    restart();
    EXPECT_FALSE(harbour);
    EXPECT_TRUE(Harbour::instance().isLive());
    EXPECT_EQ(Ledger::instance().gold, 0);
    EXPECT_EQ(Console::level(), Console::eLevel::Max);
}

TEST_F(MessageTest, RunsInBatchesInPostingOrderAndWarnsOfABacklog)
{
    std::vector<int> done;
    // Two messages run per frame. The first frame leaves 8 - 2 = 6 and warns, the next leaves 4
    // and does not, and two more empty the queue. The priorities 0, 1, 2, 0 and so on do not
    // change the order.
    Post::instance().initialize(2);
    for (int i = 0; i < 8; ++i)
        Post::instance().addMsg(std::make_unique<Errand>([&, i] { done.push_back(i); }, 0, i % 3));
    runFrames();
    EXPECT_THAT(done, ElementsAre(0, 1));
    EXPECT_TRUE(logged("Over engine msg count 6, oneTimeProcessCount 2"));
    runFrames(3);
    EXPECT_THAT(done, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_FALSE(logged("Over engine msg count 4"));
}

TEST_F(MessageTest, AThrowingMessageEndsTheBatchAndIsDropped)
{
    int done = 0;
    Tray& tray = Tray::instance();
    tray.initialize(10);
    tray.addMsg(std::make_unique<Errand>([] { throw std::runtime_error("boom"); }));
    // The inner errand runs in the same update that posts it, although it carries a delay of 5 and
    // no time passes.
    tray.addMsg(std::make_unique<Errand>([&] { tray.addMsg(std::make_unique<Errand>([&] { ++done; }, 5)); }));
    tray.update();
    EXPECT_TRUE(takeError("boom"));
    EXPECT_EQ(done, 0);
    tray.update();
    EXPECT_EQ(done, 1) << "what a message posts joins its batch";
}

TEST_F(MessageTest, DelayedActionsWaitForGameTimeAndEndWithDispose)
{
    std::string done;
    Post& post = Post::instance();
    post.initialize(10);
    post.addMsg(std::make_unique<Errand>([&] { done += "b"; }, 1));
    post.addMsg(std::make_unique<Errand>([&] { done += "c"; }, 3));
    post.addMsg(std::make_unique<Errand>([&] { done += "a"; }));
    // At scale 0 game time stands still, so just the undelayed "a" runs. Two seconds at scale 1
    // bring "b", due after 1; Dispose then drops "c", which would have come due after 3.
    Time::setScale(0);
    runSeconds(2);
    EXPECT_EQ(done, "a");
    Time::setScale(1);
    runSeconds(2);
    post.Dispose();
    runSeconds(2);
    EXPECT_EQ(done, "ab");
}

TEST_F(StateTest, SwitchesAtOnceEvenFromWithinABegin)
{
    enum class eStep { Cast, Sink, Lost };
    std::string story;
    StateFunction machine;
    machine.addCase(eStep::Cast, {.begin =
                                      [&](const StateArgs& args) {
                                          // The nested switch runs the end of Cast at once, before
                                          // this begin goes on, and the arguments can still be
                                          // read afterwards. That is why the story opens with
                                          // "cast ends;cast 2.5;".
                                          machine.setCase(eStep::Sink);
                                          story += format("cast {0};", args.get<float>());
                                      },
                                  .end = [&] { story += "cast ends;"; }});
    machine.addCase(eStep::Sink, {.update = [&] { story += "sinks;"; }, .end = [&] { story += "sink ends;"; }});
    // The second case for Sink is refused and the first one stays, as "sinks;" in the story shows.
    machine.addCase(eStep::Sink, {});
    EXPECT_TRUE(takeError("Failed addCase(), 1 type is already exist"));

    machine.setCase(eStep::Cast, 2.5f);
    machine.update();
    EXPECT_EQ(machine.oldType<eStep>(), eStep::Cast);

    // Lost has no case, yet Sink is still ended and the current type becomes 2, the value of Lost.
    // The failure is logged, not thrown.
    machine.setCase(eStep::Lost);
    machine.update();
    EXPECT_TRUE(takeError("Failed setCase(), 2 type is not found"));
    EXPECT_EQ(machine.curType(), 2);
    EXPECT_EQ(story, "cast ends;cast 2.5;sinks;sink ends;");
    EXPECT_THROW(StateArgs(1).get<float>(), std::invalid_argument);
}

TEST_F(StateTest, TimerDropsItsSurplus)
{
    UpdateTimer timer;
    timer.initialize(1, true);
    std::vector<bool> fired;
    // The timer fires on its first update even with no time passed. Then 0.6 + 0.6 = 1.2 reaches
    // the interval of 1 and the extra 0.2 is dropped; had it been kept, 0.2 + 0.9 would have fired
    // again.
    for (const float dt : {0.f, 0.6f, 0.6f, 0.9f})
        fired.push_back(timer.update(dt));
    EXPECT_THAT(fired, ElementsAre(true, false, true, false));
}

TEST_F(StateTest, PauseKeepsTheTimeScaleAgainstChangesAndASecondPause)
{
    Tide& tide = Tide::instance();
    tide.setTimeScale(0.5f);
    tide.pause();
    // The scale to return to is the 0.5 saved by the first pause. This change must not overwrite
    // it, nor may the second pause save the 0 then in force.
    tide.setTimeScale(2);
    tide.pause();
    EXPECT_EQ(Time::scale(), 0);
    tide.resume();
    EXPECT_EQ(Time::scale(), 0.5f);
}

} // namespace

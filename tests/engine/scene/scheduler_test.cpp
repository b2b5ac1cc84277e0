/*
 * Checks the order and timing of behaviour callbacks, coroutines, scene loads and painting.
 * Recorder and EarlyRecorder append each callback to the file-wide list of calls, which tests
 * empty with TakeCalls to compare one stretch of frames at a time. Counter measures steps, updates
 * and waits under a changed time scale, and Wanderer draws random numbers so that two runs can be
 * compared by seed.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all tests here, so the fixture's constructor clears it before each one.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Recorder : public Behaviour {
public:
    std::function<void()> OnUpdate;

    void OnCreate() override { Note("create"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (OnUpdate) OnUpdate();
    }
    void Note(const std::string& call) const { calls.push_back(GetNode().Name() + " " + call); }
};

// The order of -1 puts its callbacks ahead of a plain Recorder's within the same phase, even if it
// was added later.
class EarlyRecorder : public Recorder {
public:
    static constexpr int kOrder = -1;

    void Start() override {
        Recorder::Start();
        StartRoutine(NoteEachFrame());
    }
    void Step() override { Note("step"); }
    void LateUpdate() override { Note("late"); }
    Routine NoteEachFrame() {
        while (true) {
            // Waiting comes before noting, so the first note falls in the frame after Start.
            co_await NextFrame();
            Note("routine");
        }
    }
};

// The two waits differ in their clock: one counts game seconds and stands still with the time
// scale, the other counts real seconds.
class Counter : public Behaviour {
public:
    int Steps = 0, Updates = 0;
    float SteppedSeconds = 0;
    bool GameWaitOver = false, RealWaitOver = false;

    void Start() override {
        StartRoutine(SetAfter(WaitSeconds(1), &GameWaitOver));
        StartRoutine(SetAfter(WaitRealSeconds(0.5f), &RealWaitOver));
    }
    void Step() override {
        ++Steps;
        SteppedSeconds += Time::Delta();
    }
    void Update() override { ++Updates; }
    Routine SetAfter(Wait wait, bool* flag) {
        co_await wait;
        *flag = true;
    }
};

// Home is never read; it's there to be wired or forgotten. The random step makes the final
// position depend on the seed.
class Wanderer : public Behaviour {
public:
    WIRED(Node, Home);

    void Step() override { GetNode().Translate(Random::InsideUnitSphere()); }
};

void BuildWanderers(Scene& scene) {
    Node& home = scene.NewNode("Home");
    for (const char* name : {"First", "Second"}) scene.NewNode(name).Add<Wanderer>().Home = home;
}

class SchedulerTest : public EngineTest {
protected:
    SchedulerTest() { calls.clear(); }
};

TEST_F(SchedulerTest, CallsFollowThePhasesThenDeclaredOrderThenCreation) {
    GetScene().NewNode("a").Add<Recorder>();
    // An inactive node still gets OnCreate, but no Start or Update. The template gets none of
    // them.
    GetScene().NewNode("hidden").SetActive(false).Add<Recorder>();
    GetScene().NewTemplate("template").Add<Recorder>();
    GetScene().NewNode("b").Add<EarlyRecorder>();
    EXPECT_THAT(calls, IsEmpty());

    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b create", "a create", "hidden create", "b start", "a start", "b update",
                                         "a update", "b late"));
    // The first frame had no physics step; the second begins with one. Routines resume after all
    // updates and before LateUpdate.
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b step", "b update", "a update", "b routine", "b late"));
}

TEST_F(SchedulerTest, ActivatedInMidFrameItStartsInTheNextAndOnlyOnce) {
    Recorder& waker = GetScene().NewNode("waker").Add<Recorder>();
    Node& sleeper = GetScene().NewNode("sleeper").SetActive(false);
    sleeper.Add<Recorder>();
    RunFrames(100);
    calls.clear();

    // The sleeper wakes during the waker's update, too late for that frame. In the next one its
    // Start comes before all updates, and its own update follows at once.
    waker.OnUpdate = [&] { sleeper.SetActive(true); };
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("waker update", "sleeper start", "waker update", "sleeper update"));
    // On being activated again it only updates: Start is not repeated.
    sleeper.SetActive(false);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("waker update", "waker update", "sleeper update"));
}

TEST_F(SchedulerTest, RoutinesOutliveDisablingButNotDeactivation) {
    EarlyRecorder& recorder = GetScene().NewNode("a").Add<EarlyRecorder>();
    RunFrames();
    calls.clear();
    // Disabling stops Step, Update and LateUpdate, but the running routine goes on.
    recorder.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a routine"));
    // Off and on again without a frame between is enough to end the routine.
    recorder.GetNode().SetActive(false).SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SchedulerTest, AThrowEndsOnlyThatCallAndIsLoggedOnce) {
    bool went_on = false;
    GetScene().NewNode("faulty").Add<Recorder>().OnUpdate = [&] {
        // Using an empty reference throws, which cuts this update short before the flag is set.
        Ref<Node>()->SetActive(false);
        went_on = true;
    };
    const Counter& bystander = GetScene().NewNode("bystander").Add<Counter>();
    RunFrames(3);

    EXPECT_FALSE(went_on);
    EXPECT_EQ(bystander.Updates, 3);
    // Each of the three frames counts as a failure, but the repeated message is logged once.
    EXPECT_EQ(ProblemCount(Problem::Failure), 3);
    EXPECT_EQ(LogLines().size(), 1);
    EXPECT_THAT(TakeProblems(Problem::Failure), ElementsAre(HasSubstr("Recorder on \"faulty\"")));
}

TEST_F(SchedulerTest, TimeScaleStopsOrMultipliesStepsButNotFrames) {
    const Counter& counter = GetScene().NewNode("counter").Add<Counter>();
    // A negative scale acts as zero: no steps and no game time, while 2 seconds still bring 120
    // updates.
    Time::SetScale(-3);
    RunSeconds(2);
    EXPECT_EQ(counter.Steps, 0);
    EXPECT_EQ(counter.Updates, 120);
    EXPECT_TRUE(counter.RealWaitOver);
    EXPECT_FALSE(counter.GameWaitOver);

    Time::SetScale(25);
    RunSeconds(1);
    // One real second at scale 25 is 25 game seconds, or 1250 steps of 0.02.
    EXPECT_EQ(counter.Steps, 1250);
    EXPECT_NEAR(counter.SteppedSeconds, 25, 0.01);
    EXPECT_TRUE(counter.GameWaitOver);
}

TEST_F(SchedulerTest, TheSameSeedGivesTheSameRun) {
    const auto run = [&](uint64_t seed) {
        Restart({{"Wander", BuildWanderers}}, seed);
        GetRuntime().LoadScene("Wander");
        RunSeconds(2);
        return GetScene().Find("Second")->Position();
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(SchedulerTest, AScenesRequestWaitsForTheFramesEndAndKeepsTheTimeScale) {
    Restart({{"Wander", BuildWanderers}});
    Recorder& asker = GetScene().NewNode("asker").Add<Recorder>();
    const Ref<Node> old_node = asker.GetNode();
    asker.OnUpdate = [&] {
        // Both requests mean the same scene, since Wander is the only one and has index 0.
        // Together they cause one load, after the update has finished with the old node.
        Scenes::Load("Wander");
        Scenes::Load(0);
        EXPECT_TRUE(old_node);
    };
    Time::SetScale(2);
    RunFrames(3);
    EXPECT_FALSE(old_node);
    EXPECT_EQ(GetRuntime().LoadCount(), 1);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THROW(Scenes::Load("Nowhere"), Error);

    const SceneLoad load = Scenes::LoadInBackground("Wander");
    RunFrames();
    // A load in the background needs more than one frame, but must be done within 2 seconds.
    EXPECT_FALSE(load.IsDone());
    EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }, 2));
}

TEST_F(SchedulerTest, ASceneRehearsesItsFirstPictureOnceItsFirstFrameHasPlacedEverything) {
    struct Rehearser : Painter {
        void Paint(Scene&) override { calls.emplace_back("paint"); }
        void Rehearse(Scene&) override { calls.emplace_back("rehearse"); }
    };
    Restart({{"Stage", [](Scene& scene) { scene.NewNode("actor").Add<Recorder>(); }}});
    const auto painter = std::make_unique<Rehearser>();
    GetRuntime().SetPainter(painter.get());
    // The second round shows that the rehearsal belongs to each load of a scene, not to the first
    // picture of the program.
    for (int load = 0; load < 2; ++load) {
        GetRuntime().LoadScene("Stage");
        for (int frame = 0; frame < 2; ++frame) GetRuntime().RunFrame(true);
        EXPECT_THAT(TakeCalls(), ElementsAre("actor create", "actor start", "actor update", "rehearse", "paint",
                                             "actor update", "paint"));
    }
    // The painter ends with this test, while the runtime belongs to the fixture and outlives it.
    GetRuntime().SetPainter(nullptr);
}

TEST_F(SchedulerTest, AForgottenWireIsReportedInTemplatesToo) {
    // The template's behaviour is never created or started, yet its empty wire has to be found.
    GetScene().NewTemplate("template").Add<Wanderer>();
    RunFrames();
    EXPECT_THAT(TakeProblems(Problem::Unwired), ElementsAre("Wanderer::Home"));
}

TEST_F(SchedulerTest, PicturesLieBetweenStepsWhileLogicSeesTheSteps) {
    struct Walker : Behaviour {
        void Step() override { GetNode().Translate(kForward * Time::Delta()); }
    };
    struct Watcher : Painter {
        std::vector<float> Seen;
        void Paint(Scene& scene) override { Seen.push_back(scene.Find("walker")->Position().z); }
    } watcher;
    Node& walker = GetScene().NewNode("walker");
    walker.Add<Walker>();
    walker.SetInterpolated(true);
    RunFrames(10);
    GetRuntime().SetPainter(&watcher);
    for (int frame = 0; frame < 12; ++frame) GetRuntime().RunFrame(true);

    for (size_t i = 1; i < watcher.Seen.size(); ++i) {
        // Steps are 0.02 seconds and frames 1/60, so some frames have no step. At one unit per
        // second the painted positions still have to advance evenly.
        EXPECT_NEAR(watcher.Seen[i] - watcher.Seen[i - 1], Time::kFrameLength, 1e-5);
    }
    // Outside painting, the position is that of the last whole step.
    EXPECT_NEAR(walker.Position().z, static_cast<float>(Time::StepCount()) * Time::kStepLength, 1e-5);
}

}  // namespace
}  // namespace zv

// Lifetimes and the frame's order: handles, deferred destruction, lifecycle moments, routines and scene changes.
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/offscreen_surface.h"
#include "platform/background_work.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

// Writes each lifecycle call to the test's log as "tag:moment", and stays silent while log is
// null. On a node already in the scene, awake and enable run inside AddComponent, before a test
// can set log, so they go unrecorded there.
struct Recorder : ComponentOf<Recorder> {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    bool throwInUpdate = false;
    void Note(const char* what) {
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // The note comes before the throw, so a failing update would still be logged.
    void Update() override {
        Note("update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;  // outlives the engine, whose shutdown still reports to it
    // Members are destroyed in reverse order, so it must stay below log.
    driver::GameDriver game;
    Node* Make(const char* name, Node* parent = nullptr) {
        return Node::Create(name, parent ? parent : &game.Scene().Root());
    }
};

// Destroy only marks the node, and the end of the frame removes it. From then on a Ref tests false
// and throws when used, just as one that was never set does, where a bare pointer would dangle.
TEST_F(SceneTest, RefsGoEmptyWhenTheNodeIsDestroyedAtTheEndOfTheFrame) {
    Node* node = Make("a");
    Ref<Node> ref(node);
    node->Destroy();
    EXPECT_TRUE(ref);  // still there in this frame
    EXPECT_EQ(game.Scene().Root().ChildCount(), 1u);
    game.Step();
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->name, EmptyRefError);
    Ref<Node> empty;
    EXPECT_THROW((void)empty->name, EmptyRefError);
}

TEST_F(SceneTest, LifecycleRunsInOrderAndReachesDescendants) {
    Node* parent = Node::Create("parent");  // outside the scene: nothing runs yet
    Node* child = Make("child", parent);
    auto* r = child->AddComponent<Recorder>();
    r->log = &log;
    r->tag = "c";
    EXPECT_TRUE(log.empty());
    // Joining the scene runs awake and enable at once, without a frame. Start and the first update
    // wait for the next step.
    parent->SetParent(&game.Scene().Root());
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    game.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update"}));
    log.clear();
    // Hiding the parent disables the child's component immediately, though the child's own active
    // flag is not touched.
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
    EXPECT_EQ(parent->Find("child"), child);  // path lookup finds inactive nodes
    game.Step();
    EXPECT_EQ(log.size(), 1u);  // no updates while inactive
    parent->Destroy();
    game.Step();
    EXPECT_EQ(log.back(), "c:destroy");
}

TEST_F(SceneTest, StartIsSkippedForAComponentDisabledBeforeItsFirstFrame) {
    auto* r = Make("n")->AddComponent<Recorder>();
    r->log = &log;
    r->SetEnabled(false);
    game.Step(2);
    // The tag was left empty, so the entry is ":start". Being disabled puts Start off rather than
    // cancelling it: it runs once, in the first frame after the component is enabled.
    EXPECT_EQ(std::count(log.begin(), log.end(), ":start"), 0);
    r->SetEnabled(true);
    game.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), ":start"), 1);
}

TEST_F(SceneTest, AnExceptionInAnUpdateIsLoggedWithItsNameAndTheFrameGoesOn) {
    game.ExpectError("Update on \"bad\" failed: boom");
    auto* bad = Make("bad")->AddComponent<Recorder>();
    bad->throwInUpdate = true;
    // This one's update shows that the frame went on past the failure. The expected error is still
    // listed among the problems, once for the single frame stepped.
    auto* good = Make("good")->AddComponent<Recorder>();
    good->log = &log;
    good->tag = "g";
    game.Step();
    EXPECT_NE(std::find(log.begin(), log.end(), "g:update"), log.end());
    ASSERT_EQ(game.Problems().size(), 1u);
}

TEST_F(SceneTest, ACallbackOnAGoneNodeThrowsAndIsLogged) {
    game.ExpectError("object is gone");
    Node* node = Make("gone");
    Event<> event("test event");
    // Holding a Ref instead of a pointer turns the late call into an exception. Invoke catches it
    // for each listener, so the second one still runs.
    event.AddListener([ref = Ref<Node>(node)] { ref->SetActive(false); });
    int after = 0;
    event.AddListener([&] { ++after; });
    node->Destroy();
    game.Step();
    event.Invoke();
    EXPECT_EQ(after, 1);
}

TEST_F(SceneTest, AListenerMayRemoveItselfWhileTheListIsWalked) {
    Event<> event;
    int calls = 0;
    int id = 0;
    // The id is known only after AddListener returns, so the listener captures it by reference.
    // The listener it adds is not reached in the same walk: the first Invoke gives 1, the second 1
    // + 10 = 11.
    id = event.AddListener([&] {
        ++calls;
        event.RemoveListener(id);
        event.AddListener([&] { calls += 10; });
    });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    event.Invoke();
    EXPECT_EQ(calls, 11);
}

// Counts 1 at once, 2 in the next frame and 3 after a further second of game time. The count is
// held by reference and must outlive the routine.
Routine Counter(int& count, Ref<Node> node) {
    ++count;
    co_await NextFrame{};
    ++count;
    co_await WaitSeconds{1};
    ++count;
    (void)node;
}

Routine Outer(std::vector<int>& steps, int& inner) {
    steps.push_back(1);
    // The child is started and kept in a local of this routine, which goes on only when the child
    // has run to its end.
    auto child = Counter(inner, nullptr);
    co_await child;
    steps.push_back(2);
}

TEST_F(SceneTest, RoutinesWaitFramesAndScaledSecondsAndDieWithTheirOwner) {
    Node* node = Make("owner");
    int count = 0;
    node->StartRoutine(Counter(count, node), "counter");
    EXPECT_EQ(count, 1);  // runs at once to its first wait
    game.Step();
    EXPECT_EQ(count, 2);
    // At half pace, 1.5 s gives 0.75 s of game time, short of the 1 s wait. Another 0.6 s adds 0.3
    // and brings it to 1.05.
    game.Engine().GetTime().SetTimeScale(0.5);
    game.StepSeconds(1.5);
    EXPECT_EQ(count, 2);  // only 0.75 s of game time
    game.StepSeconds(0.6);
    EXPECT_EQ(count, 3);

    int other = 0;
    node->StartRoutine(Counter(other, node), "second");
    node->Destroy();
    // Three seconds at half pace are 1.5 s of game time, enough for the third count if the routine
    // were still alive.
    game.StepSeconds(3);
    EXPECT_EQ(other, 2);  // its step in the frame the node was destroyed, and no more: it died with the node
}

TEST_F(SceneTest, ARoutineWaitsForANamedRoutine) {
    std::vector<int> steps;
    int inner = 0;
    Make("owner")->StartRoutine(Outer(steps, inner));
    EXPECT_EQ(steps, std::vector<int>{1});
    // One frame and then a second of waiting fit into 1.2 s, with room left for the outer routine
    // to go on.
    game.StepSeconds(1.2);
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(SceneTest, SceneChangeUnloadsThenNotifiesThenCreates) {
    auto& scene = game.Scene();
    scene.RegisterScene(0, "Update", [&](Scene& s) {
        log.push_back("create Update");
        auto* r = Node::Create("boot", &s.Root())->AddComponent<Recorder>();
        r->log = &log;
        r->tag = "boot";
    });
    scene.RegisterScene(1, "Game", [&](Scene&) { log.push_back("create Game"); });
    Node* kept = Make("kept");
    scene.KeepAcrossScenes(*kept);
    scene.sceneUnloaded.AddListener([&](const std::string& name) { log.push_back("unloaded " + name); });
    scene.LoadScene(0);
    game.Step();
    // Drops what the first load noted. The boot node was created as that frame ended, so its start
    // and update still lie ahead.
    log.clear();
    // The load waits for the step: the old scene gets its whole frame first, then its nodes are
    // disabled and destroyed, listeners are told, and the new scene is built.
    scene.LoadScene("Game");
    game.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"boot:start", "boot:update", "boot:disable", "boot:destroy",
                                             "unloaded Update", "create Game"}));
    EXPECT_EQ(scene.PersistentRoot().Find("kept"), kept);
}

// No frame is stepped, so sizes and rects must follow from the fields as soon as they are set.
TEST_F(SceneTest, AnchorsPivotAndSizeAgreeAtCreation) {
    Node* parent = Make("parent");
    parent->anchorMin = {0, 0};
    parent->anchorMax = {1, 1};
    parent->sizeDelta = {-20, -40};
    Node* child = Make("child", parent);
    child->anchorMin = {0, 1};
    child->anchorMax = {1, 1};
    child->pivot = {0.5f, 1};
    child->sizeDelta = {0, 100};
    // The parent is the 720 by 1280 canvas less 20 and 40, so 700 by 1240 from (10, 20), with its
    // top at 1260. The child spans that width and hangs 100 down from the top, to y 1160.
    EXPECT_EQ(child->Size(), (Vec2{700, 100}));
    EXPECT_EQ(child->WorldRect(), (Rect{10, 1160, 700, 100}));
    // The position given is the pivot's, here the middle of the top edge, so the centre lies half
    // the height lower: 600 - 50 = 550.
    child->SetWorldPosition({360, 600});
    EXPECT_EQ(child->WorldRect().Center(), (Vec2{360, 550}));
    Node* copy = child->Clone(parent);
    EXPECT_EQ(copy->WorldRect(), child->WorldRect());
}

}  // namespace

namespace {

// Stopping all routines from inside one of them must not free it while it runs. It goes on to its
// next wait and is never resumed, so after ends at 1.
engine::Routine StopsEverything(engine::Node& node, int& after) {
    co_await engine::NextFrame{};
    node.StopAllRoutines();
    ++after;  // the running routine finishes its step safely
    co_await engine::NextFrame{};
    ++after;
}

TEST(Routines, ARoutineMayStopAllOfItsNodesRoutines) {
    driver::GameDriver game;
    engine::Node* node = engine::Node::Create("owner", &game.Scene().Root());
    int after = 0, other = 0;
    node->StartRoutine(StopsEverything(*node, after));
    node->StartRoutine(Counter(other, node));
    game.Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(node->RoutineCount(), 0u);
}

// Waits for work done aside, which waits in turn for the test's word.
engine::Routine Aside(std::shared_future<void> word, bool fail, std::vector<std::string>& log) {
    // The work captures by reference: word and fail live in this routine's own frame, which is
    // kept while it waits, and log belongs to the test.
    auto work = engine::InBackground([&] {
        word.wait();
        if (fail) throw std::runtime_error("the work failed");
        log.emplace_back("worked");
    });
    // An exception from the work comes out here, so "after" is not added when it fails.
    co_await work;
    log.emplace_back("after");
}

TEST(Routines, WorkAsideLetsFramesGoOnAndItsRoutineFollowsOnceItEnds) {
    // The failing run expects an empty log, as the throw comes before "worked" is written.
    for (const bool fail : {false, true}) {
        driver::GameDriver game;
        engine::Node* node = engine::Node::Create("owner", &game.Scene().Root());
        std::promise<void> word;
        std::vector<std::string> log;
        node->StartRoutine(Aside(word.get_future().share(), fail, log));
        game.Step(5);
        EXPECT_TRUE(log.empty());  // five frames went by while the work waited
        word.set_value();
        // Blocks until the work has ended, so the single step below is enough to resume the
        // routine, and the log is not read while the work may still write to it.
        platform::BackgroundWork::WaitForAny(10);
        // What the work threw ends its routine, as a throw of the routine's own would.
        if (fail) game.ExpectError("the work failed");
        game.Step();
        const std::vector<std::string> expected =
            fail ? std::vector<std::string>() : std::vector<std::string>{"worked", "after"};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(node->RoutineCount(), 0u);
        EXPECT_EQ(platform::BackgroundWork::Running(), 0);
    }
}

}  // namespace

namespace {

struct Moments : engine::ComponentOf<Moments> {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(Application, MomentsReachComponentsOnceEach) {
    driver::GameDriver game;
    auto* moments = engine::Node::Create("m", &game.Scene().Root())->AddComponent<Moments>();
    game.Step();
    using K = engine::InputEvent::Kind;
    // Six events give five moments, because a second Minimised while already paused is not passed
    // on. All of them are handled in order within one step.
    for (K kind : {K::FocusLost, K::Minimised, K::Minimised, K::Restored, K::FocusGained, K::Quit}) {
        engine::InputEvent e;
        e.kind = kind;
        game.Surface().Push(e);
    }
    game.Step();
    EXPECT_EQ(moments->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(game.Engine().QuitRequested());
}

}  // namespace

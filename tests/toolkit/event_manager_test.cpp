/*
 * Checks the event bus: which listeners run, in what order, and when they drop out. Listeners
 * write their names into one shared list, so a single comparison shows both the order and the
 * absences. The bus is reached through static calls on a singleton that outlives each test, so
 * tests take their own event names or clear what they added. Owners are held weakly: destroying
 * one ends its listening without a Remove.
 */
#include "toolkit/event_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Shared at namespace level because FreeListener has no object to record into. Each test must
// start from an empty list.
std::vector<std::string> calls;

struct Page {
    std::string name;
    void Redraw() { calls.push_back(name); }
    void Other() { calls.push_back(name + ".other"); }
};

void FreeListener() { calls.push_back("free"); }

// A stand-in for a generation-checked handle: it forgets its object when told.
template <class T>
struct FakeRef {
    // Copies of the handle share this slot, so clearing it also empties the copy held by the bus.
    std::shared_ptr<T*> slot;
    T* Get() const { return *slot; }
};

class Bus : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        // The test's name makes the event unique; listeners left behind by one test are then not
        // called by another.
        event = "bus test " + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    std::shared_ptr<Page> NewPage(std::string name) { return std::make_shared<Page>(Page{std::move(name)}); }
    std::string event;
};

TEST_F(Bus, ValueAndTextNameTheSameEvent) {
    auto page = NewPage("gate");
    EventManager::Add(EventManager::EType::PassMainLine, page, &Page::Redraw);
    EventManager::Invoke("PassMainLine");
    EXPECT_EQ(calls, (std::vector<std::string>{"gate"}));
    // This event is a fixed one that other code can name too, so its listeners are removed again.
    EventManager::Clear(EventManager::EType::PassMainLine);
    EventManager::Invoke(EventManager::EType::PassMainLine);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Bus, TheSameMethodOfTheSameOwnerIsAddedOnce) {
    auto a = NewPage("a"), b = NewPage("b");
    // Owner and method together identify a listener: the repeats are dropped, while another method
    // of a, or the same method of b, counts as new.
    for (int i = 0; i < 3; ++i) EventManager::Add(event, a, &Page::Redraw);
    EventManager::Add(event, a, &Page::Other);
    EventManager::Add(event, b, &Page::Redraw);
    EventManager::Add(event, EventListener::Of(&FreeListener));
    EventManager::Add(event, EventListener::Of(&FreeListener));
    EventManager::Invoke(event);
    // Listeners run in the order in which they were first added.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a.other", "b", "free"}));
    EventManager::Remove(event, a, &Page::Redraw);
    EventManager::Remove(event, a, &Page::Redraw);  // absent: nothing
    calls.clear();
    EventManager::Invoke(event);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.other", "b", "free"}));
}

TEST_F(Bus, UnknownTextsCreateEmptyEvents) {
    // Invoke, Remove and Clear accept a name that nobody has added a listener to.
    EventManager::Invoke(event);
    EventManager::Remove(event + " removed", EventListener::Of(&FreeListener));
    EventManager::Clear(event + " cleared");
    EXPECT_EQ(EventManager::Singleton().Event(event).ListenerCount(), 0u);
    EventManager::Add(event, EventListener::Of(&FreeListener));
    EventManager::Invoke(event);
    EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
}

TEST_F(Bus, ListenersChangingTheListDuringACall) {
    // Its method edits the list while that list is being called. It holds b and d strongly, so B's
    // silence comes from the removal and not from a dead owner.
    struct Chain {
        std::string event;
        std::shared_ptr<Page> b, d;
        void A() {
            calls.push_back("A");
            EventManager::Remove(event, b, &Page::Redraw);
            EventManager::Add(event, d, &Page::Redraw);
        }
    };
    auto chain = std::make_shared<Chain>(Chain{event, NewPage("B"), NewPage("D")});
    auto c = NewPage("C");
    EventManager::Add(event, chain, &Chain::A);
    EventManager::Add(event, chain->b, &Page::Redraw);
    EventManager::Add(event, c, &Page::Redraw);
    EventManager::Invoke(event);
    // B is removed before its turn and is skipped; D is added during the call and has to wait for
    // the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    calls.clear();
    EventManager::Invoke(event);
    // A adds D again in this call, but the duplicate is dropped, so D runs once.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "D"}));

    EventManager::Clear(event);
    EventManager::Add(event, c, &Page::Redraw);
    EventManager::Add(event, chain->d, &Page::Redraw);
    calls.clear();
    EventManager::Invoke(event);
    // After Clear, the order follows the new additions; nothing of the old places remains.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "D"}));
}

TEST_F(Bus, AGoneOwnerGoesQuietAndFreesItsPlace) {
    auto page = NewPage("short-lived");
    auto stays = NewPage("stays");
    EventManager::Add(event, page, &Page::Redraw);
    EventManager::Add(event, stays, &Page::Redraw);
    // This is the last owning pointer. If the bus kept a strong one, the page would live on and
    // still be called.
    page.reset();
    EventManager::Invoke(event);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
    // The call that meets a dead owner also removes its entry, so dead listeners do not pile up.
    EXPECT_EQ(EventManager::Singleton().Event(event).ListenerCount(), 1u);

    Page first{"first"}, second{"second"};
    FakeRef<Page> ref{std::make_shared<Page*>(&first)};
    EventManager::Add(event, ref, &Page::Redraw);
    *ref.slot = nullptr;  // the object died; another takes its place behind a new handle
    FakeRef<Page> fresh{std::make_shared<Page*>(&second)};
    // The dead entry must not pass for a duplicate of this one: the new handle has to get its own
    // listener.
    EventManager::Add(event, fresh, &Page::Redraw);
    calls.clear();
    EventManager::Invoke(event);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays", "second"}));
}

TEST_F(Bus, AThrowingListenerEndsTheCall) {
    struct Thrower {
        void Fail() { throw std::runtime_error("listener"); }
    };
    auto thrower = std::make_shared<Thrower>();
    auto after = NewPage("after");
    EventManager::Add(event, thrower, &Thrower::Fail);
    EventManager::Add(event, after, &Page::Redraw);
    EXPECT_THROW(EventManager::Invoke(event), std::runtime_error);
    // The exception leaves through Invoke, so listeners later in the order are not reached in that
    // call.
    EXPECT_TRUE(calls.empty());
}

}  // namespace

#include "support/game_driver.h"

namespace {

struct MailButton : engine::ComponentOf<MailButton> {
    void ShowDot() { calls.push_back("dot"); }
};

TEST(BusOnScene, AComponentsListenerGoesQuietWhenItsNodeIsDestroyed) {
    driver::GameDriver game;
    // This test does not use the Bus fixture, so it empties the shared list itself.
    calls.clear();
    engine::Node* node = engine::Node::Create("mail", &game.Scene().Root());
    auto* button = node->AddComponent<MailButton>();
    // A plain component pointer is enough here: the bus still notices when the component dies with
    // its node.
    EventManager::Add(EventManager::EType::NewMail_Received, button, &MailButton::ShowDot);
    EventManager::Add(EventManager::EType::NewMail_Received, button, &MailButton::ShowDot);
    EventManager::Invoke(EventManager::EType::NewMail_Received);
    EXPECT_EQ(calls, (std::vector<std::string>{"dot"}));
    node->Destroy();
    // A frame runs after Destroy, before the event is raised again.
    game.Step();
    EventManager::Invoke(EventManager::EType::NewMail_Received);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(EventManager::Singleton().Event("NewMail_Received").ListenerCount(), 0u);
}

}  // namespace

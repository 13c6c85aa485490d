/*
 * Drives a Dispatcher component through named events and checks which listeners run, in what order
 * and with which value. The fixture puts a fresh Dispatcher on a game object for each test. In the
 * untyped tests listeners write into one shared journal, so a single vector comparison checks
 * order and content together. The typed suite repeats one cycle of add, invoke and remove for
 * seven payload types, and the other tests cover a name changing its payload kind, ignored calls
 * and changes made during a raise. The last test builds its own runner and object, because it
 * needs the component added while the object is inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"

using VEDErire::Dispatcher;

namespace {

enum class Suit { Hearts, Spades };
enum class Colour { Red, Black };

struct Missions {
    std::vector<std::string> ids;
    // The typed suite compares vectors of payloads with EXPECT_EQ, which needs equality on the
    // element type.
    bool operator==(const Missions&) const = default;
};

// A target for the member-function forms of AddListener and RemoveListener. The journal is
// borrowed, so it has to outlive the listener, and two listeners may share one.
struct Listener {
    std::vector<std::string>* journal;
    void OnPlain() { journal->push_back("plain"); }
    void OnInt(int v) { journal->push_back("int " + std::to_string(v)); }
    void OnText(const std::string& s) { journal->push_back("text " + s); }
};

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatcher = Engine::GameObject::Create("ZUVManager")->AddComponent<Dispatcher>();
    }
    // The dispatcher never reports what it ignores.
    void TearDown() override { EXPECT_TRUE(run.logs().empty()); }

    Tests::FrameRunner run;
    Dispatcher* dispatcher = nullptr;
    std::vector<std::string> journal;
    // Points at the fixture's own journal, so member listeners and lambdas write into one
    // sequence.
    Listener listener{&journal};
};

}  // namespace

TEST_F(DispatcherTest, NoPayloadListenersRunInOrderAndAreRemovedByIdOrByMember) {
    // The lambda is removed through the returned id, so the id is kept; the member listener is
    // removed by naming the same object and method again.
    auto id = dispatcher->AddListener("ongets3config", [&] { journal.push_back("lambda"); });
    dispatcher->AddListener("ongets3config", &listener, &Listener::OnPlain);
    dispatcher->Invoke("ongets3config");
    EXPECT_EQ(journal, (std::vector<std::string>{"lambda", "plain"}));

    dispatcher->RemoveListener("ongets3config", id);
    // Only the member listener is left, so this raise adds the second "plain"; the raise after its
    // removal adds nothing.
    dispatcher->Invoke("ongets3config");
    dispatcher->RemoveListener("ongets3config", &listener, &Listener::OnPlain);
    dispatcher->Invoke("ongets3config");
    EXPECT_EQ(journal, (std::vector<std::string>{"lambda", "plain", "plain"}));
    // An emptied event stays stored.
    EXPECT_TRUE(dispatcher->HasEvent("ongets3config"));
    EXPECT_EQ(dispatcher->ListenerCount("ongets3config"), 0u);
}

// Every payload kind the app uses behaves alike: heard with its value, removed by id.
template <class T>
struct PayloadCase;
// The sample values are neither zero nor empty (true, -17, Suit::Spades with value 1), so a
// payload replaced by a default on its way to the listener would fail the comparison.
template <>
struct PayloadCase<bool> {
    static bool Value() { return true; }
};
template <>
struct PayloadCase<int> {
    static int Value() { return -17; }
};
template <>
struct PayloadCase<float> {
    static float Value() { return 2.5f; }
};
template <>
struct PayloadCase<Suit> {
    static Suit Value() { return Suit::Spades; }
};
template <>
struct PayloadCase<Engine::Vector3> {
    static Engine::Vector3 Value() { return {1, 2, 3}; }
};
template <>
struct PayloadCase<std::string> {
    static std::string Value() { return "google"; }
};
template <>
struct PayloadCase<Missions> {
    static Missions Value() { return {{"m1", "m2"}}; }
};

// A typed suite needs a template fixture. Deriving from DispatcherTest gives each payload type the
// same SetUp and the same log check in TearDown.
template <class T>
class DispatcherPayloadTest : public DispatcherTest {};
using PayloadKinds = ::testing::Types<bool, int, float, Suit, Engine::Vector3, std::string, Missions>;
TYPED_TEST_SUITE(DispatcherPayloadTest, PayloadKinds);

TYPED_TEST(DispatcherPayloadTest, HeardWithItsValueAndRemovedById) {
    using T = TypeParam;
    std::vector<T> heard;
    // The base class depends on the type parameter, so inherited members need `this->`, and the
    // explicit template argument needs the `template` keyword to parse.
    auto id = this->dispatcher->template AddListener<T>(
        "notice", [&](VEDErire::NoticeArg<T> v) { heard.push_back(v); });
    // Value() returns T itself, so the kind deduced here is the one the listener was added with.
    this->dispatcher->Invoke("notice", PayloadCase<T>::Value());
    EXPECT_EQ(heard, (std::vector<T>{PayloadCase<T>::Value()}));

    this->dispatcher->RemoveListener("notice", id);
    this->dispatcher->Invoke("notice", PayloadCase<T>::Value());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DispatcherTest, MemberListenersWithPayloadAreRemovedByTheSameMember) {
    dispatcher->AddListener("updateBattleCupButton", &listener, &Listener::OnInt);
    dispatcher->AddListener("startLoginWithProvider", &listener, &Listener::OnText);
    dispatcher->Invoke("updateBattleCupButton", 4);
    // Spelling out std::string fixes the payload kind; the literal alone is a character array, not
    // a std::string.
    dispatcher->Invoke<std::string>("startLoginWithProvider", "apple");
    dispatcher->RemoveListener("updateBattleCupButton", &listener, &Listener::OnInt);
    dispatcher->RemoveListener("startLoginWithProvider", &listener, &Listener::OnText);
    dispatcher->Invoke("updateBattleCupButton", 5);
    dispatcher->Invoke<std::string>("startLoginWithProvider", "google");
    EXPECT_EQ(journal, (std::vector<std::string>{"int 4", "text apple"}));
}

TEST_F(DispatcherTest, ListeningWithAnotherKindReplacesTheEventAndDropsItsListeners) {
    auto plainId = dispatcher->AddListener("showHotMatchesPanel", [&] { journal.push_back("plain lambda"); });
    dispatcher->AddListener("showHotMatchesPanel", &listener, &Listener::OnPlain);
    dispatcher->AddListener<int>("showHotMatchesPanel",
                                 [&](int v) { journal.push_back("int " + std::to_string(v)); });
    // One name holds one payload kind at a time: two plain listeners were stored, and after the
    // int one is added the count is 1, not 3.
    EXPECT_EQ(dispatcher->ListenerCount("showHotMatchesPanel"), 1u);

    // A raise without payload no longer matches the event, so only the raise with 3 is heard.
    dispatcher->Invoke("showHotMatchesPanel");
    dispatcher->Invoke("showHotMatchesPanel", 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"int 3"}));

    // The id of a dropped listener cannot reach the new event, even where handler numbers coincide.
    dispatcher->RemoveListener("showHotMatchesPanel", plainId);
    dispatcher->Invoke("showHotMatchesPanel", 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"int 3", "int 4"}));

    // Going back to no payload drops the int listener in turn.
    dispatcher->AddListener("showHotMatchesPanel", &listener, &Listener::OnPlain);
    // The event is plain again, so 5 reaches nobody and only the raise without payload is
    // journalled.
    dispatcher->Invoke("showHotMatchesPanel", 5);
    dispatcher->Invoke("showHotMatchesPanel");
    EXPECT_EQ(journal, (std::vector<std::string>{"int 3", "int 4", "plain"}));
}

TEST_F(DispatcherTest, InvokingWithAnotherKindOrAnUnknownNameIsIgnored) {
    dispatcher->AddListener<int>("score", [&](int v) { journal.push_back("int " + std::to_string(v)); });
    dispatcher->Invoke("score");
    // true and 1.0f would both convert to int in a plain function call, so these raises show that
    // the kind is matched by exact type and not by conversion.
    dispatcher->Invoke("score", true);
    dispatcher->Invoke("score", 1.0f);
    dispatcher->Invoke("score", Suit::Hearts);
    dispatcher->Invoke("score", Colour::Black);
    dispatcher->Invoke<std::string>("score", "1");
    dispatcher->Invoke("score", Engine::Vector3{1, 0, 0});
    // Raising a name nobody listens to must not create an event for it, which HasEvent checks
    // below.
    dispatcher->Invoke("nobody", 1);
    dispatcher->Invoke("nobody");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(dispatcher->HasEvent("nobody"));

    // Two enumerations are two kinds.
    dispatcher->AddListener<Suit>("suit", [&](Suit) { journal.push_back("suit"); });
    // Colour::Red, Suit::Hearts and the int 0 all have the value 0, so the type alone keeps these
    // raises from the Suit listener.
    dispatcher->Invoke("suit", Colour::Red);
    dispatcher->Invoke("suit", 0);
    EXPECT_TRUE(journal.empty());
    // The ignored raises left the int listener in place, so a raise of the right kind is still
    // heard.
    dispatcher->Invoke("score", 9);
    EXPECT_EQ(journal, (std::vector<std::string>{"int 9"}));
}

TEST_F(DispatcherTest, RemovingWhatWasNeverAddedChangesNothing) {
    // Has the same type and journal as `listener`, so only its address tells the two apart.
    Listener other{&journal};
    auto intId = dispatcher->AddListener("levels", &listener, &Listener::OnInt);
    auto plainId = dispatcher->AddListener("cups", [&] { journal.push_back("cups"); });

    dispatcher->RemoveListener("levels", &other, &Listener::OnInt);       // another object
    dispatcher->RemoveListener("levels", &listener, &Listener::OnPlain);  // another kind
    dispatcher->RemoveListener("levels", &listener, &Listener::OnText);   // another kind
    dispatcher->RemoveListener("levels", plainId);                        // an id of another name
    dispatcher->RemoveListener("nowhere", intId);                         // a name with no event
    dispatcher->RemoveListener("nowhere", &listener, &Listener::OnInt);
    // A default-built id matches no listener.
    dispatcher->RemoveListener("levels", Dispatcher::ListenerId{});
    EXPECT_FALSE(dispatcher->HasEvent("nowhere"));

    // Each listener still answers exactly once, so none of the removals above hit a neighbour by
    // mistake.
    dispatcher->Invoke("levels", 2);
    dispatcher->Invoke("cups");
    EXPECT_EQ(journal, (std::vector<std::string>{"int 2", "cups"}));
}

TEST_F(DispatcherTest, NamesAreCaseSensitive) {
    dispatcher->AddListener("activeGamesLoaded", [&] { journal.push_back("exact"); });
    dispatcher->Invoke("activegamesloaded");
    dispatcher->Invoke("ActiveGamesLoaded");
    dispatcher->Invoke("activeGamesLoaded ");
    // Creates a second event beside the first, since the names differ in case; raising the exact
    // name below must leave it silent.
    dispatcher->AddListener("ACTIVEGAMESLOADED", [&] { journal.push_back("upper"); });
    dispatcher->Invoke("activeGamesLoaded");
    EXPECT_EQ(journal, (std::vector<std::string>{"exact"}));
}

TEST_F(DispatcherTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    // Declared before its assignment because the lambda captures it by reference and reads it
    // during the raise, after AddListener has returned the id.
    Dispatcher::ListenerId selfId;
    dispatcher->AddListener("stopRecordFirstTime", [&] { journal.push_back("first"); });
    selfId = dispatcher->AddListener("stopRecordFirstTime", [&] {
        journal.push_back("self");
        dispatcher->RemoveListener("stopRecordFirstTime", selfId);
    });
    dispatcher->AddListener("stopRecordFirstTime", [&] {
        journal.push_back("replacer");
        // Changes the event's kind in the middle of a plain raise. "last" is still heard in that
        // raise, which shows that the raise works through the listeners it started with.
        dispatcher->AddListener<bool>("stopRecordFirstTime", [&](bool) { journal.push_back("bool"); });
    });
    dispatcher->AddListener("stopRecordFirstTime", [&] { journal.push_back("last"); });

    dispatcher->Invoke("stopRecordFirstTime");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "self", "replacer", "last"}));
    journal.clear();
    // The event now takes a bool, so the plain raise is ignored and only the one carrying true is
    // heard; none of the four earlier listeners comes back.
    dispatcher->Invoke("stopRecordFirstTime");
    dispatcher->Invoke("stopRecordFirstTime", true);
    EXPECT_EQ(journal, (std::vector<std::string>{"bool"}));
}

TEST(Dispatcher, ListenersAddedBeforeItWakesAreKept) {
    Tests::FrameRunner run;
    auto* go = Engine::GameObject::Create("ZUVManager");
    // Deactivated before the component is added, so that the listener is registered before the
    // component wakes. With an active object the test would not cover that order.
    go->SetActive(false);
    auto* dispatcher = go->AddComponent<Dispatcher>();
    int heard = 0;
    dispatcher->AddListener("tutorialLoadedFromMatch", [&] { ++heard; });
    go->SetActive(true);
    run.Step();
    dispatcher->Invoke("tutorialLoadedFromMatch");
    EXPECT_EQ(heard, 1);
}

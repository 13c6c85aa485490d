/*
 * Checks the order in which Event calls its handlers, how each form of handler is removed, and
 * what a change made during a raise does. Handlers append to a shared vector, so its contents show
 * both who ran and in what order.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"

using Engine::Event;

namespace {
struct Listener {
    std::vector<int>* seen;
    void On(int v) { seen->push_back(v); }
};
// A plain function can't capture the test's vector, so it reaches it through this pointer, which a
// test must set before raising.
std::vector<int>* g_free = nullptr;
void FreeHandler(int v) {
    g_free->push_back(-v);
}
}  // namespace

TEST(Event, RaisesInSubscriptionOrderAndRemovesByDelegate) {
    std::vector<int> seen;
    g_free = &seen;
    Event<int> ev;
    Listener l{&seen};
    ev.Add(&l, &Listener::On);
    // A lambda can't be named again for removal, so the returned id is kept.
    auto id = ev.Add([&](int v) { seen.push_back(v * 10); });
    ev.Add(&FreeHandler);
    ev.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20, -2}));
    ev.Remove(&l, &Listener::On);
    ev.Remove(id);
    ev.Remove(&FreeHandler);
    ev.Remove(&FreeHandler);  // removing what is not there is harmless
    seen.clear();
    ev.Invoke(3);
    EXPECT_TRUE(seen.empty());
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextRaise) {
    Event<> ev;
    std::vector<std::string> seen;
    Event<>::Id second = 0;
    ev.Add([&] {
        seen.push_back("first");
        ev.Add([&] { seen.push_back("added"); });
        // second is captured by reference and is still 0 here; it holds the real id by the time
        // Invoke runs this.
        ev.Remove(second);
    });
    second = ev.Add([&] { seen.push_back("second"); });
    ev.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    seen.clear();
    ev.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, SameDelegateTwiceIsAddedTwiceAndRemovedOnce) {
    std::vector<int> seen;
    Listener l{&seen};
    Event<int> ev;
    ev.Add(&l, &Listener::On);
    ev.Add(&l, &Listener::On);
    ev.Invoke(1);
    ev.Remove(&l, &Listener::On);
    ev.Invoke(2);
    // The first raise calls the handler twice; one Remove leaves one subscription for the second.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

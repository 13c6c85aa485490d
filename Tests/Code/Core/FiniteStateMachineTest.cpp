/*
 * Checks the order in which FiniteStateMachine calls OnExit, OnEnter and OnUpdate on its states,
 * and the error texts it throws on misuse. The states are Step objects that write each call into a
 * trace owned by the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Core/FiniteStateMachine.h"

using namespace VEDErire;

namespace {

// The trace is borrowed, so the vector has to outlive the machine that holds the states.
struct Step : IState {
    Step(std::string id_, std::vector<std::string>* trace_) : id(std::move(id_)), trace(trace_) {}
    std::string GetID() const override { return id; }
    void OnEnter() override { trace->push_back("enter " + id); }
    void OnUpdate() override { trace->push_back("update " + id); }
    void OnExit() override { trace->push_back("exit " + id); }
    std::string id;
    std::vector<std::string>* trace;
};

TEST(FiniteStateMachineTest, SwitchingLeavesTheOldStateThenEntersTheNewOne) {
    std::vector<std::string> trace;
    FiniteStateMachine fsm{std::make_shared<Step>("a", &trace), std::make_shared<Step>("b", &trace)};
    // Building the machine enters no state; the trace begins with the first SetState.
    EXPECT_EQ(fsm.Current(), nullptr);
    fsm.Update();  // nothing current: nothing runs
    fsm.SetState("a");
    fsm.Update();
    fsm.SetState("b");
    EXPECT_EQ(trace, (std::vector<std::string>{"enter a", "update a", "exit a", "enter b"}));
    EXPECT_EQ(fsm.Current()->GetID(), "b");
    std::vector<std::string> order;
    // Iteration follows the order in which the states were given, whichever one is current.
    for (const auto& state : fsm) order.push_back(state->GetID());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(fsm.GetState("a")->GetID(), "a");
    EXPECT_EQ(fsm.GetState("zzz"), nullptr);
}

TEST(FiniteStateMachineTest, MistakesOfTheCallerCarryTheirTexts) {
    std::vector<std::string> trace;
    struct Case {
        const char* name;
        std::function<void(FiniteStateMachine&)> mistake;
        const char* text;
    };
    const Case cases[] = {
        {"same id twice", [&](FiniteStateMachine& f) { f.Add(std::make_shared<Step>("a", &trace)); },
         "State already added to the FMS"},
        {"unknown id", [](FiniteStateMachine& f) { f.SetState("ZuvNowhere"); },
         "State: ZuvNowhere not in the FMS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine for each case keeps one mistake from affecting the next.
        FiniteStateMachine fsm{std::make_shared<Step>("a", &trace)};
        fsm.SetState("a");
        try {
            c.mistake(fsm);
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(fsm.Current()->GetID(), "a");  // the machine is left as it was
    }
}

}  // namespace

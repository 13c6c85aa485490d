/*
 * Drives the word game's state model on a bare game object with its own dispatcher, with no scene
 * or presenters. One test records the order in which three listeners hear nested state changes;
 * the other forces a state, makes one request and compares the state it ends in. The model needs
 * its bus through SetData before any change, since notices travel over it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/StateData.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using VOKAT::State;

// A notice raised inside a listener reaches every listener before the later listeners hear the
// notice being delivered; a change to the state held raises nothing.
TEST(StateNotice, ANoticeRaisedInsideAListenerReachesAllListenersFirst) {
    Tests::FrameRunner runner;
    Engine::GameObject* root = Engine::GameObject::Create("Main");
    auto* bus = root->AddComponent<VEDErire::Dispatcher>();
    auto* states = root->AddComponent<VOKAT::StateData>();
    states->SetData(bus, nullptr);
    std::vector<std::string> heard;
    // Builds a listener that logs its name and the state's number, such as B5. The name is
    // captured by value because the parameter is gone once this call returns.
    auto hear = [&](const char* who) {
        return [&, who](State s) { heard.push_back(std::string(who) + std::to_string(static_cast<int>(s))); };
    };
    // Registered first, so its nested change starts before B and C have heard CheckWord.
    bus->AddListener<State>(VOKAT::EventConstants::CHANGED_STATE, [&](State s) {
        heard.push_back("A" + std::to_string(static_cast<int>(s)));
        if (s == State::CheckWord) states->CheckSettled(true);
    });
    bus->AddListener<State>(VOKAT::EventConstants::CHANGED_STATE, hear("B"));
    bus->AddListener<State>(VOKAT::EventConstants::CHANGED_STATE, hear("C"));

    states->ChangeState(State::WaitClickWord);
    // Drops the notices of the first change, so an empty list below shows that the repeat raised
    // none.
    heard.clear();
    states->ChangeState(State::WaitClickWord);
    EXPECT_TRUE(heard.empty());
    // Still Init: the repeated change did not overwrite the previous state with WaitClickWord
    // either.
    EXPECT_EQ(states->PreviousState(), State::Init);

    states->ClickedCheckWord();
    // CheckWord is 4 and AnimateWord 5. A hears 4 and settles the check, 5 runs through A, B and
    // C, and only then does the outer delivery resume with B4 and C4. A late listener therefore
    // hears the older state last, while the model already holds the newer one.
    EXPECT_EQ(heard, (std::vector<std::string>{"A4", "A5", "B5", "C5", "B4", "C4"}));
    EXPECT_EQ(states->CurrentState(), State::AnimateWord);
    EXPECT_EQ(states->PreviousState(), State::CheckWord);
}

// Each request acts only from the states it names.
TEST(StateNotice, RequestsActOnlyFromTheirStates) {
    Tests::FrameRunner runner;
    Engine::GameObject* root = Engine::GameObject::Create("Main");
    auto* bus = root->AddComponent<VEDErire::Dispatcher>();
    auto* states = root->AddComponent<VOKAT::StateData>();
    states->SetData(bus, nullptr);
    struct Case {
        State from;
        // A plain function pointer, so the lambdas in the table cannot capture; they reach the
        // model through the argument.
        void (*request)(VOKAT::StateData&);
        State to;
    };
    // Where both states are equal, the request must be refused.
    const std::vector<Case> cases = {
        {State::InitScreen, [](VOKAT::StateData& s) { s.ClickedStartGame(); }, State::InitPanel},
        {State::WaitClickWord, [](VOKAT::StateData& s) { s.ClickedStartGame(); }, State::WaitClickWord},
        {State::InitPanel, [](VOKAT::StateData& s) { s.PanelInitialized(); }, State::WaitClickWord},
        {State::WaitClickWord, [](VOKAT::StateData& s) { s.ClickedCheckWord(); }, State::CheckWord},
        {State::Pause, [](VOKAT::StateData& s) { s.ClickedCheckWord(); }, State::Pause},
        {State::AnimateWord, [](VOKAT::StateData& s) { s.AnimatedWord(true); }, State::InitPanel},
        {State::AnimateWord, [](VOKAT::StateData& s) { s.AnimatedWord(false); }, State::WaitClickWord},
        {State::WaitClickWord, [](VOKAT::StateData& s) { s.ClickedSkipPanel(); }, State::InitPanel},
        {State::AnimateWord, [](VOKAT::StateData& s) { s.ClickedSkipPanel(); }, State::AnimateWord},
        {State::InitPanel, [](VOKAT::StateData& s) { s.RequestPause(); }, State::Pause},
        {State::CheckWord, [](VOKAT::StateData& s) { s.RequestPause(); }, State::CheckWord},
        {State::Pause, [](VOKAT::StateData& s) { s.BackPlay(); }, State::WaitClickWord},
        {State::Pause, [](VOKAT::StateData& s) { s.GameOver(); }, State::GameOver},
        {State::AnimateWord, [](VOKAT::StateData& s) { s.GameOver(); }, State::AnimateWord},
        {State::GameOver, [](VOKAT::StateData& s) { s.BackPlay(); }, State::GameOver},
    };
    for (const Case& c : cases) {
        // One model serves all rows, so the previous state carries over. BackPlay's first row
        // enters Pause from CheckWord and still expects WaitClickWord, not the state before the
        // pause.
        states->ChangeState(c.from);
        c.request(*states);
        EXPECT_EQ(states->CurrentState(), c.to) << static_cast<int>(c.from);
    }
}

}  // namespace

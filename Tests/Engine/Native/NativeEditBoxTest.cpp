/*
 * Checks the keyboard and return-key events of a native edit box, which the tests raise themselves
 * through the Simulate calls. Handlers exist at two levels: a single slot per event on each field,
 * and a static table, keyed by an owner's address, whose handlers hear every field. The tests
 * replace and remove handlers at both levels and read the effect from captured locals, then let
 * frames pass to see that no event arises unasked.
 */
#include "Engine/Native/NativeEditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

TEST(NativeEditBox, AFieldsOwnHandlersReplaceEachOtherAndCanBeRemoved) {
    Tests::FrameRunner runner;
    auto* box = GameObject::CreateUI("Email")->AddComponent<NativeEditBox>();
    std::vector<std::string> heard;
    box->SetReturnPressed([&] { heard.push_back("first return"); });
    // Takes the slot from the handler above, so one simulated press adds only "return".
    box->SetReturnPressed([&] { heard.push_back("return"); });
    box->SetKeyboardVisibilityChanged([&](bool visible, float height) {
        heard.push_back((visible ? "shown " : "hidden ") + std::to_string(int(height)));
    });
    box->SimulateReturnPressed();
    box->SimulateKeyboardVisibility(true, 640);
    box->RemoveReturnPressed();
    box->RemoveKeyboardVisibilityChanged();
    EXPECT_FALSE(box->HasReturnPressed());
    // Both slots are empty now, so these events must be harmless and leave heard at its two
    // earlier entries.
    box->SimulateReturnPressed();
    box->SimulateKeyboardVisibility(false, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"return", "shown 640"}));
}

TEST(NativeEditBox, GlobalHandlersHearEveryFieldOncePerOwner) {
    Tests::FrameRunner runner;
    auto* email = GameObject::CreateUI("Email")->AddComponent<NativeEditBox>();
    auto* password = GameObject::CreateUI("Password")->AddComponent<NativeEditBox>();
    int screenA = 0, screenB = 0;
    // Only the addresses matter as owner keys; the equal values do not make the two owners one.
    const int ownerA = 0, ownerB = 0;
    NativeEditBox::AddGlobalKeyboardVisibilityChanged(&ownerA, [&](bool, float) { ++screenA; });
    // Adding again replaces the owner's handler instead of doubling it.
    NativeEditBox::AddGlobalKeyboardVisibilityChanged(&ownerA, [&](bool, float) { screenA += 10; });
    NativeEditBox::AddGlobalKeyboardVisibilityChanged(&ownerB, [&](bool, float) { ++screenB; });
    EXPECT_EQ(NativeEditBox::GlobalKeyboardVisibilityHandlers(), 2u);
    email->SimulateKeyboardVisibility(true, 500);
    password->SimulateKeyboardVisibility(false, 0);
    // Two events at 10 each give 20; had the replaced handler survived as well, the total would be
    // 22.
    EXPECT_EQ(screenA, 20);
    EXPECT_EQ(screenB, 2);
    NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(&ownerA);
    email->SimulateKeyboardVisibility(true, 500);
    EXPECT_EQ(screenA, 20);
    EXPECT_EQ(screenB, 3);
}

TEST(NativeEditBox, NothingReportsTheKeyboardOnTheDesktopByItself) {
    Tests::FrameRunner runner;
    auto* box = GameObject::CreateUI("Email")->AddComponent<NativeEditBox>();
    int heard = 0;
    box->SetKeyboardVisibilityChanged([&](bool, float) { ++heard; });
    box->SetReturnPressed([&] { ++heard; });
    // Frames have to pass here, because an event queued for a later frame would otherwise go
    // unnoticed.
    runner.RunFor(1.0);
    EXPECT_EQ(heard, 0);
}

}  // namespace

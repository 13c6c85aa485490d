#include "Code/Core/UtilsZuvDLL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Native/Clipboard.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/FakeClipboard.h"

using namespace VEDErire;

namespace {

class UtilsZuvDLLTest : public Tests::LobbyTestBase {
protected:
    Tests::FakeClipboard clipboard;
    Tests::FakeToast toast;
};

TEST_F(UtilsZuvDLLTest, WithoutALobbyTheCopyGoesToTheDeviceClipboardAndItsToast) {
    UtilsZuvDLL::CopyToClipboard("player-42", "Copied!");
    EXPECT_EQ(clipboard.copied, std::vector<std::string>{"player-42"});
    EXPECT_EQ(Engine::Clipboard::GetText(), "player-42");
    EXPECT_EQ(toast.shown, std::vector<std::string>{"Copied!"});
}

TEST_F(UtilsZuvDLLTest, TheClipboardServiceIsTheFakeWhileOneIsSetElseTheDevices) {
    EXPECT_EQ(&UtilsZuvDLL::GetClipboardManager(), &clipboard);
    UtilsZuvDLL::GetClipboardManager().SetText("share-code");
    EXPECT_EQ(clipboard.copied, std::vector<std::string>{"share-code"});
    Engine::Clipboard::SetBackend(nullptr);
    EXPECT_NE(&UtilsZuvDLL::GetClipboardManager(), &clipboard);
    UtilsZuvDLL::CopyToClipboard("device-copy", "Copied!");
    EXPECT_EQ(Engine::Clipboard::GetText(), "device-copy");
    EXPECT_EQ(clipboard.copied, std::vector<std::string>{"share-code"});
    Engine::Clipboard::SetBackend(&clipboard);
}

TEST_F(UtilsZuvDLLTest, InTheLobbyTheToastIsTheLobbys) {
    Enter(Tests::LobbyScreens{});
    ASSERT_NE(ui, nullptr);
    UtilsZuvDLL::ShowToast("Challenge rejected");
    EXPECT_TRUE(toast.shown.empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "toast Challenge rejected"));
}

}  // namespace

// Closing the QA panel fills the login form with the chosen test account, only on the login view.
#if ZUV_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include "Code/DevTools/SecretMenu.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Tests/Code/Account/LoginViewFixture.h"

namespace {

using VEDErire::SecretMenu;

// The login view and the QA menu are made separately; the tests close the menu's panel and look at
// what the login form then holds.
class SecretMenuLoginTest : public Tests::LoginViewsOnLoopback {
protected:
    SecretMenu* Make() {
        const VEDErire::UserList users{{{"ana@test", "pa55word", "SAND_BOX"},
                                        {"ben@test", "b3npass", "BETA"},
                                        {"cid@test", "c1dpass", "SAND_BOX"}}};
        // The file has to be there before the menu is made, because the menu reads its accounts
        // when it starts.
        EXPECT_TRUE(Engine::DataFolder::WriteFileAtomic(
            SecretMenu::UsersFolder() + "/" + SecretMenu::FILE_NAME, *users.ToStoredJson()));
        Engine::Instantiate(SecretMenu::MakeTemplate());
        run.Steps(2);
        return Engine::FindObjectOfType<SecretMenu>(true);
    }
};

TEST_F(SecretMenuLoginTest, ClosingOnTheLoginViewFillsItsFormWithTheChosenAccountOfTheEnvironment) {
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    VEDErire::LoginView* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    for (int click = 0; click < 3; ++click) menu->_activateButton->onClick.Invoke();
    // The index counts within the accounts of the current environment, not the whole file. For the
    // sandbox the list is ana, cid, so 1 is cid even though ben comes second in the file.
    menu->_playersDropdown->SetValue(1);
    menu->_closeButton->onClick.Invoke();
    EXPECT_EQ(login->emailField->text(), "cid@test") << "the second account of the sandbox";
    EXPECT_EQ(login->passField->text(), "c1dpass");
}

TEST_F(SecretMenuLoginTest, ClosingOnAnotherViewLeavesTheLoginFormAlone) {
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    VEDErire::LoginView* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    // The login view still exists once the register view is open, so its fields can be read at the
    // end to show that nothing was filled in.
    OpenRegister();
    for (int click = 0; click < 3; ++click) menu->_activateButton->onClick.Invoke();
    menu->_closeButton->onClick.Invoke();
    EXPECT_EQ(login->emailField->text(), "");
}

}  // namespace

#endif

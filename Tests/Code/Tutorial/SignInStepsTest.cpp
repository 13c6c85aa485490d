/*
 * Runs the real onboarding sequence in a test lobby as far as the guest profile and the log-in,
 * with the nickname proposal answered on the spot instead of by the server. Each lobby test sets
 * the answer it wants, calls Begin to create the onboarding, and then reads the current step, the
 * top popup and the stored step. The nickname answer is static, so it can be chosen before the
 * component exists. The last test needs no lobby and checks only how a refusal's wording is turned
 * into a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Account/EditProfilePopup.h"
#include "Code/Account/LoginView.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Tutorial/Onboarding/ManualLoginStep.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/Onboarding/TransparentSignUpStepNewAvatar.h"
#include "Code/Tutorial/TutorialManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/InputField.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

// The onboarding with the server's nickname proposal answered by the test.
class NamedOnboarding : public OnBoardingTutorial {
public:
    static inline int asked = 0;
    static inline bool answerOk = true;
    // The blanks around the name are deliberate: the tests expect "Comet42", so the sequence has
    // to trim it.
    static inline std::string nickname = "  Comet42 ";

    // Answers before it returns, so the result is already in place when the step that asked
    // continues. The count goes up for failed answers too.
    void GenerateRandomName(NameCallback callback) override {
        ++asked;
        if (answerOk)
            callback(true, nickname, "ES");
        else
            callback(false, "ERROR", "");
    }
    // Empty when no step is current, so a comparison with a step id simply fails.
    std::string Current() const {
        IState* state = GetCurrentState();
        return state ? state->GetID() : std::string();
    }
    template <class Step>
    Step* StepOf(const char* id) const {
        // Gives nullptr for an unknown id as well as for a step of another type, so callers assert
        // before using it.
        return dynamic_cast<Step*>(StateMachine() ? StateMachine()->GetState(id) : nullptr);
    }
};

class SignInStepsTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        UseEmptyTutorialScene();
        NamedOnboarding::asked = 0;
        NamedOnboarding::answerOk = true;
        Tests::LobbyScreens screens;
        // The alert can be a simple substitute because only its type and its OK matter. The log-in
        // view and the profile popup are the real classes, as the steps work with them and a test
        // reads the nickname field.
        screens.popups = {PopupTypes::ALERT};
        screens.realViews = {{ViewTypes::LOGIN, LoginView::PlaceholderTemplate()}};
        screens.realPopups = {{PopupTypes::PROFILE_TUTORIAL, EditProfilePopup::PlaceholderTemplate()}};
        Enter(screens);
        run.Step();
        // Set after the lobby has been entered and before Begin, so the onboarding starts for a
        // player who is not signed in.
        Data()->logged = false;
        exitId = ZuvEvents::OnZuvExit.Add([this] { ++exits; });
    }
    void TearDown() override {
        // The handler captures the fixture, so it has to be removed before the fixture goes away,
        // or a later exit event would call into a dead object.
        ZuvEvents::OnZuvExit.Remove(exitId);
        Engine::SceneManager::Unregister(SceneLauncher::TUTORIAL_SCENE);
        LobbyTestBase::TearDown();
    }
    // Builds the onboarding as a child of an object with the manager's name and lets one frame
    // pass, after which the first step has been entered. Destroying that parent removes both.
    NamedOnboarding* Begin() {
        Engine::GameObject* holder = Engine::GameObject::Create(TutorialManager::OBJECT_NAME);
        Engine::GameObject* made = Engine::Instantiate(
            Engine::Template("Onboarding", [](Engine::GameObject& root) { root.AddComponent<NamedOnboarding>(); },
                             true),
            holder->transform());
        run.Step();
        return made->GetComponent<NamedOnboarding>();
    }
    // A popup that is current but not visible counts as none.
    std::string TopPopup() const {
        PopUp* current = ui->popsManager()->Current();
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }

    int exits = 0;
    decltype(ZuvEvents::OnZuvExit)::Id exitId = 0;
};

// The guest profile shows the proposed nickname; entering the step again asks for no second one.
TEST_F(SignInStepsTest, TheGuestStepAsksForOneNicknameHoweverOftenItIsEntered) {
    NamedOnboarding* tutorial = Begin();
    ASSERT_EQ(tutorial->Current(), OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    EXPECT_EQ(NamedOnboarding::asked, 1);
    EXPECT_EQ(TopPopup(), PopupTypes::PROFILE_TUTORIAL);
    EXPECT_EQ(Data()->RandomNickname(), "Comet42");
    auto* step = tutorial->StepOf<TransparentSignUpStepNewAvatar>(OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->ProfilePopup(), nullptr);
    ASSERT_TRUE(step->ProfilePopup()->_nicknameInput);
    EXPECT_EQ(step->ProfilePopup()->_nicknameInput->text(), "Comet42");
    // If every entry asked for a name, the count would be 4 after this loop: one from Begin and
    // three from here.
    for (int again = 0; again < 3; ++again) tutorial->NextStep();
    EXPECT_EQ(NamedOnboarding::asked, 1);
    EXPECT_EQ(TopPopup(), PopupTypes::PROFILE_TUTORIAL);
}

// Without a nickname the guest step shows the critical error; its OK leaves the platform.
TEST_F(SignInStepsTest, ANicknameFailureShowsTheCriticalErrorAndItsOkLeaves) {
    for (bool emptyName : {false, true}) {
        SCOPED_TRACE(emptyName ? "empty nickname" : "failed proposal");
        // One flag drives both cases. False makes the proposal itself fail; true reports success
        // but with an empty name, which must be treated as a failure too.
        NamedOnboarding::answerOk = emptyName;
        NamedOnboarding::nickname = emptyName ? "" : "Comet42";
        exits = 0;
        NamedOnboarding* tutorial = Begin();
        EXPECT_EQ(TopPopup(), PopupTypes::ALERT);
        // Showing the alert must not leave by itself; only its OK does.
        EXPECT_EQ(exits, 0);
        UIEvents::Trigger_AlertOK();
        EXPECT_EQ(exits, 1);
        // Once only: the leave action is gone with the alert.
        UIEvents::Trigger_AlertOK();
        EXPECT_EQ(exits, 1);
        // The parent is destroyed, not just the onboarding, so the next pass does not find two
        // objects with the manager's name.
        Engine::Destroy(tutorial->transform()->parent()->gameObject());
        run.Step();
    }
}

// Back from the log-in to the profile: the stored step stays "ManualLogin", so a restart comes
// back to the log-in.
TEST_F(SignInStepsTest, BackFromTheLogInKeepsTheStoredLogInStep) {
    NamedOnboarding* tutorial = Begin();
    auto* guest = tutorial->StepOf<TransparentSignUpStepNewAvatar>(OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    ASSERT_NE(guest, nullptr);
    // A token is stored first so that finding it empty after GoToLogIn shows that the step cleared
    // it.
    Data()->GetLocalData()->SetAccessToken("access-1", true);
    guest->GoToLogIn();
    EXPECT_EQ(tutorial->Current(), OnBoardingTutorial::MANUAL_LOGIN);
    EXPECT_EQ(Data()->GetLocalData()->GetTutorialStep(), OnBoardingTutorial::MANUAL_LOGIN);
    EXPECT_EQ(Data()->GetLocalData()->GetAccessToken(), "");
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LOGIN);

    auto* login = tutorial->StepOf<ManualLoginStep>(OnBoardingTutorial::MANUAL_LOGIN);
    ASSERT_NE(login, nullptr);
    // Going back changes the current step only. The two values differ from here on: the guest step
    // is running while "ManualLogin" stays stored.
    login->GoBack();
    EXPECT_EQ(tutorial->Current(), OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    EXPECT_EQ(Data()->GetLocalData()->GetTutorialStep(), OnBoardingTutorial::MANUAL_LOGIN);
    // The profile returns with the name proposed at the start; a second request would make this 2.
    EXPECT_EQ(NamedOnboarding::asked, 1);
    EXPECT_EQ(TopPopup(), PopupTypes::PROFILE_TUTORIAL);
}

// A refused log-in tells which sign-in the account belongs to; the first provider named wins.
TEST(ManualLoginStepTest, TheRefusalNamesTheAccountsSignIn) {
    struct Row {
        const char* extra;
        const char* description;
    };
    // The first row names both Apple and Google and must give the Apple text, which pins down the
    // order of the checks. The rows without a recognised name end in the general wrong-password
    // text.
    const Row rows[] = {
        {"user registered with Apple and Google", "#YOUR_LOGIN_IS_WITH_APPLE"},
        {"registered with Google", "#YOUR_LOGIN_IS_WITH_GOOGLE"},
        {"a vEdErire account", "#YOUR_LOGIN_IS_WITH_ZUV"},
        {"wrong password", "#USER_OR_PASS_WRONG"},
        // Case matters, as the server writes the names.
        {"registered with apple", "#USER_OR_PASS_WRONG"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.extra);
        EXPECT_EQ(ManualLoginStep::LoginErrorDescription({"#USER_OR_PASS_WRONG", row.extra}, nullptr),
                  row.description);
    }
}

}  // namespace

// Every text field the lobby builds takes a bounded number of characters: the checks that read
// the fields never see more than a real entry.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/Wallet/DepositsPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/InputField.h"
#include "Scenes/LobbyScene.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using namespace VEDErire;

std::string PathOf(const Engine::GameObject* go) {
    std::string path = go->name();
    for (const Engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

TEST(InputFieldLimitsTest, EveryFieldOfEveryScreenHasACharacterLimit) {
    Tests::FrameRunner run;
    run.LoadScene("FieldLimits", [](Engine::Scene& scene) { Scenes::BuildLobbyScene(scene); });
    UIManager* ui = Engine::FindObjectOfType<UIManager>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->viewsDatabase && ui->popupsDatabase);

    // Built under an inactive holder: the templates lay out their objects, and nothing wakes.
    Engine::GameObject* holder = Engine::GameObject::Create("Screens");
    holder->SetActive(false);
    std::vector<Engine::Template> templates;
    for (const ViewId& id : ui->viewsDatabase->ViewIds) templates.push_back(id.View);
    for (const PopupId& id : ui->popupsDatabase->PopupIds) templates.push_back(id.Popup);
    // The wallet tab builds its deposit panel when it opens.
    templates.push_back(DepositsPanel::PlaceholderTemplate());
    for (const Engine::Template& t : templates) Engine::Instantiate(t, holder->transform());

    std::map<std::string, Engine::InputField*> found;
    for (Engine::InputField* field : holder->GetComponentsInChildren<Engine::InputField>(true)) {
        const std::string path = PathOf(field->gameObject());
        found[path] = field;
        EXPECT_GT(field->characterLimit(), 0) << path;
    }
    // The walk reaches the forms that take e-mail addresses, amounts and free text.
    for (const char* path : {"Screens/LoginView(Clone)/SubContainer/EmailField",
                             "Screens/RegisterView(Clone)/ViewContainer/GeneralPanel/LoginPanel/EmailField",
                             "Screens/WithdrawPopup(Clone)/Background/WithdrawPanel/AmountField",
                             "Screens/SupportMessagePopup(Clone)/Panel/MessageField",
                             "Screens/PersonalInfoPrizePopup(Clone)/Panel/Field7",
                             "Screens/DepositsPanel(Clone)/FreeDeposit/AmountField"})
        EXPECT_EQ(found.count(path), 1u) << path;

    // A field takes no more than its limit: the registration's e-mail check reads a bounded text.
    Engine::InputField* email =
        found["Screens/RegisterView(Clone)/ViewContainer/GeneralPanel/LoginPanel/EmailField"];
    ASSERT_NE(email, nullptr);
    email->SetText(std::string(20000, 'a') + "@mail.com");
    EXPECT_EQ(email->text(), std::string(FieldLimits::EMAIL, 'a'));
}

}  // namespace

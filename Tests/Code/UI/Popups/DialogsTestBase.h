/*
 * Gives the dialog tests a lobby that is already entered, with helpers that find a pooled popup,
 * touch its buttons and read its labels by path. SetUp enters the lobby before it takes the popups
 * manager from it, and the helpers rely on that manager, so they are of use only after SetUp.
 */
#pragma once

#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Transform.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Popups/DialogsLobby.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The app manager with a lobby of the stock dialogs and one recording placeholder (OTHER), driven
// by touches.
class DialogsTestBase : public LobbyTestBase {
protected:
    static constexpr const char* OTHER = VEDErire::PopupTypes::OFFER_ROULETTE;

    void SetUp() override {
        LobbyTestBase::SetUp();
        ui = dialogs.Enter(manager, {OTHER});
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        ASSERT_NE(pops, nullptr);
        // Entering the lobby may itself ask for the loading screen; starting from zero makes the
        // counts in a test its own.
        loading.Reset();
    }

    template <class T>
    T* Pooled(const std::string& name) const {
        // Gives null when the pooled popup is not of type T, so callers check the result before
        // they use it.
        return dynamic_cast<T*>(pops->GetPopup(name));
    }
    // The name of the popup on screen ("" for none).
    std::string OnScreen() const {
        VEDErire::PopUp* current = pops->Current();
        // A popup that is current but sits outside the container counts as not shown.
        return current && current->transform()->parent() == pops->Container()->transform() ? current->Type
                                                                                           : std::string();
    }
    bool Click(const std::string& popupObject, const std::string& part) {
        return driver.Click(DialogsLobby::OnScreen(popupObject, part));
    }
    std::string TextOf(const std::string& popupObject, const std::string& part) const {
        return UiDriver::TextOf(DialogsLobby::OnScreen(popupObject, part));
    }
    std::string Localized(const std::string& key, bool upper) const {
        return manager->GetLocalizationManager()->GetLocalizedText(key, upper);
    }

    DialogsLobby dialogs{run};
    UiDriver driver{run};
    LoadingCounter loading;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests

#pragma once

#include <string>

#include "Code/Core/VedErireSettings.h"
#include "Code/UI/SideMenus/SideMenuWidgets.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The setting "HelpAddresses": the operator's FAQ and legal pages, build settings in Assets/.
struct HelpAddresses {
    static constexpr const char* SETTINGS_NAME = "HelpAddresses";

    std::string FAQ_URL;
    std::string LEGAL_URL;

    static HelpAddresses Load() { return LoadSettingsRecord<HelpAddresses>(SETTINGS_NAME); }

    ZUV_RECORD(HelpAddresses, FAQ_URL, LEGAL_URL)
};

// The help menu: the FAQ and legal pages in the system browser, and the season pass's cancel.
class SideMenuHelp : public LobbySideMenu {
public:
    void Init() override;
    void Localize() override;
    void AddListeners() override;
    void ClearListeners() override;
    void AnimationFinished(bool showing) override;
    void OnNetworkConnectionTurnedOn() override {}
    // Lost while the menu is the current one: it closes at once and forgets its prompts.
    void OnNetworkConnectionTurnedOff() override;

    // The prompt for guests: only registered players may go on.
    void OpenRegisterPopup();
    void GoToRegister();
    void CancelSubscription();

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<SideMenuButton> _faqButton;
    Engine::Ref<SideMenuButton> _legalNoteButton;
    Engine::Ref<SideMenuButton> _cancelSubscriptionButton;

private:
    void AskToLeaveFor(std::string url);
    void SeasonPassAnswer(bool success);
    void BackToMain();
    bool m_registerPromptPending = false;
};

}  // namespace VEDErire

#pragma once

#include <string>

#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// The offers tab's section with invite friends (the "Referral" popup) and join the community (the
// community's address in the browser). It takes the missions section's place: laid out exactly
// when that one is not.
class SharePanel : public LayoutWalletSection {
public:
    Engine::Ref<Engine::Button> _referralButton;
    Engine::Ref<Engine::Text> _textReferralTop;
    Engine::Ref<Engine::Text> _textReferralBottom;
    Engine::Ref<Engine::Button> _communityButton;
    Engine::Ref<Engine::Text> _textCommunityTop;
    Engine::Ref<Engine::Text> _textCommunityBottom;
    Engine::Ref<Engine::GameObject> _bothObjects;
    Engine::Ref<Engine::GameObject> _onlyJoinObject;
    Engine::Ref<Engine::Button> _onlyCommunityButton;
    Engine::Ref<Engine::Text> _textOnlyCommunityTop;
    Engine::Ref<Engine::Text> _textOnlyCommunityBottom;

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;

    void OpenReferral();
    // Only an https address is opened (logged otherwise).
    void OpenCommunityLink();

    const std::string& Url() const { return _url; }

    static Engine::Template PlaceholderTemplate();

private:
    void RemoveListeners();

    std::string _url;
};

}  // namespace VEDErire

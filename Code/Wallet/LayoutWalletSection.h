#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

struct WalletData;

// The A/B variants a wallet-tab section takes part in: DEFAULT in every one, v1 or v2 only when
// the player's bank-screen variant has that name.
enum class ABTestingType { DEFAULT = 0, v1 = 1, v2 = 2 };

// Base of every section panel of the wallet tab. The tab's section controller decides from
// `type` and CheckSectionExistence whether the section is placed, then fills it.
class LayoutWalletSection : public Engine::Behaviour {
public:
    ABTestingType type = ABTestingType::DEFAULT;

    // Whether the section has something to show for these wallet data in this build.
    virtual bool CheckSectionExistence(const WalletData& walletData) = 0;
    // Refresh hook; no section of the wallet needs it.
    virtual void CheckUpdateOfSection() {}
    // Fills the live panel from the wallet data.
    virtual void SetUpPanelSection(const WalletData& walletData) = 0;
    // Removes the live panel before the list is rebuilt.
    virtual void CleanBeforeErasing() = 0;
};

}  // namespace VEDErire

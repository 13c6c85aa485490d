#pragma once

#include <vector>

#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class CarouselScroller;

// An endless carousel of two offer buttons: the deposit offer (deposit plan or starter pack) and
// the lucky deposit roulette, each twice. Rebuilt at every set-up of its section.
class CarouselOffersPanel : public LayoutWalletSection {
public:
    // The button templates: the deposit offer before the first deposit, after it, and the roulette.
    Engine::Template _moreOfferButton;
    Engine::Template _superValueOfferButton;
    Engine::Template _luckyOfferButton;
    Engine::Ref<CarouselScroller> _carouselScroller;
    Engine::Ref<Engine::RectTransform> _content;

    static Engine::Template PlaceholderTemplate();

    bool CheckSectionExistence(const WalletData&) override { return true; }
    void CheckUpdateOfSection() override { SetOfferButtons(); }
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;

    void SetOfferButtons();
    void CreateButtons();
    void OnInstantiateCloneButton(Engine::GameObject* button, int indexButton);
    void OpenMoreOfferPopup();
    void OpenLuckyOfferPopup();

    // The deposit offer can be taken: no deposit yet, or a deposit plan offered and none to claim.
    static bool IsDepositOfferOpen();

private:
    void Colour(Engine::GameObject* depositButton) const;
};

}  // namespace VEDErire

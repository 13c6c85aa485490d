#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class LayoutOffersSectionController;
class NewsPanel;

// The offers tab ("Layout offers", page 1): one vertical list of section panels laid out by the
// section controller on the same screen, with the news panel over it for the web pages the
// sections open. Opening the tab from the bottom bar lays the list out again; re-entering it
// through the history keeps the panels as they are.
class LayoutOffers : public View {
public:
    // The page with its scroll list of the offers sections, drawn as labelled placeholder panels.
    static Engine::Template PlaceholderTemplate();

    VEDErire::LayoutOffersSectionController* LayoutOffersSectionController() const {
        return _layoutOffersSectionController.Get();
    }

    Engine::Ref<VEDErire::NewsPanel> _newsPanel;

    void Init() override;
    void UnSubscribe();
    void UpdateWalletData();
    // Opens the page in the tab's news panel; only https addresses open.
    void ClickGoUrl(const std::string& url);

    // Re-entering through the history keeps the panels; the rest of the view contract has nothing
    // to do here.
    void FastInit() override {}
    void GoBack() override {}
    void Populate(const std::vector<std::any>&) override {}
    void ClearListeners() override {}
    void Hidden(const std::string&) override {}
    void Localize() override {}
    void UpdateWalletSections() {}

    const WalletData& KeptWalletData() const { return _walletData; }

    void OnDestroy() override;

private:
    Engine::Ref<VEDErire::LayoutOffersSectionController> _layoutOffersSectionController;
    WalletData _walletData;
};

}  // namespace VEDErire

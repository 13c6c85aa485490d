/*
 * Runs the offers tab: a scrolling list of sections filled from the wallet data, with a news panel
 * that opens web pages inside the tab. Init subscribes to the events, installs the shared
 * OpenOffersNewsUrl hook, has the section controller build the list and hides the news panel.
 * Later, a URL sent through the hook reaches ClickGoUrl, which shows the panel again. OnDestroy
 * takes back both the subscriptions and the hook.
 */
#include "Code/Offers/LayoutOffers.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/NewsPanel.h"
#include "Code/Offers/BonusOffersPanel.h"
#include "Code/Offers/CarouselOffersPanel.h"
#include "Code/Offers/LayoutOffersSectionController.h"
#include "Code/Offers/LoyaltyVisualization.h"
#include "Code/Offers/MissionsPanel.h"
#include "Code/Offers/OffersPopUpPanel.h"
#include "Code/Offers/RewardsGGPanel.h"
#include "Code/Offers/RewardsPrizesPanel.h"
#include "Code/Offers/SeasonPassPanel.h"
#include "Code/Offers/SharePanel.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/OpenWebViewPanel.h"
#include "Code/Wallet/TabSectionList.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

constexpr Engine::Color PAGE{0.12f, 0.1f, 0.22f, 1};
constexpr float TOP_BAND = 260;
constexpr float BOTTOM_BAND = 220;

bool IsHttps(const std::string& url) {
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

}  // namespace

void LayoutOffers::Init() {
    View::Init();
    // Drops handlers left from an earlier Init, so that running it again does not subscribe this
    // tab twice.
    UnSubscribe();
    EventsManager::OnUnSubscribe.Add(this, &LayoutOffers::UnSubscribe);
    EventsManager::OnWalletDataLoaded.Add(this, &LayoutOffers::UpdateWalletData);
    // The hook is shared and can outlive the tab, so it captures a Ref and tests it at call time
    // rather than holding a bare this. There is one hook: the last tab to run Init receives the
    // URLs.
    OpenWebViewPanel::OpenOffersNewsUrl = [self = Engine::Ref<LayoutOffers>(this)](const std::string& url) {
        if (LayoutOffers* tab = self.Get()) tab->ClickGoUrl(url);
    };
    if (ZUVManager* app = AppAccess::App())
        if (LoyaltyVisualization* loyalty = app->GetLoyalty()) loyalty->CheckShow();
    if (!_layoutOffersSectionController.Get())
        _layoutOffersSectionController =
            GetComponentInChildren<VEDErire::LayoutOffersSectionController>(true);
    DataManager* data = AppAccess::Data();
    if (VEDErire::LayoutOffersSectionController* controller = _layoutOffersSectionController.Get())
        if (data) controller->PopulateScrollSectionsView(data->GetWalletData());
    if (NewsPanel* news = _newsPanel.Get()) news->gameObject()->SetActive(false);
    // Called directly as well as by event, since the wallet data may have loaded before this tab
    // subscribed.
    UpdateWalletData();
}

void LayoutOffers::UnSubscribe() {
    EventsManager::OnUnSubscribe.Remove(this, &LayoutOffers::UnSubscribe);
    EventsManager::OnWalletDataLoaded.Remove(this, &LayoutOffers::UpdateWalletData);
}

// Refreshes _walletData alone and does not populate the sections again; without a DataManager the
// old value stays.
void LayoutOffers::UpdateWalletData() {
    if (DataManager* data = AppAccess::Data()) _walletData = data->GetWalletData();
}

void LayoutOffers::ClickGoUrl(const std::string& url) {
    NewsPanel* news = _newsPanel.Get();
    if (!news) return;
    // Checked before the panel is touched, so a refused URL leaves it as it was, hidden or showing
    // its current page.
    if (!IsHttps(url)) {
        Engine::Debug::LogError("LayoutOffers: only https pages open in the tab");
        return;
    }
    news->Initialize({}, {});
    news->gameObject()->SetActive(true);
    news->OpenWebviewProcess(url);
}

void LayoutOffers::OnDestroy() {
    UnSubscribe();
    // UnSubscribe does not cover the hook, so it is emptied here; after an OnUnSubscribe event
    // alone, URLs still reach the tab.
    OpenWebViewPanel::OpenOffersNewsUrl = {};
    View::OnDestroy();
}

Engine::Template LayoutOffers::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::LAYOUT_OFFERS,
        [](Engine::GameObject& root) {
            const TabSectionList list = BuildTabSectionList(root, PAGE, TOP_BAND, BOTTOM_BAND);
            Engine::GameObject* view = list.view;
            Engine::ScrollRect* scroll = list.scroll;
            Engine::RectTransform* contentRect = list.content;

            // The controller measures the visible area: it sits on the list's object.
            auto* controller = view->AddComponent<VEDErire::LayoutOffersSectionController>();
            controller->contentSV = contentRect;
            controller->scrollRect = scroll;
            // The sections in their order on screen.
            controller->m_layoutWalletSections = {
                CarouselOffersPanel::PlaceholderTemplate(), BonusOffersPanel::PlaceholderTemplate(),
                OffersPopUpPanel::PlaceholderTemplate(),    SeasonPassPanel::PlaceholderTemplate(),
                RewardsGGPanel::PlaceholderTemplate(),      RewardsPrizesPanel::PlaceholderTemplate(),
                MissionsPanel::PlaceholderTemplate(),       SharePanel::PlaceholderTemplate()};
            auto* tab = root.AddComponent<LayoutOffers>();
            tab->_layoutOffersSectionController = controller;
            // If no panel is created, _newsPanel stays empty and ClickGoUrl returns without doing
            // anything.
            if (Engine::GameObject* news =
                    Engine::Instantiate(NewsPanel::PlaceholderTemplate(), root.transform()))
                tab->_newsPanel = news->GetComponentInChildren<NewsPanel>(true);
        },
        true);
}

}  // namespace VEDErire

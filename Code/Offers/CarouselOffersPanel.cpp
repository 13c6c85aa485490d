/*
 * Fills an endless carousel with alternating deposit and roulette buttons and opens the matching
 * offer when one is pressed. SetUpPanelSection and CheckUpdateOfSection both lead through
 * SetOfferButtons to CreateButtons, which picks the deposit template and hooks up items and copies
 * alike through OnInstantiateCloneButton. An item's index decides its role: even for the deposit
 * offer, odd for the roulette. IsDepositOfferOpen governs both the deposit button's colour and
 * what its press does.
 */
#include "Code/Offers/CarouselOffersPanel.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CarouselScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Null when there is no app or it has no offers object, so callers check before use.
OffersVisualization* OfferChoice() {
    ZUVManager* app = AppAccess::App();
    return app ? app->GetOffersVisualization() : nullptr;
}

constexpr int DEPOSIT_INDEX = 0;

}  // namespace

bool CarouselOffersPanel::IsDepositOfferOpen() {
    DataManager* data = AppAccess::Data();
    OffersVisualization* offers = OfferChoice();
    // Before the first deposit the offer is open whatever the plans say. After it, a plan must be
    // available and none waiting to be claimed; without an offers object the answer is then false.
    if (data && !data->GetPlayerData().depositDone) return true;
    return offers && !offers->IsDepositPlanClaimAvailable() && offers->IsDepositPlanAvailable();
}

void CarouselOffersPanel::SetUpPanelSection(const WalletData&) {
    SetOfferButtons();
    // First among the siblings, ahead of BonusOffersPanel, which takes index 1.
    gameObject()->transform()->SetSiblingIndex(0);
}

void CarouselOffersPanel::CleanBeforeErasing() {
    Engine::Destroy(gameObject());
}

// Rebuilds rather than updates, so that a deposit made since the last call changes both the
// template and the colour.
void CarouselOffersPanel::SetOfferButtons() {
    if (CarouselScroller* carousel = _carouselScroller.Get()) carousel->CleanItems();
    CreateButtons();
}

// A closed offer only looks disabled: the button stays pressable, and OpenMoreOfferPopup answers
// with a warning. White leaves the image's own colours untinted.
void CarouselOffersPanel::Colour(Engine::GameObject* depositButton) const {
    if (!depositButton) return;
    auto* button = depositButton->GetComponent<Engine::Button>();
    auto* image = depositButton->GetComponent<Engine::Image>();
    if (!image) return;
    if (IsDepositOfferOpen())
        image->SetColor({1, 1, 1, 1});
    else if (button)
        image->SetColor(button->colors().disabledColor);
}

void CarouselOffersPanel::CreateButtons() {
    CarouselScroller* carousel = _carouselScroller.Get();
    if (!carousel) return;
    carousel->CleanItems();
    DataManager* data = AppAccess::Data();
    // Without player data the player counts as not having deposited, which selects
    // _moreOfferButton.
    const bool deposited = data && data->GetPlayerData().depositDone;
    const Engine::Template& deposit = deposited ? _superValueOfferButton : _moreOfferButton;
    std::vector<Engine::Template> items;
    // Gives deposit, roulette, deposit, roulette at indices 0 to 3. OnInstantiateCloneButton
    // relies on this alternation, so a change of order or a third kind of button must be made
    // there too.
    for (int i = 0; i < 2; ++i) {
        items.push_back(deposit);
        items.push_back(_luckyOfferButton);
    }
    // The carousel may make copies after this method has returned, so the callback checks through
    // a Ref that the panel still exists.
    const Engine::Ref<CarouselOffersPanel> self(this);
    carousel->SetItems(items, [self](Engine::GameObject* copy, int index) {
        if (CarouselOffersPanel* panel = self.Get()) panel->OnInstantiateCloneButton(copy, index);
    });
    // The items themselves take the clicks of the buttons they are made from.
    for (std::size_t i = 0; i < carousel->_items.size(); ++i)
        if (Engine::RectTransform* item = carousel->_items[i].Get())
            OnInstantiateCloneButton(item->gameObject(), static_cast<int>(i));
}

void CarouselOffersPanel::OnInstantiateCloneButton(Engine::GameObject* button, int indexButton) {
    if (!button) return;
    auto* press = button->GetComponent<Engine::Button>();
    if (!press) return;
    // Index 3 is odd and opens the roulette; index 2 is even and falls through to the deposit
    // offer. The roulette button returns before Colour, so it keeps its template's colour.
    if (indexButton % 2 == 1) {
        press->onClick.Add(this, &CarouselOffersPanel::OpenLuckyOfferPopup);
        return;
    }
    press->onClick.Add(this, &CarouselOffersPanel::OpenMoreOfferPopup);
    Colour(button);
}

void CarouselOffersPanel::OpenMoreOfferPopup() {
    OffersVisualization* offers = OfferChoice();
    // Evaluated at the press and not when the button was built, so the outcome follows the current
    // data even if the colour is older. When the offer is open but there is no offers object,
    // nothing is shown.
    if (IsDepositOfferOpen()) {
        if (offers) offers->ShowStarterDepositPlan();
        return;
    }
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopup("#WARNING", "#POP_BONUS_OFFER_USED", "#ACCEPT", false);
}

void CarouselOffersPanel::OpenLuckyOfferPopup() {
    if (OffersVisualization* offers = OfferChoice()) offers->ShowRoulettePopup();
}

Engine::Template CarouselOffersPanel::PlaceholderTemplate() {
    return Engine::Template(
        "CarouselOffersPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            constexpr float H = 300;
            if (Engine::RectTransform* rect = RectOf(&root)) {
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({1000, H});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.16f, 0.2f, 0.32f, 1});
            auto* panel = root.AddComponent<CarouselOffersPanel>();
            Engine::GameObject* view = Element("Carousel", root.transform(), {1000, 240});
            auto* scroll = view->AddComponent<Engine::ScrollRect>();
            scroll->SetVertical(false);
            // Unrestricted movement lets the strip be dragged past its ends, which an endless
            // carousel needs.
            scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
            Engine::GameObject* strip = Engine::GameObject::CreateUI("Strip", view->transform());
            Engine::RectTransform* content = RectOf(strip);
            // Anchored and pivoted at the left middle, so the strip grows to the right as items
            // are added.
            content->SetAnchors({0, 0.5f}, {0, 0.5f});
            content->SetPivot({0, 0.5f});
            content->SetSizeDelta({0, 220});
            auto* row = strip->AddComponent<Engine::HorizontalLayoutGroup>();
            row->SetSpacing(30);
            // The row leaves the buttons' own 440 by 220 size alone and only places them. Four of
            // them with three gaps of 30 make 1850 units, wider than the 1000 of the view.
            row->SetChildControlWidth(false);
            row->SetChildControlHeight(false);
            row->SetChildForceExpandWidth(false);
            row->SetChildForceExpandHeight(false);
            row->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
            // Sets the strip's width from its contents, which is why its size above starts at
            // zero.
            strip->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
                Engine::ContentSizeFitter::FitMode::PreferredSize);
            scroll->SetContent(content);
            auto* carousel = view->AddComponent<CarouselScroller>();
            carousel->_scrollRect = scroll;
            carousel->_viewPort = RectOf(view);
            carousel->_content = content;
            panel->_carouselScroller = carousel;
            panel->_content = content;
            // The inner function runs later, whenever a button is made, so it captures the label
            // pointer and colour by value. The labels must be string literals or otherwise outlive
            // the template.
            auto offerButton = [](const char* name, const char* label, Engine::Color color) {
                return Engine::Template(
                    name,
                    [label, color](Engine::GameObject& button) {
                        if (Engine::RectTransform* rect = RectOf(&button)) rect->SetSizeDelta({440, 220});
                        auto* image = button.AddComponent<Engine::Image>();
                        image->SetColor(color);
                        auto* press = button.AddComponent<Engine::Button>();
                        press->SetTargetGraphic(image);
                        Engine::Text* text = FitLabel("Label", button.transform(), {400, 200}, {}, 40, label,
                                                      {0.1f, 0.12f, 0.2f, 1});
                        (void)text;
                    },
                    true);
            };
            // White is the colour that Colour gives an open offer, so both deposit templates start
            // out looking available.
            panel->_moreOfferButton = offerButton("MoreOffer", "DEPOSIT OFFER", {1, 1, 1, 1});
            panel->_superValueOfferButton = offerButton("SuperValueOffer", "SUPER VALUE", {1, 1, 1, 1});
            panel->_luckyOfferButton = offerButton("LuckyOffer", "LUCKY DEPOSIT", {0.98f, 0.78f, 0.22f, 1});
        },
        true);
}

}  // namespace VEDErire

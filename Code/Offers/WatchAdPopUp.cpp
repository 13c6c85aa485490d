/*
 * Offers the player a video to watch and, on confirmation, moves to the offers page and starts a
 * video there. Init binds the buttons and the unsubscribe event, Populate fills the texts and may
 * hide the close button, and GoToWatchVideo waits for the network check before it switches page,
 * starts the video and closes the popup. The advert result handlers form a separate path that ends
 * in the coins animation. One template function builds both popup types.
 */
#include "Code/Offers/WatchAdPopUp.h"

#include "Code/Analytics/AdController.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/Offers/RewardsGGPanel.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/BannerText.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The offers tab is page 1 of the main pages.
constexpr int OFFERS_PAGE = 1;

// Any value as a label: texts as they are, numbers in plain form.
std::string AsText(const std::any& value) {
    // The pointer form of any_cast gives null unless the stored type matches exactly, so the types
    // are tried in turn. A type not listed, such as long, ends as an empty text.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* literal = std::any_cast<const char*>(&value)) return *literal ? *literal : "";
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return InvariantText::FromFloat(*number);
    // Narrowed to float, so large or very fine values lose digits: 16777217.0 is written from
    // 16777216.
    if (const auto* number = std::any_cast<double>(&value))
        return InvariantText::FromFloat(static_cast<float>(*number));
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    return {};
}

}  // namespace

void WatchAdPopUp::Init() {
    PopUp::Init();
    // Clearing before adding keeps one handler on each button when Init runs again.
    ClearListeners();
    if (Engine::Button* close = closeButton.Get()) {
        // Undoes the hiding a previous Populate may have done. Init therefore has to come before
        // Populate, or a close button meant to be hidden would show again.
        close->gameObject()->SetActive(true);
        close->onClick.Add(this, &WatchAdPopUp::GoBack);
    }
    if (Engine::Button* confirm = _confirmButton.Get()) confirm->onClick.Add(this, &WatchAdPopUp::GoTo);
    // Drops an earlier subscription first, so a repeated Init leaves a single one and the flag
    // matches it.
    StopListeningUnSubscribe();
    EventsManager::OnUnSubscribe.Add(this, &WatchAdPopUp::UnsucribeAll);
    m_listeningUnSubscribe = true;
}

void WatchAdPopUp::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    if (Engine::Button* confirm = _confirmButton.Get()) confirm->onClick.Clear();
}

void WatchAdPopUp::Populate(const std::vector<std::any>& args) {
    if (Engine::Text* title = _headerTitleText.Get())
        title->SetText(BannerText::Upper(PopupArguments::Text(args, 0)));
    if (Engine::Text* description = _descriptionText.Get()) {
        // A second argument that is not text gives an empty description, while the third may also
        // be a number or a flag: with {"Title", 5, 3} the description is blank and the button
        // reads the video icon followed by 3.
        const bool isText =
            args.size() > 1 && (std::any_cast<std::string>(&args[1]) || std::any_cast<const char*>(&args[1]));
        description->SetText(isText ? PopupArguments::Text(args, 1) : std::string());
    }
    if (Engine::Text* label = _confirmButtonText.Get())
        label->SetText(AppTextStyles::GetEmoji("video", 100, false) + " " +
                       (args.size() > 2 ? AsText(args[2]) : ""));
    // Without a fourth argument the earlier choice holds.
    if (args.size() > 3)
        if (const auto* hide = std::any_cast<bool>(&args[3])) _hideBackButton = *hide;
    // This step can hide the button but not bring it back; a false in the fourth argument just
    // leaves the button as Init set it.
    if (_hideBackButton)
        if (Engine::Button* close = closeButton.Get()) close->gameObject()->SetActive(false);
}

void WatchAdPopUp::GoBack() {
    // The event comes before the step back, so its listeners run while the popup has not yet been
    // stepped away from.
    _backEvent.Invoke();
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

void WatchAdPopUp::GoTo() {
    GoToWatchVideo();
}

void WatchAdPopUp::GoToWatchVideo() {
    // The answer of the network check may come after the popup is destroyed, so the callback holds
    // a Ref and stops when it is empty.
    Engine::Ref<WatchAdPopUp> self(this);
    CheckNetwork(AppAccess::App(), [self](int) {
        WatchAdPopUp* popup = self.Get();
        if (!popup) return;
        // Whatever the connection: without one the panel's own checks play nothing.
        UIEvents::Trigger_LayoutItemShown(OFFERS_PAGE);
        UIEvents::Trigger_GoLayout(OFFERS_PAGE);
        ViewsManager* views = AppAccess::Views();
        // Read after the page switch, because the panel is looked for in whichever view is current
        // by then. If that is not the offers layout, no video is started but the popup still goes
        // back.
        View* current = views ? views->Current() : nullptr;
        if (current && dynamic_cast<LayoutOffers*>(current)) {
            // The offers tab's video-rewards panel starts the first available video of its next list.
            if (RewardsGGPanel* panel = current->GetComponentInChildren<RewardsGGPanel>(true))
                panel->SetActiveVideoRewardByCode(true);
        }
        popup->GoBack();
    });
}

void WatchAdPopUp::CheckAdVideoResult() {
    ZUVManager* app = AppAccess::App();
    AdController* adverts = app ? app->adController() : nullptr;
    if (!adverts) return;
    // Removed on entry, so one subscription answers for one advert and a later one does not arrive
    // here again.
    adverts->FinishedVideo.Remove(this, &WatchAdPopUp::CheckAdVideoResult);
    switch (adverts->GetShowAdResult()) {
        case AdController::ShowAdResult::Failed:
            if (PopsManager* pops = popupsManager)
                pops->ShowAlertPopup("#OPS", "#VIDEO_AD_NOT_AVAILABLE", PopsManager::ACCEPT, true);
            return;
        case AdController::ShowAdResult::Skipped:
            return;
        case AdController::ShowAdResult::Finished:
            if (DataManager* data = AppAccess::Data()) {
                // Set before the request goes out, so the flag already stands when the answer
                // comes, whichever way it turns out.
                data->pendingVideoReward = true;
                Engine::Ref<WatchAdPopUp> self(this);
                data->SetVideoAdAsWached([self](bool success, float target, float current) {
                    if (WatchAdPopUp* popup = self.Get()) popup->LaunchAnimation(success, target, current);
                });
            }
            return;
    }
}

// The bar gets the gain and the starting amount, not the total: a target of 150 with 120 held
// passes 30 and 120. A failed request shows nothing.
void WatchAdPopUp::LaunchAnimation(bool success, float target, float current) {
    if (!success) return;
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr)
        bar->LaunchCoinsAnimation("F", nullptr, target - current, current, {}, nullptr, true);
}

// Runs from the unsubscribe event. Afterwards both buttons are without handlers until Init binds
// them again.
void WatchAdPopUp::UnsucribeAll() {
    StopListeningUnSubscribe();
    ClearListeners();
}

void WatchAdPopUp::StopListeningUnSubscribe() {
    // The flag makes repeated calls harmless to the event: Init, UnsucribeAll and OnDestroy all
    // come through here, and Remove runs only after a matching Add.
    if (!m_listeningUnSubscribe) return;
    m_listeningUnSubscribe = false;
    EventsManager::OnUnSubscribe.Remove(this, &WatchAdPopUp::UnsucribeAll);
}

// Both events live outside the popup and were given a plain this, so the handlers must be gone
// before the object is; otherwise a later event would call into a destroyed popup.
void WatchAdPopUp::OnDestroy() {
    StopListeningUnSubscribe();
    if (ZUVManager* app = AppAccess::App())
        if (AdController* adverts = app->adController())
            adverts->FinishedVideo.Remove(this, &WatchAdPopUp::CheckAdVideoResult);
    PopUp::OnDestroy();
}

namespace {

// T is the component put on the root, and it needs the widget fields of WatchAdPopUp. The
// placeholder is captured by value, since the builder can run after the caller's string has gone.
template <class T>
Engine::Template WatchAdTemplate(const std::string& name, const std::string& placeholder) {
    return Engine::Template(
        name,
        [placeholder](Engine::GameObject& root) {
            WidgetBuild::Stretch(&root);
            auto* popup = root.AddComponent<T>();
            Engine::Image* panel = WidgetBuild::Picture("Panel", root.transform(), {900, 760});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            popup->_headerTitleText =
                WidgetBuild::FitLabel("Title", panel->transform(), {760, 120}, {0, 260}, 56, placeholder);
            popup->_descriptionText =
                WidgetBuild::FitLabel("Description", panel->transform(), {760, 260}, {0, 40}, 38, "");
            Engine::Text* caption = nullptr;
            popup->_confirmButton = WidgetBuild::LabelledButton(
                "WatchButton", panel->transform(), {520, 140}, {0, -240}, {0.95f, 0.75f, 0.15f, 1},
                "WATCH VIDEO", 44, Engine::Color{0.1f, 0.1f, 0.1f, 1}, &caption);
            // caption is copied out and reset before the next button reuses it. Populate later
            // replaces the text WATCH VIDEO.
            popup->_confirmButtonText = caption;
            caption = nullptr;
            popup->closeButton =
                WidgetBuild::TextButton("CloseButton", panel->transform(), {100, 100}, {390, 320}, &caption);
            caption->SetText("X");
        },
        true);
}

}  // namespace

Engine::Template WatchAdPopUp::MakeTemplate() {
    return WatchAdTemplate<WatchAdPopUp>("WatchAdPopup", "WATCH AD");
}

// Differs from the base template in component type, name and placeholder title; the looks and the
// behaviour are shared.
Engine::Template WatchSpecialAdPopUp::MakeTemplate() {
    return WatchAdTemplate<WatchSpecialAdPopUp>("WatchSpecialAdPopup", "WATCH SPECIAL AD");
}

}  // namespace VEDErire

/*
 * Charges an entry in rewarded videos. Populate reads how many are due and resets the progress,
 * OneVideo waits, checks the network and hands the playing to AdController, and CheckAdVideoResult
 * hears FinishedVideo and then starts another round, completes the entry or gives it up.
 * _seenVideos and _numberVideos carry the progress from round to round, and m_listening tells
 * whether FinishedVideo is subscribed. The callback has to be set before the last video ends,
 * because it is read at that moment.
 */
#include "Code/Offers/SeeVideosPopUp.h"

#include "Code/Analytics/AdController.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/BannerText.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SeeVideosPopUp::Init() {
    PopUp::Init();
    if (Engine::Text* title = header.Get())
        title->SetText(BannerText::Upper(localizationManager ? localizationManager->GetLocalizedText(WARNING)
                                                             : WARNING));
    if (Engine::Button* close = closeButton.Get()) {
        // Removing first keeps a single subscription when Init runs again, so one click cannot run
        // GoBack twice.
        close->onClick.Remove(this, &SeeVideosPopUp::GoBack);
        close->onClick.Add(this, &SeeVideosPopUp::GoBack);
    }
    // Seen only through a show animation that fades it in; otherwise the videos play over nothing.
    SetTransparent();
    // Set by a Populate that found the object inactive. It is cleared before the routine starts,
    // so that a further Init cannot start a second chain of videos.
    if (m_startPending) {
        m_startPending = false;
        StartRoutine(OneVideo());
    }
}

// Init and ShowCount fetch their texts already localized, which leaves nothing to do here.
void SeeVideosPopUp::Localize() {}

void SeeVideosPopUp::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
}

// The first argument is the count as text; of the second just its presence matters. One argument
// of "3" means a match paid with three videos, "3" plus anything else a tournament, and "0" ends
// in NoVideo. _callback is not touched, so one set beforehand survives.
void SeeVideosPopUp::Populate(const std::vector<std::any>& args) {
    const std::string count = PopupArguments::Text(args, 0);
    const std::optional<int32_t> total = InvariantText::ToInt(count);
    _isMatch = args.size() < 2;
    SetTransparent();
    UIEvents::Trigger_HideLoading(true);
    _seenVideos = 0;
    m_startPending = false;
    if (!total || *total <= 0) {
        // A fee of part of a video (or none) cannot be watched: nothing is entered.
        Engine::Debug::LogError("SeeVideosPopUp: \"" + count + "\" is not a whole number of videos");
        _numberVideos = 0;
        ShowCount();
        NoVideo();
        return;
    }
    _numberVideos = *total;
    ShowCount();
    // Populated while waiting behind another popup: the first video starts once it is shown.
    if (gameObject()->activeInHierarchy())
        StartRoutine(OneVideo());
    else
        m_startPending = true;
}

// Reached from the close button, from a skipped video and after the last one, so
// DontShowVideoOnLoad runs in those three cases alike.
void SeeVideosPopUp::GoBack() {
    // Unsubscribed before closing; otherwise a video that ends later would still be counted by a
    // closed popup.
    if (m_listening) {
        if (AdController* adverts = AppAccess::App() ? AppAccess::App()->adController() : nullptr)
            adverts->FinishedVideo.Remove(this, &SeeVideosPopUp::CheckAdVideoResult);
        m_listening = false;
    }
    PopUp::GoBack();
    if (AdController* adverts = AppAccess::App() ? AppAccess::App()->adController() : nullptr) {
        // A copy: the action may set the next one.
        if (std::function<void()> action = adverts->DontShowVideoOnLoad) action();
    }
    UIEvents::Trigger_AlertOK();
    if (PopsManager* pops = popupsManager) {
        if (useForceClose)
            pops->ForceClose(false);
        else
            pops->GoBack();
    }
    // A forced close holds for one closing and has to be asked for again.
    useForceClose = false;
}

// Plays one video. The routine ends once the network check is asked for; the rest happens in its
// answer and in CheckAdVideoResult, which starts this routine again while videos are still due.
Engine::Routine SeeVideosPopUp::OneVideo() {
    UIEvents::Trigger_ShowLoading();
    co_await Engine::WaitSeconds(WAITING_TIME);
    ZUVManager* app = AppAccess::App();
    // The answer may come after the popup is destroyed, in which case the Ref gives null and the
    // answer is dropped.
    Engine::Ref<SeeVideosPopUp> self(this);
    CheckNetwork(app, [self](int status) {
        SeeVideosPopUp* popup = self.Get();
        if (!popup) return;
        ZUVManager* manager = AppAccess::App();
        AdController* adverts = manager ? manager->adController() : nullptr;
        if (status != static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE) || !adverts ||
            !adverts->HasAds()) {
            popup->NoVideo();
            return;
        }
        // CheckAdVideoResult unsubscribes after a video, so a new round subscribes afresh. Remove
        // guards against a double subscription, which would count one video twice, and Add
        // precedes WatchVideoAd so that an immediate result is heard.
        adverts->FinishedVideo.Remove(popup, &SeeVideosPopUp::CheckAdVideoResult);
        adverts->FinishedVideo.Add(popup, &SeeVideosPopUp::CheckAdVideoResult);
        popup->m_listening = true;
        adverts->WatchVideoAd(true, popup->_isMatch ? MATCH_PLACEMENT : TOURNAMENT_PLACEMENT, "");
    });
}

// Shared by a bad count in Populate and a failed check in OneVideo. _callback is not run, so the
// entry is not completed.
void SeeVideosPopUp::NoVideo() {
    UIEvents::Trigger_HideLoading(true);
    if (PopsManager* pops = popupsManager)
        pops->ShowAlertPopup(OPS, VIDEO_NOT_AVAILABLE, PopsManager::ACCEPT, true);
}

// Unsubscribes before looking at the result, because the next round adds the subscription again
// and GoBack relies on m_listening.
void SeeVideosPopUp::CheckAdVideoResult() {
    ZUVManager* app = AppAccess::App();
    AdController* adverts = app ? app->adController() : nullptr;
    if (adverts) adverts->FinishedVideo.Remove(this, &SeeVideosPopUp::CheckAdVideoResult);
    m_listening = false;
    UIEvents::Trigger_HideLoading(false);
    if (!adverts) return;
    switch (adverts->GetShowAdResult()) {
        case AdController::ShowAdResult::Failed:
            // The alert closes every popup when dismissed; nothing is entered.
            if (PopsManager* pops = popupsManager)
                pops->ShowAlertPopup(OPS, VIDEO_NOT_AVAILABLE, PopsManager::ACCEPT, true);
            return;
        case AdController::ShowAdResult::Skipped:
            _seenVideos = 0;
            GoBack();
            return;
        // With three videos due, the first two results show "1/3" and "2/3" and start another
        // round. The third makes 3 < 3 false, so the callback runs and the popup closes without
        // showing "3/3".
        case AdController::ShowAdResult::Finished:
            ++_seenVideos;
            if (_seenVideos < _numberVideos) {
                ShowCount();
                StartRoutine(OneVideo());
                return;
            }
            {
                // A copy: the action may set the next one.
                std::function<void()> done = _callback;
                if (done) done();
            }
            GoBack();
            return;
    }
}

// Writes the total into the title and the progress into the message, such as "1/3".
void SeeVideosPopUp::ShowCount() {
    const std::string total = InvariantText::FromInt(_numberVideos);
    if (Engine::Text* title = header.Get()) {
        std::string text =
            localizationManager ? localizationManager->GetLocalizedText(WATCH_VIDEOS) : WATCH_VIDEOS;
        // The 3 is the length of "{0}". Just the first placeholder is replaced, and a translation
        // without one is shown unchanged.
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, total);
        title->SetText(text);
    }
    if (Engine::Text* counter = message.Get())
        counter->SetText(InvariantText::FromInt(_seenVideos) + "/" + total);
}

// Called by both Init and Populate, so the popup starts invisible whichever of them runs last.
void SeeVideosPopUp::SetTransparent() {
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->SetAlpha(0);
}

Engine::Template SeeVideosPopUp::MakeTemplate() {
    return Engine::Template(
        "SeeVideosPopup",
        [](Engine::GameObject& root) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                // Anchors at opposite corners with no size delta stretch the root over its parent.
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            // SetTransparent looks this component up on the popup's own object and does nothing
            // without it.
            root.AddComponent<Engine::CanvasGroup>();
            auto* popup = root.AddComponent<SeeVideosPopUp>();
            Engine::Image* panel = WidgetBuild::Picture("Panel", root.transform(), {900, 900});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            popup->header = WidgetBuild::Label("Header", panel->transform(), {780, 160}, {0, 280});
            popup->header->SetFontSize(52);
            popup->header->SetText("SEE VIDEOS");
            popup->message = WidgetBuild::Label("Message", panel->transform(), {400, 140}, {0, 40});
            popup->message->SetFontSize(72);
            Engine::Text* caption = nullptr;
            popup->closeButton =
                WidgetBuild::TextButton("CloseButton", panel->transform(), {100, 100}, {390, 390}, &caption);
            caption->SetText("X");
        },
        true);
}

}  // namespace VEDErire

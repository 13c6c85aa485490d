#include "Code/Offers/SeeVideosPopUp.h"

#include "Code/Core/Storage/InvariantText.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/Adverts.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SeeVideosPopUp::Init() {
    PopUp::Init();
    m_shown = true;
    Localize();
    ClearListeners();
    if (Engine::Button* watch = _watchButton.Get()) watch->onClick.Add(this, &SeeVideosPopUp::WatchNext);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &SeeVideosPopUp::GoBack);
    if (m_startPending) WatchNext();
}

void SeeVideosPopUp::Localize() {
    ShowTexts();
}

void SeeVideosPopUp::ClearListeners() {
    if (Engine::Button* watch = _watchButton.Get()) watch->onClick.Clear();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
}

void SeeVideosPopUp::Populate(const std::vector<std::any>& args) {
    const std::string count = PopupArguments::Text(args, 0);
    const std::optional<int32_t> total = InvariantText::ToInt(count);
    if (!total || *total < 0) {
        Engine::Debug::LogError("SeeVideosPopUp: \"" + count + "\" is not a number of videos");
        m_total = 0;
        m_startPending = false;
    } else {
        m_total = *total;
        m_startPending = m_total > 0;
    }
    m_seen = 0;
    ShowTexts();
    if (m_shown && m_startPending) WatchNext();
}

void SeeVideosPopUp::GoBack() {
    Close();
}

void SeeVideosPopUp::WatchNext() {
    if (m_playing || !m_shown || m_seen >= m_total) return;
    m_startPending = false;
    m_playing = true;
    Engine::Ref<SeeVideosPopUp> self(this);
    Engine::Adverts::ShowRewardedVideo(PLACEMENT, [self](Engine::RewardedVideoResult result) {
        if (SeeVideosPopUp* popup = self.Get()) popup->VideoFinished(result);
    });
}

void SeeVideosPopUp::VideoFinished(Engine::RewardedVideoResult result) {
    m_playing = false;
    // Closed meanwhile: the video counts for nothing.
    if (!m_shown) return;
    switch (result) {
        case Engine::RewardedVideoResult::Watched:
            ++m_seen;
            ShowTexts();
            if (m_seen < m_total) {
                WatchNext();
                return;
            }
            {
                // Taken before closing: the action may set the next one.
                std::function<void()> done = _callback;
                Close();
                if (done) done();
            }
            return;
        case Engine::RewardedVideoResult::Skipped:
            m_seen = 0;
            ShowTexts();
            Close();
            return;
        case Engine::RewardedVideoResult::Unavailable:
            // The alert takes the popup's place; its button brings this popup back, count kept.
            if (popupsManager)
                popupsManager->ShowAlertPopup(OPS, VIDEO_NOT_AVAILABLE, PopsManager::ACCEPT, false);
            return;
    }
}

void SeeVideosPopUp::ShowTexts() {
    const std::string total = InvariantText::FromInt(m_total);
    if (Engine::Text* title = _titleText.Get()) {
        std::string text =
            localizationManager ? localizationManager->GetLocalizedText(WATCH_VIDEOS) : WATCH_VIDEOS;
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, total);
        title->SetText(text);
    }
    if (Engine::Text* counter = _counterText.Get())
        counter->SetText(InvariantText::FromInt(m_seen) + "/" + total);
}

void SeeVideosPopUp::Close() {
    m_shown = false;
    m_startPending = false;
    PopUp::GoBack();
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

Engine::Template SeeVideosPopUp::MakeTemplate() {
    return Engine::Template(
        "SeeVideosPopup",
        [](Engine::GameObject& root) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            auto* popup = root.AddComponent<SeeVideosPopUp>();
            Engine::Image* panel = WidgetBuild::Picture("Panel", root.transform(), {900, 900});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            popup->_titleText = WidgetBuild::Label("Title", panel->transform(), {780, 160}, {0, 300});
            popup->_titleText->SetFontSize(52);
            popup->_titleText->SetText("SEE VIDEOS");
            popup->_counterText = WidgetBuild::Label("Counter", panel->transform(), {400, 140}, {0, 60});
            popup->_counterText->SetFontSize(72);
            Engine::Text* caption = nullptr;
            popup->_watchButton =
                WidgetBuild::TextButton("WatchButton", panel->transform(), {420, 140}, {0, -260}, &caption);
            caption->SetText("WATCH");
            caption = nullptr;
            popup->closeButton =
                WidgetBuild::TextButton("CloseButton", panel->transform(), {100, 100}, {390, 390}, &caption);
            caption->SetText("X");
        },
        true);
}

}  // namespace VEDErire

#include "Code/Lobby/Play/MatchPrizesPopup.h"

#include <utility>

#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void MatchPrizesPopup::Init() {
    PopUp::Init();
    Localize();
    ClearListeners();
    if (Engine::Button* play = _playButton.Get()) play->onClick.Add(this, &MatchPrizesPopup::Play);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &MatchPrizesPopup::GoBack);
    ShowPlayButton();
}

void MatchPrizesPopup::Localize() {
    ShowTexts();
}

void MatchPrizesPopup::ClearListeners() {
    if (Engine::Button* play = _playButton.Get()) play->onClick.Remove(this, &MatchPrizesPopup::Play);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &MatchPrizesPopup::GoBack);
}

void MatchPrizesPopup::Populate(const std::vector<std::any>& args) {
    m_mode.reset();
    m_playAction = {};
    if (!args.empty())
        if (const auto* mode = std::any_cast<std::shared_ptr<PlayBaseMode>>(&args[0])) m_mode = *mode;
    if (!m_mode) Engine::Debug::LogWarning("MatchPrizesPopup: populated without a play mode");
    ShowTexts();
    ShowPlayButton();
}

void MatchPrizesPopup::SetPlayAction(std::function<void()> action) {
    m_playAction = std::move(action);
    ShowPlayButton();
}

void MatchPrizesPopup::Play() {
    // Taken before closing: the action may open another screen.
    std::function<void()> action = m_playAction;
    GoBack();
    if (action) action();
}

void MatchPrizesPopup::GoBack() {
    PopUp::GoBack();
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

void MatchPrizesPopup::ShowTexts() {
    if (Engine::Text* title = _titleText.Get()) title->SetText(m_mode ? m_mode->GetTitle() : std::string());
    if (Engine::Text* prize = _prizeText.Get()) {
        if (!m_mode) {
            prize->SetText("");
        } else {
            const AmountType& main = m_mode->GetLeftPanelPrize();
            prize->SetText(AppTextStyles::FormatTextByCurrency(main.amount, main.currencyId, true, false));
        }
    }
}

void MatchPrizesPopup::ShowPlayButton() {
    if (Engine::Button* play = _playButton.Get())
        play->gameObject()->SetActive(static_cast<bool>(m_playAction));
}

Engine::Template MatchPrizesPopup::MakeTemplate() {
    return Engine::Template(
        "MatchPrizesPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            auto* popup = root.AddComponent<MatchPrizesPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {900, 900});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            Engine::Text* heading = Label("Heading", panel->transform(), {780, 80}, {0, 380});
            heading->SetText("MATCH PRIZES");
            popup->_titleText = Label("Title", panel->transform(), {780, 120}, {0, 260});
            popup->_titleText->SetFontSize(52);
            popup->_prizeText = Label("Prize", panel->transform(), {600, 140}, {0, 40});
            popup->_prizeText->SetFontSize(64);
            Engine::Text* caption = nullptr;
            popup->_playButton =
                TextButton("PlayButton", panel->transform(), {420, 140}, {0, -260}, &caption);
            caption->SetText("PLAY");
            caption = nullptr;
            popup->closeButton =
                TextButton("CloseButton", panel->transform(), {100, 100}, {390, 390}, &caption);
            caption->SetText("X");
        },
        true);
}

}  // namespace VEDErire

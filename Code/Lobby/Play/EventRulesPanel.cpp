/*
 * Shows a tournament's rules as a panel with a close button and a play button. Show does the whole
 * preparation: it translates the captions, wires the buttons, converts the links and stores the
 * play action before the panel becomes visible. Close hides the panel and unwires both buttons, so
 * a later showing depends on Show to wire them again.
 */
#include "Code/Lobby/Play/EventRulesPanel.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would never
    // end; both callers pass fixed, non-empty strings.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

Engine::Template EventRulesPanel::PlaceholderTemplate() {
    return Engine::Template(
        "EventRulesPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({900, 1400});
            root.AddComponent<Engine::Image>()->SetColor({0.08f, 0.1f, 0.18f, 0.96f});
            auto* panel = root.AddComponent<EventRulesPanel>();
            Engine::Transform* t = root.transform();
            panel->_tittleText = Label("Title", t, {800, 80}, {0, 420});
            panel->_tittleText->SetText("TOURNAMENT RULES");
            panel->_tittleText->SetFontSize(44);
            panel->_tittleText->SetColor(Engine::Color::White());
            panel->_subTittleText = Label("Subtitle", t, {800, 60}, {0, 340});
            panel->_subTittleText->SetText("How to play");
            panel->_subTittleText->SetFontSize(30);
            panel->_subTittleText->SetColor({0.8f, 0.85f, 1, 1});
            panel->_rulesText = Label("Rules", t, {800, 560}, {0, 0});
            panel->_rulesText->SetAlignment(Engine::TextAnchor::UpperLeft);
            panel->_rulesText->SetFontSize(28);
            panel->_rulesText->SetColor(Engine::Color::White());
            panel->_rulesText->SetText("Rules of the tournament");
            Engine::Text* close = nullptr;
            panel->_closeButton = TextButton("CloseButton", t, {90, 90}, {390, 440}, &close);
            close->SetText("X");
            close->SetFontSize(40);
            Engine::Text* play = nullptr;
            // The helper hands back the caption through its last argument; it is kept in _playText
            // so that Localize can overwrite the English word.
            panel->_playButton = TextButton("PlayButton", t, {400, 120}, {0, -400}, &play);
            panel->_playButton->GetComponent<Engine::Image>()->SetColor({0.25f, 0.6f, 0.35f, 1});
            play->SetText("PLAY");
            play->SetFontSize(36);
            play->SetColor(Engine::Color::White());
            panel->_playText = play;
            // Built hidden; Show is what makes it visible.
            root.SetActive(false);
        },
        true);
}

std::string EventRulesPanel::RulesWithLinks(const std::string& eventRules) {
    // Only the start of the opening tag is swapped, so the quoted address and the closing bracket
    // behind it stay and become the link tag's value. The colour is opened before the link, hence
    // the link is closed first.
    return ReplaceAll(ReplaceAll(eventRules, "<a href=", "<color=\"blue\"><link="), "</a>",
                      "</link></color>");
}

void EventRulesPanel::Init() {
    Localize();
    AddListeners();
}

void EventRulesPanel::Show(const std::string& eventRules, std::function<void()> playMatchAction) {
    Localize();
    AddListeners();
    if (Engine::Text* rules = _rulesText.Get()) rules->SetText(RulesWithLinks(eventRules));
    // Replaces the action of an earlier showing. An empty function is allowed: PlayMatch then does
    // nothing.
    _playMatchAction = std::move(playMatchAction);
    gameObject()->SetActive(true);
}

void EventRulesPanel::ShowPlayButton(bool show) {
    if (Engine::Button* button = _playButton.Get()) button->gameObject()->SetActive(show);
}

void EventRulesPanel::Localize() {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    // Without a localization manager the captions keep the text they had, at first the template's
    // English.
    if (!texts) return;
    if (Engine::Text* text = _tittleText.Get())
        text->SetText(texts->GetLocalizedText("#TOURNAMENT_RULES_TEXT", false));
    if (Engine::Text* text = _subTittleText.Get())
        text->SetText(texts->GetLocalizedText("#RULES_AND_REWARDS_HOW_TO", false));
    if (Engine::Text* text = _playText.Get()) text->SetText(texts->GetLocalizedText("#PLAY", false));
}

void EventRulesPanel::AddListeners() {
    // Wired afresh each time, so that a panel shown again answers once.
    if (Engine::Button* button = _closeButton.Get()) {
        button->onClick.Remove(this, &EventRulesPanel::Close);
        button->onClick.Add(this, &EventRulesPanel::Close);
    }
    if (Engine::Button* button = _playButton.Get()) {
        button->onClick.Remove(this, &EventRulesPanel::PlayMatch);
        button->onClick.Add(this, &EventRulesPanel::PlayMatch);
    }
}

void EventRulesPanel::Close() {
    // Clear drops whatever listeners the two buttons have, including ones added elsewhere.
    if (Engine::Button* button = _closeButton.Get()) button->onClick.Clear();
    if (Engine::Button* button = _playButton.Get()) button->onClick.Clear();
    gameObject()->SetActive(false);
}

void EventRulesPanel::PlayMatch() {
    // The panel stays open here; hiding it is left to the action or to Close.
    if (_playMatchAction) _playMatchAction();
}

}  // namespace VEDErire

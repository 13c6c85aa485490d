#include "Code/Lobby/League/NewsPanel.h"

#include "Code/Lobby/League/LeagueChoicePanels.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void NewsPanel::OnEnable() {
    if (Engine::Button* button = _backButton.Get()) {
        if (m_backId) button->onClick.Remove(m_backId);
        m_backId = button->onClick.Add(this, &NewsPanel::GoBack);
    }
}

void NewsPanel::OnDisable() {
    if (Engine::Button* button = _backButton.Get(); button && m_backId) button->onClick.Remove(m_backId);
    m_backId = 0;
}

void NewsPanel::Initialize(const std::vector<InfoCardChild>& children, std::function<void()> goBack) {
    _children = children;
    _goBack = std::move(goBack);
    if (Engine::Text* text = _contentText.Get())
        text->SetText("NEWS: " + std::to_string(children.size()) +
                      (children.size() == 1 ? " card" : " cards"));
}

bool NewsPanel::OpenWebviewProcess(const std::string& url) {
    if (!OpenSecureLeagueLink(url)) return false;
    _lastOpened = url;
    return true;
}

void NewsPanel::GoBack() {
    gameObject()->SetActive(false);
    if (_goBack) _goBack();
}

}  // namespace VEDErire

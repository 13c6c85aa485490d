/*
 * Holds a button disabled until the video it opens is known to exist. The owner sets the match id
 * and the video address first, then asks once with CheckIfIsAvailable or repeatedly with
 * CheckIfIsAvailableRecursive. Answers return through EventsManager to AfterURLCheck, which
 * enables the button. m_check gates the whole path: enabling clears it, and disabling the
 * component sets it again.
 */
#include "Code/Lobby/Replays/ReplayButton.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void ReplayButton::Awake() {
    EventsManager::OnVideoSent.Add(this, &ReplayButton::VideoSent);
    EventsManager::OnURLCheck.Add(this, &ReplayButton::AfterURLCheck);
}

void ReplayButton::OnDestroy() {
    EventsManager::OnVideoSent.Remove(this, &ReplayButton::VideoSent);
    EventsManager::OnURLCheck.Remove(this, &ReplayButton::AfterURLCheck);
}

void ReplayButton::OnDisable() {
    // Rearms the check, so the next showing can ask again after an earlier success had cleared the
    // flag.
    m_check = true;
    if (_checkRoutine.IsRunning()) StopRoutine(_checkRoutine);
    _checkRoutine = {};
}

// An unwired m_button falls back to a Button on the same object, and the result can still be null.
Engine::Button* ReplayButton::Button() const {
    if (Engine::Button* button = m_button.Get()) return button;
    return gameObject()->GetComponent<Engine::Button>();
}

void ReplayButton::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void ReplayButton::SetText(const std::string& text) {
    if (Engine::Text* label = m_text.Get()) label->SetText(text);
}

// Returns 0 when there is no button to listen to.
Engine::Event<>::Id ReplayButton::AddListener(std::function<void()> action) {
    Engine::Button* button = Button();
    return button ? button->onClick.Add(std::move(action)) : 0;
}

void ReplayButton::RemoveListener(Engine::Event<>::Id id) {
    if (Engine::Button* button = Button()) button->onClick.Remove(id);
}

void ReplayButton::VideoSent(const std::string& matchId) {
    m_uploadedMatchId = matchId;
    CheckIfIsAvailable();
}

void ReplayButton::CheckIfIsAvailable() {
    if (!m_check) return;
    DisableButton();
    // This match's video was just uploaded: no need to ask.
    if (!m_currentMatchId.empty() && m_currentMatchId == m_uploadedMatchId) {
        EnableButton();
        return;
    }
    if (DataManager* data = AppAccess::Data()) data->CheckURL(m_currentVideoURL);
}

void ReplayButton::CheckIfIsAvailableRecursive() {
    if (_checkRoutine.IsRunning()) StopRoutine(_checkRoutine);
    _checkRoutine = {};
    if (!gameObject()->activeInHierarchy()) return;
    _checkRoutine = StartRoutine(CheckRoutine(Engine::Ref<ReplayButton>(this)));
}

Engine::Routine ReplayButton::CheckRoutine(Engine::Ref<ReplayButton> self) {
    if (!m_check) co_return;
    DisableButton();
    // Forgets an earlier find, so only an answer to this round of asking ends the loop.
    _findUrl = false;
    while (true) {
        if (DataManager* data = AppAccess::Data()) data->CheckURL(m_currentVideoURL);
        co_await Engine::WaitSeconds(TIME_OUT);
        // The component may be destroyed during the wait, so self is tested before any member is
        // read.
        if (!self) co_return;
        if (_findUrl) {
            EnableButton();
            co_return;
        }
    }
}

void ReplayButton::AfterURLCheck(const std::string& url, bool result) {
    // Once the button is enabled m_check is false, and late or repeated answers stop here.
    if (!m_check || !result || url.empty() || url != m_currentVideoURL) return;
    _findUrl = true;
    EnableButton();
}

void ReplayButton::EnableButton() {
    if (Engine::Button* button = Button()) button->SetInteractable(true);
    if (Engine::Animator* animator = m_animator.Get()) animator->SetBool(ENABLE_PARAMETER, true);
    // Later checks now return before DisableButton, so they cannot switch a found video off again.
    m_check = false;
}

void ReplayButton::DisableButton() {
    if (Engine::Button* button = Button()) button->SetInteractable(false);
    if (Engine::Animator* animator = m_animator.Get()) animator->SetBool(ENABLE_PARAMETER, false);
}

}  // namespace VEDErire

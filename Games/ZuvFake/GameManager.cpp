/*
 * Ties the test screen's widgets to the platform. A score is typed or drawn, is kept in m_score,
 * and goes out through GameSaveScore or GameEnds. Start comes first: it caches the manager, seeds
 * the random source in a platform game and adds the listeners that OnDestroy removes. Both ways of
 * sending read the number back through GetScore, so the input field's text decides what is sent. A
 * missing widget or manager is skipped.
 */
#include "Games/ZuvFake/GameManager.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "Games/ZuvFake/NiceInputField.h"

namespace ZuvFake {

using VEDErire::Log;
using VEDErire::ZuvEvents;
using VEDErire::ZUVManager;
using VEDErire::ZuvRandom;

VEDErire::ZUVManager* GameManager::Platform() const {
    return zUVManager.Get();
}

void GameManager::Start() {
    zUVManager = ZUVManager::Instance();
    ZUVManager* manager = Platform();
    if (manager && manager->isZuvGame) {
        ZuvRandom::InitState(manager->GetASeed(false));
        // Outside a platform game this text is left alone and keeps the words the scene gave it.
        if (Engine::Text* seed = seedTextField.Get()) seed->SetText(std::to_string(manager->CurrentSeed));
    }
    ShowScore();
    // This listener holds a bare this, unlike the focus listener below, so OnDestroy has to take
    // it off the field.
    if (NiceInputField* input = scoreInput.Get())
        m_inputListener = input->onValueChanged.Add([this](const std::string&) { GetScore(); });
    if (manager && manager->GetDataManager()) Log::Show("TOPIC " + manager->GetDataManager()->GetTopicId());
    ZuvEvents::BeginRecordVideo();
    m_focusListener = ZuvEvents::OnUpdateDataGameFromServer.Add(
        [self = Engine::Ref<GameManager>(this)](float time, float points) {
            if (GameManager* game = self.Get()) game->OnGetFocus(time, points);
        });
}

void GameManager::OnDestroy() {
    ZuvEvents::OnUpdateDataGameFromServer.Remove(m_focusListener);
    if (NiceInputField* input = scoreInput.Get()) input->onValueChanged.Remove(m_inputListener);
}

void GameManager::Update() {
    targetTime -= Engine::Time::deltaTime();
    // The cast cuts toward zero: 59.98 shows as 59, and -0.5 as 0.
    if (Engine::Text* time = timeText.Get()) time->SetText(std::to_string(static_cast<int32_t>(targetTime)));
}

void GameManager::ShowScore() {
    const std::string shown = std::to_string(m_score);
    if (Engine::Text* score = scoreTextField.Get()) score->SetText(shown);
    // Set silently, because a notified change with the keyboard hidden could make NiceInputField
    // put the last typed text back over a drawn score.
    if (NiceInputField* input = scoreInput.Get()) input->SetTextWithoutNotify(shown);
}

void GameManager::generateScore() {
    m_score = ZuvRandom::Range(0, 100);
    // Must come before SendScore, which parses the input again: a draw of 42 is written as "42",
    // read back as 42 and sent as 42.0.
    ShowScore();
    SendScore();
}

void GameManager::SendScore() {
    const int32_t score = GetScore();
    if (ZUVManager* manager = Platform()) manager->GameSaveScore(static_cast<float>(score));
}

int32_t GameManager::ParseScore(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so a plus is taken off by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so the end test makes "12a" read as
    // 0 and not 12. 3000000000 is out of range for 32 bits and also gives 0.
    if (text.empty() || error != std::errc() || stop != end) return 0;
    return value;
}

int32_t GameManager::GetScore() {
    NiceInputField* input = scoreInput.Get();
    const std::string typed = input ? input->text() : std::string();
    if (Engine::Text* score = scoreTextField.Get()) score->SetText(typed);
    m_score = ParseScore(typed);
    return m_score;
}

void GameManager::endGame() {
    if (m_endGame) return;
    ZuvEvents::EndRecordVideo();
    // Set whether or not a manager is there, so a second press does nothing in either case.
    m_endGame = true;
    const int32_t score = GetScore();
    if (ZUVManager* manager = Platform()) manager->GameEnds(static_cast<float>(score));
}

void GameManager::openQT() {
    if (ZUVManager* manager = Platform()) manager->ShowQuickTutorial(false);
}

void GameManager::Pause() {
    ZuvEvents::PauseVideoRecording();
}

void GameManager::Resume() {
    ZuvEvents::ResumeVideoRecording();
}

void GameManager::StartRec() {
    ZuvEvents::BeginRecordVideo();
}

void GameManager::StopRec() {
    ZuvEvents::EndRecordVideo();
}

void GameManager::MultiRec() {
    if (Engine::GameObject* camera = cam.Get()) camera->SetActive(!camera->activeSelf());
}

void GameManager::TestRandom() {
    Engine::RectTransform* canvas = canvasRect.Get();
    if (!canvas || !imageTemplate) return;
    // The ranges follow the current size of the rect: with a yMax of 960, y falls between 0 and
    // -1440.
    const Engine::Rect area = canvas->rect();
    const Engine::Vector2 spawnPosition{Engine::Random::Range(area.x, 1.5f * area.xMax()),
                                        Engine::Random::Range(0.0f, -1.5f * area.yMax())};
    Log::Show("spawnPosition (" + std::to_string(spawnPosition.x) + ", " + std::to_string(spawnPosition.y) +
              ")");
    Engine::GameObject* copy = Engine::Instantiate(imageTemplate, canvas);
    // The anchored position exists only on a RectTransform, hence the cast; a copy with another
    // transform stays where it was made.
    if (auto* placed = copy ? dynamic_cast<Engine::RectTransform*>(copy->transform()) : nullptr)
        placed->SetAnchoredPosition(spawnPosition);
}

void GameManager::OnGetFocus(float time, float /*points*/) {
    // Replaces the local countdown, and Update goes on from this value.
    targetTime = time;
}

}  // namespace ZuvFake

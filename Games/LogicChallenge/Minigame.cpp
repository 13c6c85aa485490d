/*
 * Gives mini-games their common lifecycle and passes their outcomes and tips to the sequence
 * manager, reached through the root controller. A registry maps names to the templates they are
 * built from. SetUp stores the data and hides the object, OnStartMinigame shows it, and an answer
 * then counts only while the round is open.
 */
#include "Games/LogicChallenge/Minigame.h"

#include <map>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/PointsManager.h"

namespace Logic {

namespace {

// A function-local static is built on first use, so registering from another file's static
// initialiser works whatever the initialisation order.
std::map<std::string, Engine::Template, std::less<>>& Templates() {
    static std::map<std::string, Engine::Template, std::less<>> templates = {
        {TestMinigame::TEMPLATE_NAME,
         Engine::Template(TestMinigame::TEMPLATE_NAME,
                          [](Engine::GameObject& root) { root.AddComponent<TestMinigame>(); })},
    };
    return templates;
}

// Null while there is no controller, and also between its Awake and the point in Start where the
// manager is added.
MinigameManager* Sequence() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->MinigameManager() : nullptr;
}

// An outcome counts only while a round is being played: one per round, none after the end.
bool RoundOpen() {
    const MinigameManager* sequence = Sequence();
    return sequence && !sequence->SequenceEnded() && sequence->MinigameState() != Enums::MinigameState::Ended;
}

}  // namespace

void MinigameTemplates::Register(const std::string& name, Engine::Template templ) {
    // Assignment through the index replaces an entry of the same name, the built-in test one
    // included.
    Templates()[name] = std::move(templ);
}

bool MinigameTemplates::Has(const std::string& name) {
    return Templates().contains(name);
}

Engine::Template MinigameTemplates::Find(const std::string& name) {
    auto it = Templates().find(name);
    // An unknown name gives a default-constructed Template; Has tells the two cases apart.
    return it == Templates().end() ? Engine::Template() : it->second;
}

void Minigame::Awake() {
    const MinigameManager* sequence = Sequence();
    const GameController* game = sequence ? sequence->GetGameController() : nullptr;
    // Read once on waking, so the game controller has to be known to the sequence by then;
    // otherwise the value stays false.
    _isTutorial = game && game->IsTutorial();
}

std::string Minigame::Translate(const std::string& key) {
    Kits::GameLocalizationManager* localization = Kits::GameLocalizationManager::Instance();
    // Without a localization manager the key itself is shown.
    return localization ? localization->GetLocalizedValue(key) : key;
}

void Minigame::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    // Both pointers are kept without ownership, so the data must outlive the mini-game's use of
    // it.
    _data = data;
    _dificultyData = dificultyData;
    gameObject()->SetActive(false);
}

void Minigame::OnStartMinigame() {
    gameObject()->SetActive(true);
}

void Minigame::OnPauseMinigame() {
    _isOnPause = true;
}

void Minigame::OnResumeMinigame() {
    _isOnPause = false;
}

void Minigame::OnEndMinigame() {
    // Ending clears the pause as well, so a mini-game that ends while paused does not keep the
    // flag.
    _isOnPause = false;
}

void Minigame::OnResetMinigame() {}

void Minigame::CorrectAnswer() {
    if (!RoundOpen()) return;
    ManagerController* root = ManagerController::Instance();
    // Points are awarded before completion is reported, while the round still counts as open.
    if (root && root->PointsManager()) root->PointsManager()->CorrectAnswer();
    CompleteMinigame();
}

// Has no round check of its own, so a direct call bypasses the guard in CorrectAnswer and awards
// no points here.
void Minigame::CompleteMinigame() {
    if (MinigameManager* sequence = Sequence()) sequence->OnMinigameCompleted();
}

void Minigame::IncorrectAnswer() {
    // Once a round has ended, a late wrong answer is dropped before it can reach the sequence as
    // another failure.
    if (!RoundOpen()) return;
    FailMinigame();
}

void Minigame::FailMinigame() {
    if (MinigameManager* sequence = Sequence()) sequence->OnMinigameFailed();
}

void PostTutorialStep() {
    const ManagerController* root = ManagerController::Instance();
    const MinigameManager* sequence = root ? root->MinigameManager() : nullptr;
    const GameController* game = sequence ? sequence->GetGameController() : nullptr;
    // Any missing link from the controller to the dispatcher leaves bus null, and the step is
    // silently not posted.
    if (VEDErire::Dispatcher* bus = game ? game->Dispatcher() : nullptr)
        bus->Invoke(Kits::GameTutorialManager::TUTORIAL_NOTICE, std::string(ManagerController::NEXT_STEP));
}

void Minigame::ResetMinigame() {
    // Asks the sequence for the reset; OnResetMinigame is the separate hook for a mini-game's own
    // work.
    if (MinigameManager* sequence = Sequence()) sequence->ResetMinigame();
}

void Minigame::SetIngameTip(const std::string& text, const std::string& icon, Engine::Color color) {
    // The text is a localization key, translated here, while the icon name goes on unchanged.
    // Callers should not translate first.
    if (MinigameManager* sequence = Sequence()) sequence->SetInGameTip(Translate(text), icon, color);
}

void Minigame::SetPregameTipText(const std::string& text) {
    if (MinigameManager* sequence = Sequence()) sequence->SetPregameTipText(Translate(text));
}

void Minigame::SetTipSprite(const std::string& sprite) {
    if (MinigameManager* sequence = Sequence()) sequence->SetTipSprite(sprite);
}

void Minigame::HideAllExceptBackground() {
    // Only listed objects are switched off, so the background stays visible by being left out of
    // the list.
    for (const auto& object : _objectsToDeactivateOnEnd)
        if (object) object->SetActive(false);
}

void TestMinigame::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    Minigame::SetUp(data, dificultyData);
    SetPregameTipText("#TIP_PRE_GAME");
}

void TestMinigame::OnStartMinigame() {
    Minigame::OnStartMinigame();
    SetIngameTip("#TIP_ADD_SPRITE", m_ingameTipSprite, Engine::Color{0, 1, 0, 1});
    // The cast gives null for missing data or another type, and the text then keeps its earlier
    // value.
    if (const auto* level = dynamic_cast<const TestMinigameDificultyData*>(_dificultyData))
        m_dificultyText = level->m_dificultyTextToShow;
}

}  // namespace Logic

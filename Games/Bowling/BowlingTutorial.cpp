#include "Games/Bowling/BowlingTutorial.h"

#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Bowling {

namespace {

BowlingTutUIElements* Keep(Engine::Ref<BowlingTutUIElements>& kept, Kits::GameTutorialUIElements* given) {
    kept = dynamic_cast<BowlingTutUIElements*>(given);
    return kept.Get();
}

}  // namespace

void BowlingTutUIElements::Start() {
    if (auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>())
        tutorial->SetOnFinishAction([this] { OnFinish(); });
}

void BowlingTutUIElements::OnFinish() {
    if (Kits::VedErireAdapter::IsPlatformPresent()) Kits::VedErireAdapter::SkipInteractiveTutorial("Bowling");
}

void BowlingTutUIElements::HideScores() {
    for (const auto* image : {&ScoresImageEN, &ScoresImageES, &ScoresImageFR})
        if (Engine::GameObject* o = image->Get()) o->SetActive(false);
}

void StepBowlingShowText::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepBowlingShowText::Step() {
    if (BowlingTutUIElements* ui = _uiElements.Get())
        if (ui->setLaunchEnabled) ui->setLaunchEnabled(_enableLaunch);
    co_await Engine::NextFrame{};
}

void StepBowlingShowScores::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepBowlingShowScores::Step() {
    BowlingTutUIElements* ui = _uiElements.Get();
    if (!ui) co_return;
    // Without any text table the English picture shows.
    const std::optional<std::string> code = Kits::GameLocalizationManager::Instance()->LanguageCode();
    const std::string language = code.value_or("en");
    Engine::GameObject* shown = language == "es"   ? ui->ScoresImageES.Get()
                                : language == "en" ? ui->ScoresImageEN.Get()
                                : language == "fr" ? ui->ScoresImageFR.Get()
                                                   : nullptr;
    if (shown) shown->SetActive(true);
    co_await Engine::NextFrame{};
}

void StepBowlingShowScores::FinishedStep() {
    if (BowlingTutUIElements* ui = _uiElements.Get()) ui->HideScores();
}

void StepBowlingShowFinish::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepBowlingShowFinish::Step() {
    co_await Engine::NextFrame{};
    GameManager* manager = GameManager::sharedManager();
    if (manager && manager->uiManager) manager->uiManager->ShowResultsScreenAndHidePause();
}

}  // namespace Bowling

/*
 * Gives the tutorial's steps access to the match and the boosters pictures. Start hooks OnFinish
 * to the tutorial manager, so the end of the tutorial reaches the platform adapter, and only when
 * a platform is present.
 */
#include "Games/Bubble/Tutorial/BubbleTutUIElements.h"

#include "Engine/Core/GameObject.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Bubble {

void BubbleTutUIElements::Start() {
    if (auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>())
        tutorial->SetOnFinishAction([this] { OnFinish(); });
}

void BubbleTutUIElements::OnFinish() {
    if (!Kits::VedErireAdapter::IsPlatformPresent()) return;
    Kits::VedErireAdapter::SkipInteractiveTutorial(GAME_SCENE);
}

void BubbleTutUIElements::BlockShooter(bool block) const {
    if (blockShooter) blockShooter(block);
}

// An absent code counts as English, but a present code outside the three gives null. For "de",
// ShowBoostersImage therefore hides all three pictures and shows none.
Engine::GameObject* BubbleTutUIElements::BoostersImageFor(const std::optional<std::string>& languageCode) const {
    if (!languageCode || *languageCode == "en") return BoostersImageEN.Get();
    if (*languageCode == "es") return BoostersImageES.Get();
    if (*languageCode == "fr") return BoostersImageFR.Get();
    return nullptr;
}

void BubbleTutUIElements::ShowBoostersImage(const std::optional<std::string>& languageCode) {
    HideBoostersImages();
    if (Engine::GameObject* image = BoostersImageFor(languageCode)) image->SetActive(true);
}

void BubbleTutUIElements::HideBoostersImages() {
    for (const auto* image : {&BoostersImageEN, &BoostersImageES, &BoostersImageFR})
        if (Engine::GameObject* object = image->Get()) object->SetActive(false);
}

// The chain is looked up again on each call and a missing link gives null, so callers must test
// the result.
GameData* BubbleTutUIElements::MatchData() {
    Main* main = Main::Existing();
    DataModels* models = main ? main->Models() : nullptr;
    return models ? models->GetModelAs<GameData>(ModelsId::GameData) : nullptr;
}

}  // namespace Bubble

/*
 * Forwards a game's calls to the platform manager and puts a neutral answer (false, 0 or an empty
 * string) in place of a missing one, so a game scene can run by itself. The seed and the two best
 * scores go through the manager stored by Take, so Take must run before them; the other calls ask
 * for the current instance each time. No score, event or scene name is queued here: what is sent
 * while no manager exists is dropped.
 */
#include "Games/Kits/GamePlatform.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Server/ServerDataManager.h"

namespace Kits {

using VEDErire::ZUVManager;

// Overwrites the earlier reference on each launch, with null too when there is no platform, so a
// manager from a previous launch is not kept.
void ZuvPlatform::Take() {
    zuvManager = ZUVManager::Instance();
}

bool ZuvPlatform::IsPresent() const {
    return ZUVManager::Instance() != nullptr;
}

// False covers both free play and a missing platform; IsPresent tells the two apart.
bool ZuvPlatform::IsZuvGame() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager && manager->isZuvGame;
}

// Before Take, or once the taken manager is gone, the answer is 0, even if another instance exists
// by then.
int32_t ZuvPlatform::GetASeed() {
    ZUVManager* manager = zuvManager.Get();
    return manager ? manager->GetASeed(false) : 0;
}

// A 0 may mean no score or no manager; the value alone does not tell which.
int32_t ZuvPlatform::GetBestScoreToday() const {
    ZUVManager* manager = zuvManager.Get();
    return manager ? manager->ZuvApi()->GetBestScoreToday() : 0;
}

int32_t ZuvPlatform::GetBestScoreAllTime() const {
    ZUVManager* manager = zuvManager.Get();
    return manager ? manager->ZuvApi()->GetBestScoreAllTime() : 0;
}

std::string ZuvPlatform::GetMatchID() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->ZuvApi()->GetMatchID() : std::string();
}

std::string ZuvPlatform::GetTournamentID() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->ZuvApi()->GetTournamentID() : std::string();
}

std::string ZuvPlatform::GetPlayerID() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->ZuvApi()->GetPlayerID() : std::string();
}

// Each step of the chain is checked before the next: no manager or no data manager gives an empty
// string, the same answer as an empty topic.
std::string ZuvPlatform::GetTopicId() const {
    ZUVManager* manager = ZUVManager::Instance();
    VEDErire::DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->GetTopicId() : std::string();
}

std::string ZuvPlatform::GetGameID() const {
    ZUVManager* manager = ZUVManager::Instance();
    const VEDErire::SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    return settings ? settings->Value.GameID : std::string();
}

// Goes manager, data manager, server manager; the first one missing ends the chain with an empty
// address, so a caller should test for empty before appending a file name.
std::string ZuvPlatform::GetStorageBaseUrl() const {
    ZUVManager* manager = ZUVManager::Instance();
    VEDErire::DataManager* data = manager ? manager->GetDataManager() : nullptr;
    VEDErire::ServerDataManager* server = data ? data->ServerManager() : nullptr;
    return server ? server->BASE_S3_URL() : std::string();
}

std::string ZuvPlatform::GetPlayerNickname() const {
    ZUVManager* manager = ZUVManager::Instance();
    VEDErire::DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->GetPlayerData().nickname : std::string();
}

bool ZuvPlatform::HasGameRules() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager && manager->HasGamesRulesAvailable();
}

bool ZuvPlatform::OpensInteractiveTutorial() const {
    ZUVManager* manager = ZUVManager::Instance();
    const VEDErire::SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    // Settings can only be non-null when the manager is, which is why the last term uses manager
    // without a check of its own. It is asked last, only for a game whose settings have the
    // tutorial enabled and name a scene.
    return settings && settings->Value.HasInteractiveTutorial && !settings->Value.InteractiveTutorialScene.empty() &&
           manager->ShowGameTutorial();
}

bool ZuvPlatform::ChoosesInteractiveTutorial() const {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager) return false;
    const VEDErire::DataManager* data = manager->GetDataManager();
    // The button wins over the first-run rule: a player who asked for the tutorial gets it even
    // after having seen it. The mark is only read here; TakeTutorialButtonEntry clears it, so
    // calling that first leaves the choice to the first-run rule below.
    if (data && data->ComeFromClickTutorialButton) return true;
    return manager->ZuvApi()->HasInteractiveTutorial() && manager->ZuvApi()->ShowGameTutorialFirstTime();
}

bool ZuvPlatform::HasInteractiveTutorial() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager && manager->ZuvApi()->HasInteractiveTutorial();
}

bool ZuvPlatform::ShowGameTutorialFirstTime() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager && manager->ZuvApi()->ShowGameTutorialFirstTime();
}

void ZuvPlatform::SetTutorialShown() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->ZuvApi()->SetTutorialShown();
}

// With no manager the name is lost, so calling this before the platform exists has no effect
// later.
void ZuvPlatform::SetPostLoadingScene(const std::string& scene) {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->ZuvApi()->SetPostLoadingScene(scene);
}

void ZuvPlatform::SetInteractiveTutorialScene(const std::string& scene) {
    ZUVManager* manager = ZUVManager::Instance();
    VEDErire::SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    if (!settings) return;
    // The whole value is copied, one field changed and the result handed to SetValue, so the other
    // settings keep their values. OpensInteractiveTutorial reads this scene name, and an empty one
    // makes it answer false.
    VEDErire::VedErireSettings value = settings->Value;
    value.InteractiveTutorialScene = scene;
    settings->SetValue(value);
}

// Reads and clears in one step: after a press the first call returns true and the next false,
// until the mark is set again. A caller that needs the answer twice must keep it.
bool ZuvPlatform::TakeTutorialButtonEntry() {
    ZUVManager* manager = ZUVManager::Instance();
    VEDErire::DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data || !data->ComeFromClickTutorialButton) return false;
    data->ComeFromClickTutorialButton = false;
    return true;
}

// Saving, sending the final score and ending the game are separate calls; none of them triggers
// another in this class, so their order is up to the game's adapter.
void ZuvPlatform::GameSaveScore(float score) {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->GameSaveScore(score);
}

void ZuvPlatform::SendFinalScore(float score) {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->SendFinalScore(score);
}

void ZuvPlatform::SendEngagementEvent(const std::string& name, const EventProperties& properties) {
    if (ZUVManager* manager = ZUVManager::Instance())
        manager->ZuvApi()->SendEngagementEvent(name, properties, false, true);
}

// Takes a different route from SendEngagementEvent: straight to the analytics connector instead of
// through ZuvApi, and with the last flag false instead of true. A missing connector drops the
// event without a log entry here.
void ZuvPlatform::SendEngagementOnlyEvent(const std::string& name, const EventProperties& properties) {
    if (ZUVManager* manager = ZUVManager::Instance())
        if (VEDErire::AnalyticsConnector* analytics = manager->analytics())
            analytics->SendEngagementCustomNameWithPropertiesEvent(name, properties, false, false);
}

void ZuvPlatform::GameEnds(float score) {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->GameEnds(score);
}

void ZuvPlatform::ShowQuickTutorial() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->ShowQuickTutorial(true);
}

void ZuvPlatform::HideQuickTutorial() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->HideQuickTutorial();
}

// False without a platform, so a game running by itself behaves as if the interface were closed.
bool ZuvPlatform::IsZuvOpen() const {
    const ZUVManager* manager = ZUVManager::Instance();
    return manager && manager->IsZuvOpen();
}

void ZuvPlatform::ShowZuv() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->ShowZuv();
}

// The game name is passed on unchanged; without a manager nothing happens, and a game running by
// itself has to leave its tutorial on its own.
void ZuvPlatform::SkipInteractiveTutorial(const std::string& game) {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->ZuvApi()->SkipInteractiveTutorial(game);
}

}  // namespace Kits

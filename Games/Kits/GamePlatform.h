#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Code/Analytics/AnalyticsValue.h"
#include "Engine/Core/Object.h"

namespace VEDErire {
class ZUVManager;
}

namespace Kits {

// Name and typed value pairs of one analytics event, in the order they are sent.
using EventProperties = VEDErire::AnalyticsProperties;

// What a game's adapter reaches of the platform. The app's one is ZuvPlatform, over the platform
// manager; a test puts a recording one in its place to see which calls went out.
class IGamePlatform {
public:
    virtual ~IGamePlatform() = default;

    // Called when the game launches: takes the manager the later calls go to.
    virtual void Take() = 0;
    // The manager exists (it is absent when a game scene runs by itself).
    virtual bool IsPresent() const = 0;
    // A platform match (not free play) is being played.
    virtual bool IsZuvGame() const = 0;

    virtual int32_t GetASeed() = 0;
    virtual int32_t GetBestScoreToday() const = 0;
    virtual int32_t GetBestScoreAllTime() const = 0;
    virtual std::string GetMatchID() const = 0;
    virtual std::string GetTournamentID() const = 0;
    virtual std::string GetPlayerID() const = 0;
    // The topic id of the current play mode ("2" marks a two-card bingo match); empty when none.
    virtual std::string GetTopicId() const = 0;
    // The signed-in player's nickname, which a game's own stored preferences are keyed by.
    virtual std::string GetPlayerNickname() const = 0;
    virtual bool HasGameRules() const = 0;

    virtual void GameSaveScore(float score) = 0;
    virtual void SendFinalScore(float score) = 0;
    virtual void SendEngagementEvent(const std::string& name, const EventProperties& properties) = 0;
    // An event for the engagement service alone, not copied to the server (title screen buttons).
    virtual void SendEngagementOnlyEvent(const std::string& name, const EventProperties& properties) = 0;
    virtual void GameEnds(float score) = 0;
    virtual void ShowQuickTutorial() = 0;
    // The quick tutorial's scene is done: the platform closes it.
    virtual void HideQuickTutorial() {}
    // The platform's own interface is open (a game's rules laid over the lobby, not over a match).
    virtual bool IsZuvOpen() const { return false; }
    // A stand-alone screen's button opens the platform's own interface.
    virtual void ShowZuv() {}
    // The game's interactive tutorial is over: the platform takes over again.
    virtual void SkipInteractiveTutorial(const std::string& game) = 0;
    // The platform opens the game's interactive tutorial itself on this entry, its first: a game
    // that would load it then leaves it to the platform.
    virtual bool OpensInteractiveTutorial() const { return false; }
    // A game whose entry picks between its tutorial and its match: the platform has an interactive
    // tutorial for it and shows it on the first run, or the player came by the tutorial button.
    virtual bool ChoosesInteractiveTutorial() const { return false; }
    // The platform has an interactive tutorial for the game.
    virtual bool HasInteractiveTutorial() const { return false; }
    // The game's tutorial is due: the player has not been shown it yet.
    virtual bool ShowGameTutorialFirstTime() const { return false; }
    // The tutorial was shown; the first-run choice does not pick it again.
    virtual void SetTutorialShown() {}
    // The scene the platform unloads at the game's exit, when the entry scene is gone by then.
    virtual void SetPostLoadingScene(const std::string& /*scene*/) {}
    // The scene the platform loads for the game's interactive tutorial from now on.
    virtual void SetInteractiveTutorialScene(const std::string& /*scene*/) {}
    // The player opened the tutorial with the lobby's tutorial button; the mark is cleared.
    virtual bool TakeTutorialButtonEntry() { return false; }
    // The settings' game id and the file repository's base address (ending with a slash); empty
    // when unknown.
    virtual std::string GetGameID() const { return {}; }
    virtual std::string GetStorageBaseUrl() const { return {}; }
};

// The platform manager behind the game contract.
class ZuvPlatform final : public IGamePlatform {
public:
    void Take() override;
    bool IsPresent() const override;
    bool IsZuvGame() const override;
    int32_t GetASeed() override;
    int32_t GetBestScoreToday() const override;
    int32_t GetBestScoreAllTime() const override;
    std::string GetMatchID() const override;
    std::string GetTournamentID() const override;
    std::string GetPlayerID() const override;
    std::string GetTopicId() const override;
    std::string GetPlayerNickname() const override;
    bool HasGameRules() const override;
    bool OpensInteractiveTutorial() const override;
    bool ChoosesInteractiveTutorial() const override;
    bool HasInteractiveTutorial() const override;
    bool ShowGameTutorialFirstTime() const override;
    void SetTutorialShown() override;
    void SetPostLoadingScene(const std::string& scene) override;
    void SetInteractiveTutorialScene(const std::string& scene) override;
    bool TakeTutorialButtonEntry() override;
    std::string GetGameID() const override;
    std::string GetStorageBaseUrl() const override;
    void GameSaveScore(float score) override;
    void SendFinalScore(float score) override;
    void SendEngagementEvent(const std::string& name, const EventProperties& properties) override;
    void SendEngagementOnlyEvent(const std::string& name, const EventProperties& properties) override;
    void GameEnds(float score) override;
    void ShowQuickTutorial() override;
    void HideQuickTutorial() override;
    bool IsZuvOpen() const override;
    void ShowZuv() override;
    void SkipInteractiveTutorial(const std::string& game) override;

    // The manager taken at the last launch; empty when the platform was absent or is gone.
    Engine::Ref<VEDErire::ZUVManager> zuvManager;
};

}  // namespace Kits

/*
 * Answers a game's platform queries from public fields that a test sets, and writes down the calls
 * that have an effect, as counts or as lists in order of arrival. Nothing is passed on and the two
 * sides are not linked: saving a score leaves the best scores as they were. The tutorial button
 * entry is the exception, since reading it also changes it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Games/Kits/GamePlatform.h"

namespace Tests {

// A platform that plays the manager's part and keeps every call that reached it.
class RecordingPlatform : public Kits::IGamePlatform {
public:
    bool present = true;
    bool zuvGame = true;
    int seed = 4242;
    int bestToday = 350;
    int bestAllTime = 600;
    bool hasGameRules = true;
    bool opensTutorial = false;
    bool choosesTutorial = false;
    bool hasInteractiveTutorial = false;
    bool tutorialDue = false;
    bool zuvOpen = false;
    std::string nickname = "Ana";
    std::string topicId;

    // From here the fields are results and not answers. Counters start at zero and lists start
    // empty, so a test can check how often a call came and with what.
    int seedRequests = 0;
    std::vector<float> runningScores;
    std::vector<float> finalScores;
    std::vector<std::pair<std::string, Kits::EventProperties>> events;
    // Those for the engagement service alone.
    std::vector<std::pair<std::string, Kits::EventProperties>> engagementOnlyEvents;
    std::vector<float> gameEnds;
    int quickTutorials = 0;
    int quickTutorialsHidden = 0;
    int zuvShown = 0;
    std::vector<std::string> skippedTutorials;
    int tutorialsMarkedShown = 0;
    std::vector<std::string> postLoadingScenes;
    std::vector<std::string> interactiveTutorialScenes;
    // Set to true for one pending entry; TakeTutorialButtonEntry clears it.
    bool tutorialButtonEntry = false;

    void Take() override {}
    bool IsPresent() const override { return present; }
    bool IsZuvGame() const override { return zuvGame; }
    // Asking again gives the same seed and still counts: two calls return 4242 twice and leave
    // seedRequests at 2.
    int32_t GetASeed() override {
        ++seedRequests;
        return seed;
    }
    int32_t GetBestScoreToday() const override { return bestToday; }
    int32_t GetBestScoreAllTime() const override { return bestAllTime; }
    std::string GetMatchID() const override { return "m-1"; }
    std::string GetTournamentID() const override { return ""; }
    std::string GetPlayerID() const override { return "player-7"; }
    std::string GetTopicId() const override { return topicId; }
    std::string GetPlayerNickname() const override { return nickname; }
    bool HasGameRules() const override { return hasGameRules; }
    // Running and final scores go to separate lists, so a score sent through the wrong call shows
    // up in the wrong one.
    void GameSaveScore(float score) override { runningScores.push_back(score); }
    void SendFinalScore(float score) override { finalScores.push_back(score); }
    void SendEngagementEvent(const std::string& name, const Kits::EventProperties& properties) override {
        events.emplace_back(name, properties);
    }
    void SendEngagementOnlyEvent(const std::string& name, const Kits::EventProperties& properties) override {
        engagementOnlyEvents.emplace_back(name, properties);
    }
    void GameEnds(float score) override { gameEnds.push_back(score); }
    void ShowQuickTutorial() override { ++quickTutorials; }
    void HideQuickTutorial() override { ++quickTutorialsHidden; }
    bool IsZuvOpen() const override { return zuvOpen; }
    void ShowZuv() override { ++zuvShown; }
    void SkipInteractiveTutorial(const std::string& game) override { skippedTutorials.push_back(game); }
    bool OpensInteractiveTutorial() const override { return opensTutorial; }
    bool ChoosesInteractiveTutorial() const override { return choosesTutorial; }
    bool HasInteractiveTutorial() const override { return hasInteractiveTutorial; }
    bool ShowGameTutorialFirstTime() const override { return tutorialDue; }
    void SetTutorialShown() override { ++tutorialsMarkedShown; }
    void SetPostLoadingScene(const std::string& scene) override { postLoadingScenes.push_back(scene); }
    void SetInteractiveTutorialScene(const std::string& scene) override { interactiveTutorialScenes.push_back(scene); }
    // std::exchange returns the old value and stores false in one go, so a set entry is answered
    // with true once and with false until a test sets it again.
    bool TakeTutorialButtonEntry() override { return std::exchange(tutorialButtonEntry, false); }
};

}  // namespace Tests

#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

class GameSection;
class GamesFacade;

// The my-games tab ("Layout games"): the player's own games of the current game in up to three
// sections (your turn, in progress, finished), stacked down its scroll content; a card leads to
// the match or tournament result.
class LayoutGames : public View {
public:
    // The order and titles of the sections on screen.
    struct GameSectionSetup {
        GameSectionType SectionType = GameSectionType::yourTurn;
        std::string LocalizableTitle;
    };

    // The least time between two refreshes, in seconds.
    static constexpr double TIME_TO_REFRESH = 1.0;

    // --- set on the template
    Engine::Ref<Engine::ScrollRect> m_scroll;
    Engine::Template GameSectionTemplate;
    float GapBetweenSections = 30;
    std::vector<GameSectionSetup> Setup = {{GameSectionType::yourTurn, "#YOUR_TURN"},
                                           {GameSectionType::inProgress, "#IN_PROGRESS"},
                                           {GameSectionType::finished, "#FINISHED"}};
    Engine::Ref<Engine::GameObject> _playMorePanel;

    // --- the words the cards read, filled by Localize
    std::string m_entry;
    std::string m_ago;
    std::string m_youAre;
    std::string m_hasLose;
    std::string m_canceled;
    std::string m_dayShort;
    std::string m_hourShort;
    std::string m_minuteShort;
    std::string m_secondShort;

    // The tab's template, with its placeholder art.
    static Engine::Template Template();
    // The same template, under the name the lobby scene calls.
    static Engine::Template PlaceholderTemplate() { return Template(); }

    void Init() override;
    void FastInit() override;
    void Populate(const std::vector<std::any>& args) override { populateInfo = args; }
    void GoBack() override;
    void Localize() override;
    void ClearListeners() override {}
    void Hidden(const std::string& /*type*/) override {}
    void OnDestroy() override;

    // Asks the games facade for the lists again (at most once a second); signed out, shows what
    // the facade holds.
    void Refresh();
    // Closes the see-more popups, then opens the match or tournament result of the record.
    void SeeMoreDetails(const std::shared_ptr<GameEndData>& record);
    void HideSeeMoreSections();
    // Refills the sections from the facade's lists without loading them, dropping the empty ones.
    void RefreshSections();
    void CreateSections();
    void DestroySections();

    const std::vector<Engine::Ref<GameSection>>& Sections() const { return m_sections; }

private:
    void OnGameDataUpdated(bool success);
    // The page change: page 0 scrolls to the top and refreshes.
    void LoadData(int page);
    void AddGap();
    void AddSection(GameSection* section);
    float ContentHeight() const;
    void SetContentHeight(float height);
    void ShowPlayMore(bool show);
    GamesFacade* Facade() const;
    void Listen();
    void StopListening();

    std::vector<Engine::Ref<GameSection>> m_sections;
    double _lastRefresh = 0;
    bool m_initialized = false;
    bool m_listening = false;
    bool m_loadingShown = false;
};

}  // namespace VEDErire

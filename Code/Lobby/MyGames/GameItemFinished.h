#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class LayoutGames;
class ZUVManager;
struct MatchEndData;
struct TournamentEndData;

// The face of a finished match or tournament: the result, the prize, the entry fee and the time
// since it ended; a tap opens the detailed result.
class GameItemFinished : public Engine::Behaviour {
public:
    // What the card shows, rebuilt at every setup.
    struct DataSetup {
        std::string TotalPlayers;
        std::string MatchName;
        int32_t Position = 0;
        std::string Result;
        AmountType Prize;
        AmountType Entry;
        std::vector<AmountType> Earnings;
        std::string TypePrize;
        std::string ImagePrizeURL;
        std::vector<Reward> Rewards;
    };

    // The lost colour of the one-against-one result (8-bit 134, 88, 23).
    static constexpr Engine::Color LOST_COLOR{0.5254902f, 0.34509805f, 0.09019608f, 1};

    // --- set on the template
    Engine::Ref<Engine::GameObject> _multiplayerContainer;
    Engine::Ref<Engine::GameObject> _1v1Container;
    Engine::Ref<Engine::GameObject> _wonPanel;
    Engine::Ref<Engine::GameObject> _defaultPanel;
    Engine::Ref<Engine::GameObject> _1vs1WonPanel;
    Engine::Ref<Engine::Text> _resultWonText;
    Engine::Ref<Engine::Text> _entryTitleWonText;
    Engine::Ref<Engine::Text> _entryValueWonText;
    Engine::Ref<Engine::Text> _prizeWonText;
    Engine::Ref<Engine::Text> _prizeDefaultText;
    Engine::Ref<Engine::Text> _entryTitleDefaultText;
    Engine::Ref<Engine::Text> _entryValueDefaultText;
    Engine::Ref<Engine::Text> _resultDefaultText;
    Engine::Ref<Engine::Text> _timeLabelText;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Text> _playersText;
    Engine::Ref<Engine::Text> _numPlayersText;
    Engine::Ref<Engine::Text> _matchNameText;
    Engine::Ref<Engine::Text> _positionText;
    Engine::Ref<Engine::Text> _result1vs1Text;
    Engine::Ref<Engine::Text> _opponent1vs1Text;
    Engine::Ref<Engine::Text> _entryTitle1vs1Text;
    Engine::Ref<Engine::Text> _entryValue1vs1Text;
    Engine::Ref<Engine::Text> _time1vs1Text;
    Engine::Ref<Engine::Text> _entryTitle1vs1WonText;
    Engine::Ref<Engine::Text> _entryValue1vs1WonText;
    Engine::Ref<Engine::Text> _prize1vs1Text;
    Engine::Ref<Engine::Image> _opponent1vs1Image;
    Engine::Ref<Engine::Image> _positionMedal;
    std::optional<Engine::Sprite> _firstMedal;
    std::optional<Engine::Sprite> _secondMedal;
    std::optional<Engine::Sprite> _thirdMedal;
    std::optional<Engine::Sprite> _defaultMedal;
    Engine::Ref<Engine::Image> _speciePrizeImage;
    std::vector<HistoryWonBackground> _backgroundsWon;
    // The result's looks: a colour-gradient preset and two font materials, by name.
    std::string _resultGradient;
    std::string _resultPreset;
    std::string _resultPresetLost;
    Engine::Ref<Engine::Button> m_seeDetails;

    // False when the record has nothing to show.
    bool Setup(GameItem::Record record);
    // The card's tap: the match's result from the server, or the tournament's result at once.
    void SeeMoreDetails();
    // The rematch button: the same bet against the same opponent, after the entry checks.
    void Rematch();
    void OnGetResults(const MatchEndData* data);

    void OnDisable() override;
    void OnDestroy() override;

    const DataSetup& Data() const { return _dataSetup; }
    bool IsDefaultPrizePanel() const { return _isDefaultPrizePanel; }
    bool Is1vs1Match() const { return _is1vs1Match; }
    // The font material the one-against-one result was given last (the text has no material).
    const std::string& ResultMaterial() const { return m_resultMaterial; }

private:
    bool SetupMatchData(const MatchEndData& match);
    bool SetupTournamentData(const TournamentEndData& tournament);
    void Layout(bool isEvent);
    void WriteResult(bool hasPrize);
    void WritePrize();
    void WriteTime();
    void WriteEntry();
    void GradientResultStyle();
    void PlainResultStyle();
    const Engine::Sprite* WonBackground(const std::string& currencyId) const;
    void SetWonBackground(Engine::GameObject* panel, const std::string& currencyId) const;
    void RematchAccepted();
    void StopListeningResults();

    GameItem::Record m_gameEndData;
    Engine::Ref<LayoutGames> m_gamesLayout;
    Engine::Ref<ZUVManager> _zuvManager;
    std::shared_ptr<MatchEndData> _matchEndData;
    bool _isDefaultPrizePanel = true;
    bool _is1vs1Match = false;
    DataSetup _dataSetup;
    std::unique_ptr<ImageLoader> _imageLoader;
    std::unique_ptr<ImageLoader> m_avatarLoader;
    std::string m_resultMaterial;
    bool m_listeningResults = false;
};

}  // namespace VEDErire

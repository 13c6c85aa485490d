#pragma once

#include <memory>
#include <string>

#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Mask;
class Text;
}  // namespace Engine

namespace VEDErire {

class LayoutGames;
class ZUVManager;
struct FullLocalizedError;
struct MatchEndData;
struct TournamentEndData;

// The face of a game that is not finished: a challenge waiting for an answer, a running match, or
// a tournament the player can play again.
class GameItemNotFinished : public Engine::Behaviour {
public:
    // --- set on the template
    Engine::Ref<Engine::Image> m_gameItemIcon;
    Engine::Ref<Engine::Text> _replayText;
    Engine::Ref<Engine::Button> m_seeDetails;
    // The challenge layout.
    Engine::Ref<Engine::GameObject> m_challengeConfig;
    Engine::Ref<Engine::Text> _challengeDescriptionText;
    Engine::Ref<Engine::Text> _challengeOpponent;
    Engine::Ref<Engine::Text> _challengeFeeTitle;
    Engine::Ref<Engine::Text> _challengeFee;
    Engine::Ref<Engine::Text> _challengeTimeText;
    Engine::Ref<Engine::Text> _challengeEntryText;
    Engine::Ref<Engine::Text> _challengeEntryFeeText;
    Engine::Ref<Engine::Image> m_challengeImage;
    Engine::Ref<Engine::Button> m_challengeAcceptButton;
    Engine::Ref<Engine::Button> m_challengeRejectButton;
    // The tournament layout.
    Engine::Ref<Engine::GameObject> m_otherConfig;
    Engine::Ref<Engine::Text> _otherDescriptionText;
    Engine::Ref<Engine::Text> _otherStatusText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _entryText;
    Engine::Ref<Engine::Text> _entryFee;
    Engine::Ref<Engine::Button> m_otherReplayButton;
    // The in-progress layout.
    Engine::Ref<Engine::GameObject> m_inProgressConfig;
    Engine::Ref<Engine::Text> _waitingText;
    Engine::Ref<Engine::Text> _inProgressScore;
    Engine::Ref<Engine::Text> _inProgressMatchName;
    Engine::Ref<Engine::Image> m_inProgressIcon;
    Engine::Ref<Engine::Mask> m_inProgressIconMask;

    void Setup(GameItem::Record record);

    // The buttons.
    void AcceptChallenge();
    void RejectChallenge();
    void Replay();
    void SeeMoreDetails();
    // The steps of those actions.
    void ChallengeAccepted();
    void StartCalls();
    void TournamentRegistered(const TournamentEndData& turn);
    void TournamentTurnBegin();
    void LaunchGame();
    void OnError(const FullLocalizedError& error);
    void OnGetResults(const MatchEndData* data);

    void OnDisable() override;
    void OnDestroy() override;

    // The suffix key of a rank text: "1", "2", "3" have their own, anything else the generic one.
    static const char* OrdinalSuffixKey(const std::string& rankText);
    // The decimal digits of a text, in order.
    static std::string DigitsOf(const std::string& text);

private:
    void ChallengeLayout(const MatchEndData& match);
    void RunningMatchLayout(const MatchEndData& match);
    void TournamentLayout(const TournamentEndData& tournament);
    MatchEndData* Match() const;
    TournamentEndData* Tournament() const;
    void StopListeningTournament();
    void StopListeningResults();

    GameItem::Record _gameEndData;
    Engine::Ref<LayoutGames> _gamesLayout;
    Engine::Ref<ZUVManager> _zuvManager;
    std::unique_ptr<ImageLoader> _avatarLoader;
    bool m_listeningTournament = false;
    bool m_listeningResults = false;
};

}  // namespace VEDErire

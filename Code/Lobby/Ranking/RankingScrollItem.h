#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/LeagueRecords.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Template;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LocalizationManager;
class ZUVManager;

// A special (non-money) reward shown on a row: its picture and frame.
struct RowRewardPicture {
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Image> prizeImage;
    Engine::Ref<Engine::Image> border;

    void SetActive(bool active) const;
};

// The one row of every lobby ranking: league rankings and their pinned player row, tournament
// standings and the player's pinned row, and the players of a multiplayer match.
class RankingScrollItem : public ScrollableItem {
public:
    // Size in percent of the cup sprite in the score text.
    static constexpr int SIZE_CUPS = 83;
    static constexpr float AVATAR_FADE_SECONDS = 0.5f;
    static constexpr float OWN_ROW_FADE_SECONDS = 1.0f;

    // Looks.
    std::shared_ptr<CellColorSetup> _setupColors;
    std::shared_ptr<LeagueBandSetup> _leagueSetUp;
    Engine::Color RealColorAmount = Engine::Color::White();
    Engine::Color FakeColorAmount = Engine::Color::White();

    // Images and their sprites.
    Engine::Ref<Engine::Image> m_background;
    Engine::Sprite firstBackGround, secondBackGround, thirdBackGround, defaultBackGround;
    Engine::Ref<Engine::Image> m_rankIcon;
    Engine::Ref<Engine::Image> m_outline;
    Engine::Ref<Engine::Image> _ring;
    Engine::Sprite _firstRing, _secondRing, _thirdRing;
    Engine::Ref<Engine::Image> _medal;
    Engine::Sprite _firstMedal, _secondMedal, _thirdMedal;
    Engine::Ref<Engine::Image> m_playerAvatar;
    Engine::Ref<Engine::Image> _countryFlag;
    Engine::Ref<Engine::Image> _gameIcon;
    Engine::Ref<Engine::Image> _leftBackground, _rightBackground;

    // Texts.
    Engine::Ref<Engine::Text> m_rankingPos;
    Engine::Ref<Engine::Text> m_rankingResultsViewPos;
    Engine::Ref<Engine::Text> _prizeSingle;
    Engine::Ref<Engine::GameObject> _prizeMultiple;
    Engine::Ref<Engine::Text> _prizeMultipleMoney;
    Engine::Ref<Engine::Text> _prizeMultipleGG;
    Engine::Ref<Engine::Text> m_playerNickname;
    Engine::Ref<Engine::Text> m_crowns;
    Engine::Ref<Engine::Text> m_awarded;
    Engine::Ref<Engine::GameObject> _waitingObject;
    Engine::Ref<Engine::Text> _waitingText;
    Engine::Ref<Engine::GameObject> _rankingObject;

    // Others.
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> yourselfBackGround;
    // Fades the player's pinned row in.
    Engine::Ref<Engine::CanvasGroup> _fadeEffect;
    RowRewardPicture _specialRewardItem;

    // Flags.
    bool _showCups = true;
    bool _setKMBvalue = true;
    bool _setMedals = true;
    bool _setBandsColor = true;
    bool _setDefaultPlayer = false;
    bool _setGreenPlayer = false;
    bool _isPlayingNow = false;
    bool _isRivalChallenge = false;
    bool _isNewPrize = false;
    bool _isMultiplePrize = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A RankingItem or a TournamentResultItem; anything else is ignored.
    void UpdateData(const std::any& data) override;
    // A league row, or the league tab's pinned row of the player.
    void Populate(const RankingItem& item);
    // A tournament standings row.
    void Populate(const TournamentResultItem& item);
    // A row of a multiplayer match; no player gives the waiting row.
    void Populate(const Player* player, int rank, const MatchEndData& match);
    // The player's own pinned row under a tournament's standings.
    void ShowPlayerRakingEvents(const TournamentResultItem* item);
    // The row's tap: the player's profile, once the onboarding is over.
    void ShowUserProfile();
    // Shows the sprite as the avatar, fading it in.
    void SetSprite(const Engine::Sprite& sprite);

    Engine::Button* GetButton() const { return button.Get(); }
    const RankingItem& itemData() const { return _itemData; }

    // A tournament score ("12.5") as a number; an unreadable one reads 0, with a log line.
    static double ReadScore(const std::string& score);
    // The prize amount as a row writes it: plain with automatic decimals while shorter than 10
    // characters, else in K/M/B form.
    static std::string AmountText(float amount);

    // A row of labelled placeholder shapes with every part wired, for lists without art.
    static Engine::Template PlaceholderTemplate();

private:
    void SetMedals(int rank);
    void SetRings(int rank);
    void SetBandsColors(int rank);
    void SetLeagueStyle(const RankingItem& item, float amount);
    void SetStylePrizeForTournament(const TournamentResultItem& item);
    void ShowSpecialReward(const std::string& rewardUrl);
    void SetNickname(Engine::Color color, const std::string& stroke) const;
    std::string Localized(const std::string& key, bool upper) const;
    std::string PlatformCurrency() const;
    bool PracticeLeagueShown() const;
    Engine::Routine FadeAvatar(Engine::Sprite sprite);
    Engine::Routine FadeRowIn(float seconds);

    Engine::Ref<ZUVManager> _zuvManager;
    DataManager* _dataManager = nullptr;
    LocalizationManager* _localizationManager = nullptr;
    RankingItem _itemData;
    std::optional<ImageLoader> _avatarLoader;
    std::optional<ImageLoader> _rewardLoader;
    std::optional<ImageLoader> _gameIconLoader;
    bool _isGreenRow = false;
    Engine::Event<>::Id _tapId = 0;
};

}  // namespace VEDErire

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/LeagueRecords.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

struct GamesConfig;
class LocalizationManager;

// The two leagues of the choice panel.
enum class LeagueButtonType { Free = 0, Money = 1 };

// One league of the choice panel: its total prize, the season's clock and its lock.
class LeagueButton : public Engine::Behaviour {
public:
    using ClickAction = std::function<void(LeagueButtonType)>;

    LeagueButtonType _buttonType = LeagueButtonType::Free;
    Engine::Sprite _greenBackground, _greenPadlock, _blueBackground, _bluePadlock;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _backgroundImage, _unlock, _prizeImage;
    Engine::Ref<Engine::Text> _unlockMessageTxt, _chronoTxt, _endTxt, _prizeTxt, _extraPrizeFreeText;
    // The league's name, from the text table.
    Engine::Ref<Engine::Text> _nameTxt;
    Engine::Ref<Engine::GameObject> _animation;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetTexts();
    void SetPrize(const std::string& defaultPrize, const std::string& extraPrize);
    void SetData(bool locked, ClickAction action, const std::string& message);
    Chrono* ChronoLeague() const;
    void OnClick();

private:
    void Listen(bool on);
    ClickAction _onClickButton;
    Engine::Event<>::Id m_clickId = 0;
    bool m_subscribed = false;
};

// One news card of the season: its picture, and a tap that opens its children or its link.
class StreamingButton : public Engine::Behaviour {
public:
    using ClickAction = std::function<void(const std::vector<InfoCardChild>&, const std::string&)>;

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::CanvasGroup> _backgroundGroup;
    Engine::Ref<Engine::Text> _chronoTxt;
    Engine::Ref<Engine::Button> _button;

    void OnEnable() override;
    void OnDisable() override;

    void SetData(const InfoCard& card, ClickAction callback);
    Chrono* ChronoLeague() const;
    void OnClick();
    const InfoCard& Card() const { return _infoCard; }

private:
    InfoCard _infoCard;
    ClickAction _onClickButton;
    ImageLoader m_loader;
    Engine::Event<>::Id m_clickId = 0;
};

// The choice panel: the practice and the money league, and the season's news cards.
class ChooseLeague : public Engine::Behaviour {
public:
    Engine::Ref<LeagueButton> _realLeague, _freeLeague;
    Engine::Ref<Engine::Transform> _leaguesContent;
    Engine::Template _linkButtonItem;

    void Start() override;

    void SetData(const LeaguesData& data, LeagueButton::ClickAction onClickLeague,
                 StreamingButton::ClickAction onClickNewsButton, StreamingButton::ClickAction onGoUrl,
                 const LeagueButtonData& realData, const LeagueButtonData& practiceData);

    LeagueButton* GetRealLeagueButton() const { return _realLeague.Get(); }
    LeagueButton* GetFakeLeagueButton() const { return _freeLeague.Get(); }
    Chrono* GetChronoMoneyLeague() const;
    Chrono* GetChronoFreeLeague() const;
    std::vector<StreamingButton*> LinkButtonItems() const;

    // The practice league's two prize texts: (default, extra).
    static std::pair<std::string, std::string> PracticePrizeTexts(const std::vector<AmountType>& prizes);

private:
    std::vector<Engine::Ref<StreamingButton>> _linkButtonItems;
};

// One game's league in a season that runs one league per game.
class GameLeagueButton : public Engine::Behaviour {
public:
    using ClickAction = std::function<void(const std::string&)>;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Text> _prizeText, _multipleRealPrizeText, _multipleFakePrizeText, _endLeagueText,
        _endLeagueChronoText, _durationTitleText, _durationText;
    Engine::Ref<Engine::GameObject> _multiplePrizes, _borderForSelected;
    Engine::Ref<Chrono> _endLeagueChrono;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(const GameLeagueButtonData& data, const Engine::Sprite& picture, ClickAction action,
                 Chrono::TimeSpan timeLeft);
    void SetSelected();
    int64_t CountDown() const { return _countdown; }
    Chrono* GetEndLeagueChrono() const { return _endLeagueChrono.Get(); }
    const std::string& GameId() const { return _gameId; }
    bool IsSelected() const;
    void OnClick();
    // The multi-game edition's install link for the build's game.
    void DowloadGeneralApp();

private:
    int64_t _countdown = 0;
    std::string _gameId;
    ClickAction _onClickButton;
    LocalizationManager* _localization = nullptr;
    Engine::Event<>::Id m_clickId = 0;
};

// The game-choice panel of a one-league-per-game season.
class ChooseGameLeague : public Engine::Behaviour {
public:
    Engine::Template _buttonTemplate;
    Engine::Ref<Engine::Transform> _scrollContainer;
    std::shared_ptr<GamesConfig> _gamesConfig;
    Engine::Ref<Engine::Button> _backButton;

    void OnEnable() override;
    void OnDisable() override;

    void Show(const std::vector<GameLeagueButtonData>& data, GameLeagueButton::ClickAction action,
              Engine::GameObject* chooseLeaguePanel, Chrono::TimeSpan timeLeft);
    // One entry per game league of the last Show; empty where the game is not in the configuration.
    std::vector<GameLeagueButton*> Buttons() const;
    // The entry of that game first, the others in their order.
    static std::vector<GameLeagueButtonData> OrderArrayByGameId(std::vector<GameLeagueButtonData> data,
                                                                const std::string& gameId);
    void GoBack();

private:
    std::vector<Engine::Ref<GameLeagueButton>> _buttons;
    Engine::Ref<Engine::GameObject> _chooseLeaguePanel;
    Engine::Event<>::Id m_backId = 0;
};

// Opens a server-given address only over https; anything else opens nothing, with a log line.
bool OpenSecureLeagueLink(const std::string& url);
// An https address with a host.
bool IsSecureLeagueLink(const std::string& url);

// The install links of the league area, read from the settings.
struct LeagueInstallLinks {
    struct Entry {
        std::string gameId;
        std::string url;
        ZUV_RECORD(Entry, gameId, url)
    };
    // The carousel's link when the server gives none.
    std::string fallbackInstallLink;
    // The multi-game edition, by the build's game, and for any other game.
    std::vector<Entry> generalApp;
    std::string generalAppDefault;

    std::string GeneralAppLink(const std::string& gameId) const;
    static const LeagueInstallLinks& Shared();

    ZUV_RECORD(LeagueInstallLinks, fallbackInstallLink, generalApp, generalAppDefault)
};

// Labelled placeholder shapes until the art exists.
namespace LeagueTemplates {
Engine::Template NewsButton();
Engine::Template GameLeagueButtonTemplate();
ChooseLeague* BuildChooseLeague(Engine::Transform* parent);
ChooseGameLeague* BuildChooseGameLeague(Engine::Transform* parent);
}  // namespace LeagueTemplates

}  // namespace VEDErire

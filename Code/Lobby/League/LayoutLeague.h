/*
 * Declares the view that takes the player from a choice of league, through an optional choice of
 * game, to a ranking. The Click methods are the handlers for its panels and buttons; they receive
 * a button type, a game id, a tab or a card's children and url. Loaded leagues sit in an optional
 * and the ranking in a plain record, and both belong to the view, as do the flags that say which
 * league is on show. Steps that spread over several frames are declared as routines, and the
 * handle of one of them is kept as a member.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/LeagueRecords.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Lobby/League/LeagueChoicePanels.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Widgets/LeagueMoneyType.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

// Declarations are enough here because these types are held through Ref or passed as pointers.
// Code that calls into one of them has to include its full header.
class BlockedLeague;
class CarouselScroller;
class InfiniteScroller;
class NewsPanel;
class PaginatorController;
class PullToAction;
class RankingScrollItem;
class TabsMenu;

// The league tab ("Layout league"): the season's choice of league, then the chosen league's
// ranking with its prizes, divisions, the player's own row and the time left.
class LayoutLeague : public View {
public:
    static constexpr float PRACTICE_TOP_ANCHOR = 0.7550395f;
    static constexpr float REAL_TOP_ANCHOR = 0.6738557f;
    static constexpr float INFO_POPUP_DELAY = 4;

    // Which league the rows show: money or practice.
    static inline RankingData::Type m_scrollType = RankingData::Type::REAL;

    // --- set in the layout
    Engine::Ref<Engine::GameObject> _rankingPanel, m_messagePanel, m_topPanelDefault, m_topPanelPractice;
    Engine::Ref<Engine::Text> m_messagePanelTitle, m_messagePanelMessage, m_messagePanelTryAgainText;
    Engine::Ref<Engine::Button> m_messagePanelTryAgain;
    Engine::Ref<Engine::GameObject> m_messagePanelTryAgainMargin;
    Engine::Ref<ChooseLeague> _chooseLeaguePanel;
    Engine::Ref<ChooseGameLeague> _chooseGameLeaguePanel;
    Engine::Ref<NewsPanel> _newsPanel;
    Engine::Ref<BlockedLeague> _blockedLeaguePanel;
    Engine::Ref<Engine::Text> m_seasonEndsLabel, _leagueNoAvailableText, m_guaranteedPrize,
        m_realPracticePrize, m_fakePracticePrize, _durationTitleText, _durationText, _rankingTitle,
        _chooseGameTitle;
    Engine::Ref<Chrono> m_remainingTime_chrono;
    Engine::Ref<InfiniteScroller> m_rankingScroll;
    Engine::Ref<Engine::RectTransform> _scrollRectTransform;
    Engine::Ref<PaginatorController> paginationController;
    Engine::Ref<PullToAction> m_pullToAction;
    Engine::Ref<CarouselScroller> _carouselScroller;
    Engine::Ref<Engine::GameObject> _carouselContainer;
    Engine::Template _gameButton;
    Engine::Ref<RankingScrollItem> _playerItem;
    Engine::Color GreenGradient{0.3f, 0.9f, 0.4f, 1}, BlueGradient{0.4f, 0.7f, 1, 1};
    Engine::Ref<Engine::GameObject> sumSymbol;
    Engine::Ref<Engine::Button> _backButton, _infoLeagueButton;
    Engine::Ref<TabsMenu> _tabsMoneyMenu;
    Engine::Ref<Engine::Image> _onlyGameLeagueIcon;
    Engine::Ref<Engine::GameObject> _onlyGameLeagueIconContainer;
    // The first-visit explanations of the leagues, run once the choice of league shows; unset, none runs.
    std::function<void()> _leagueTutorial;

    // View
    void Init() override;
    // Picks the Populate() without arguments, not the View override that takes a list. The two are
    // separate overloads, so a change to one does not reach the other.
    void FastInit() override { Populate(); }
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Localize() override;
    void ClearListeners() override;
    void Hidden(const std::string& type) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Also called from outside: LeagueAccess::GoLeague() runs it right after marking the league
    // access as seen.
    void ReloadView();
    void SwapCurrency(bool real, bool hasCustomGameId, std::function<void()> rankingLoadingCallback);
    void ShowPopupLeagueInfo(std::function<void()> closeAction);
    // Null when the layout has not set the reference, so callers have to test the result; the same
    // goes for GetRankingScroll().
    RankingScrollItem* PlayerItem() const { return _playerItem.Get(); }
    InfiniteScroller* GetRankingScroll() const { return m_rankingScroll.Get(); }
    void MakeAnimationIn();
    void QuitAnimation();

    void ClickLeagueButton(LeagueButtonType type);
    // Has the shape that StreamingButton::OnClick() calls: the card's children and its url.
    // ClickGoUrl() shares it, so either can serve as a card's handler, and ChooseLeague::SetData()
    // chooses between its two handlers by the card's type.
    void ClickNewsButton(const std::vector<InfoCardChild>& children, const std::string& url);
    void ClickGoUrl(const std::vector<InfoCardChild>& children, const std::string& url);
    void ClickGoBackNewsButton();
    void ClickGameLeagueButton(const std::string& gameId);
    // The tab is passed on unchanged, so a tab press and a direct ShowCurrentLeague() call follow
    // the same path.
    void ClickMoneyTabs(LeagueMoneyType tab) { ShowCurrentLeague(tab); }
    void ClickTryAgain();
    void ClickBackLeagueButton();
    void ClickInfoLeagueButton(bool fade);

    // The steps of a load, public for the tutorials and the tests.
    void DataLeaguesLoaded(const LeaguesData* data);
    void CheckServerResponse(const std::optional<FullLocalizedError>& error);
    void BlockedCall();
    void ShowRankingLeagueCompleted();
    void Populate();
    void ShowRanking(const RankingData& ranking);
    void ShowCurrentLeague(LeagueMoneyType tab);
    void SetPrizes(const RankingData& ranking, int divisionIndex);

    // Gold and Bronze are their own division; Diamond and any other value are division 1.
    static int DivisionIndex(int league);
    // The league explanation opens once: not shown before, and a depositor or enough matches.
    static bool QualifiesForLeagueInfo(bool alreadyShown, bool depositDone, int matchesPlayed,
                                       int minMatches);
    // The install link behind a carousel button: the own game's entry for that game, its "Default"
    // entry, else the settings' fallback (with an error line).
    static std::string GetAttributionLinkUrl(const std::string& ownGameId, const std::string& gameId);

    bool IsReal() const { return _isReal; }
    bool IsChooseLeagueActive() const { return _isChooseLeagueActive; }
    bool IsReloading() const { return _isReloading; }
    bool IsInitialized() const { return _initialized; }
    // Null while no leagues are held. The pointer leads into the view's own optional, so it stops
    // being valid when that optional is reset or the view is destroyed; read it again instead of
    // keeping it.
    const LeaguesData* CurrentLeaguesData() const {
        return _currentLeaguesData ? &*_currentLeaguesData : nullptr;
    }
    LeagueMoneyType RealLeagueOfPlayer() const { return _realLeagueOfPlayer; }
    const std::string& CurrentGameId() const { return _currentGameId; }
    // A reference to the live map, not a snapshot: later changes show through it, and it must not
    // outlive the view. CurrentGameId() works the same way.
    const std::map<int, std::string>& CarouselUrls() const { return _urlsCarousel; }

    // Labelled placeholder shapes until the art exists.
    static Engine::Template PlaceholderTemplate();

private:
    void Subscribe(bool on);
    void UnsubscribeAll();
    void OnGoLayout(int page);
    void OnUserLogged();
    void LoadData(int page);
    void InitChooseLeaguePanel(const LeaguesData& data, bool realLocked, bool practiceLocked);
    void InitializeRankingCountdowns();
    void CountdownClock(Chrono* clock, Chrono::TimeSpan remaining);
    void ShowGamesLeaguePanel();
    void ShowChooseLeaguePanel();
    // retry has three states: true, false and not given. Test has_value() before reading it,
    // because a plain truth test on the optional tells whether it was given, not what it holds.
    void ShowMessage(const std::string& title, const std::string& message, std::optional<bool> retry);
    void HideContent();
    void SetPlayerFormat(RankingData& ranking);
    void PagePlayers(const RankingData::Division* division);
    void BuildCarousel();
    void CheckImagesLoaded();
    void WriteAmount(Engine::Text* label, const AmountType& amount, bool real) const;
    void LoadRanking(bool real, bool isOnlyGameLeague, bool withBlocked, const std::string& customGameId);
    // Const, yet it hands back a reference that can be written through, so a caller holding a
    // const view can still change the ranking it gets.
    RankingData& StoredRanking() const;
    Chrono::TimeSpan RemainingOfCurrentLeague() const;
    Engine::Routine SwapRoutine(bool hasCustomGameId);
    // The trigger is taken by value because a coroutine outlives the call that starts it: a
    // reference to a caller's temporary string would dangle after the first suspension.
    // LeagueInfoLater() takes its callback by value for the same reason.
    Engine::Routine RowsSequence(std::string trigger, float pause);
    Engine::Routine FadePlayerRow(bool in);
    Engine::Routine WaitToCheckLeagueInfoPopup();
    Engine::Routine LeagueInfoLater(std::function<void()> closeAction);
    Engine::Routine ShowTopBarLater();

    // Belongs to this one view, whereas m_scrollType is static and shared by the whole program.
    // Changing one does not change the other.
    bool _isReal = true;
    bool _initialized = false;
    bool _isChooseLeagueActive = true;
    bool _isReloading = false;
    bool _subscribed = false;
    bool _rowsAnimating = false;
    // Empty stands for "no leagues held", which CurrentLeaguesData() turns into a null pointer.
    // _currentRankingData has no such state: it exists from the start with its default values.
    std::optional<LeaguesData> _currentLeaguesData;
    RankingData _currentRankingData;
    LeagueMoneyType _realLeagueOfPlayer = LeagueMoneyType::Bronze;
    LeagueButtonType _typeButton = LeagueButtonType::Free;
    std::string _currentGameId;
    std::optional<GameConfig> _gameSelected;
    std::string _daysDurationLeague;
    int _counterGameButtonLoaded = 0;
    std::vector<Engine::Ref<Engine::RectTransform>> _carouselItems;
    std::map<int, std::string> _urlsCarousel;
    bool _carouselBuilt = false;
    Engine::RoutineHandle _waitToCheckLeagueInfoPopup;
    // An empty std::function throws when called, so it has to be tested before use.
    std::function<void()> _rankingLoadingCallback;
    ImageLoader _iconLoader;
    // The number itself carries no meaning. A std::weak_ptr taken from this pointer expires with
    // the view, as long as nobody keeps a shared copy, so a late callback can use one to learn
    // that the view is gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire

/*
 * Runs a popup made of three panels, start, ranking and info, of which one is meant to show at a
 * time. Populate either asks for the cup's data, which leads to the ranking or to the countdown,
 * or shows the won panel straight away. A closed panel calls back into the popup, which slides it
 * out and picks the next step: info returns to the ranking, the ranking ends the popup, and the
 * won panel may lead through the flying cups to the ranking. Init has to come first, since it
 * finds the slide animations. Steps that wait for a slide or an answer hold an Engine::Ref and
 * check it before use.
 */
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/BattleCups/BattleCupsPanels.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {
namespace {

using AppAccess::AppDispatcher;
using AppAccess::Data;

// The first notice goes out with the rank and the time left when the ranking closes; the other
// three carry no data.
constexpr const char* UPDATE_BATTLE_CUP_BUTTON = "updateBattleCupButton";
constexpr const char* COMPLETE_CUP_ANIMATION = "completeCupAnimation";
constexpr const char* COMPLETE_ALL_CUPS_ANIMATION = "completeAllCupsAnimation";
constexpr const char* SHOW_GAME_HEADER_BUTTONS_ANIMATION = "showGameHeaderButtonsAnimation";

// Null for an unset reference. HidePanel and ShowPanel both accept a null panel, so the result can
// be handed on unchecked.
template <class C>
Engine::GameObject* ObjectOf(const Engine::Ref<C>& component) {
    C* c = component.Get();
    return c ? c->gameObject() : nullptr;
}

template <class C>
void Activate(const Engine::Ref<C>& component, bool active) {
    if (Engine::GameObject* go = ObjectOf(component)) go->SetActive(active);
}

// Slides the panel out, then puts it away and runs the next step; without its animation at once.
void HidePanel(ShowPopUpAnimation* animation, Engine::GameObject* panel, std::function<void()> then) {
    // A panel that is missing or already off has no slide to wait for, yet the next step still
    // runs; otherwise the chain of panels would stop here.
    if (!animation || !panel || !panel->activeInHierarchy()) {
        if (panel) panel->SetActive(false);
        if (then) then();
        return;
    }
    // The slide ends later, when the panel may be gone, so the callback keeps a Ref instead of the
    // raw pointer.
    Engine::Ref<Engine::GameObject> held = panel;
    // Set before Hide, so that even a slide ending at once finds it. The panel goes off before the
    // next step runs, which may switch on another one.
    animation->SetCallbackOnClose([held, then = std::move(then)] {
        if (Engine::GameObject* go = held.Get()) go->SetActive(false);
        if (then) then();
    });
    animation->Hide();
}

// Shows the panel and slides it in; without its animation the entrance's end comes at once.
void ShowPanel(ShowPopUpAnimation* animation, Engine::GameObject* panel, const std::function<void()>& shown) {
    // Unlike in HidePanel, a missing panel ends the matter: "shown" is not called.
    if (!panel) return;
    panel->SetActive(true);
    // With an animation "shown" is dropped, not passed on; it only stands in for an entrance that
    // cannot play.
    if (animation) {
        animation->Show();
        return;
    }
    if (shown) shown();
}

// The type must match exactly, as any_cast converts nothing: a long where an int is asked for
// gives nullopt, just like a list that is too short. The caller then picks the default.
template <class T>
std::optional<T> Arg(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    if (const auto* value = std::any_cast<T>(&args[index])) return *value;
    return std::nullopt;
}

}  // namespace

LocalizationManager* BattleCupsPopup::Localization() const {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetLocalizationManager() : nullptr;
}

// The base set-up runs at every showing; the rest once for the popup object.
void BattleCupsPopup::Init() {
    PopUp::Init();
    if (_initialized) return;
    _initialized = true;
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (LayoutManager* layout = ui ? ui->layoutManager() : nullptr) _coinsBar = layout->GetCoinsBar();
    // Each slide animation sits on its panel's own object and is looked up once. A panel without
    // one is switched on and off directly by ShowPanel and HidePanel.
    if (BattleCupsRanking* ranking = _battleCupsRanking.Get())
        _rankingAnimation = ranking->GetComponent<ShowPopUpAnimation>();
    if (BattleCupsInfo* info = _battleCupsInfo.Get())
        _infoAnimation = info->GetComponent<ShowPopUpAnimation>();
    if (BattleCupsStart* start = _battleCupsStart.Get())
        _startAnimation = start->GetComponent<ShowPopUpAnimation>();
    // Only the first Init gets here. At later showings the panels are as the last display left
    // them, so the show methods must switch off the others themselves.
    Activate(_battleCupsRanking, false);
    Activate(_battleCupsInfo, false);
    Activate(_battleCupsStart, false);
}

// For example, {true} loads the cup without force, {false, 3} shows the won panel with 3 cups, and
// an empty list shows it with 0.
void BattleCupsPopup::Populate(const std::vector<std::any>& args) {
    _cupsWon = 0;
    Init();
    const bool load = Arg<bool>(args, 0).value_or(false);
    _cupsWon = Arg<int>(args, 1).value_or(0);
    if (std::optional<bool> fly = Arg<bool>(args, 2)) _showCupsAnimation = *fly;
    const bool showRankingAfter = Arg<bool>(args, 3).value_or(false);
    const bool forceShowPopup = Arg<bool>(args, 4).value_or(false);
    if (load) {
        DataManager* data = Data();
        if (!data) return;
        Engine::Ref<BattleCupsPopup> self = this;
        // The force argument goes into this request only. The popup's own _forceShowInactivePopup
        // is a separate switch, read when the answer arrives.
        data->GetBattleCups(
            [self](const std::optional<BattleCupsData>& answer) {
                if (BattleCupsPopup* popup = self.Get()) popup->OnBattleCupsDataReceived(answer);
            },
            true, forceShowPopup, false);
        return;
    }
    BattleCupsStart* start = _battleCupsStart.Get();
    if (!start) return;
    // The same _cupsWon later sets how many cups fly when this panel closes.
    start->SetActiveData(_cupsWon, showRankingAfter);
    start->Initialize(Localization(), [this] { OnCloseStartPopup(); });
    ShowStart(true);
}

// Besides the back key, this is the last step after the start panel or the ranking has slid out.
void BattleCupsPopup::GoBack() {
    PopUp::GoBack();
    if (PopsManager* pops = popupsManager) pops->ForceClose(false);
}

void BattleCupsPopup::OnBattleCupsDataReceived(const std::optional<BattleCupsData>& data) {
    if (!data) {
        Log::ShowColor("Battle Cups data is null", Log::Orange);
        return;
    }
    // The switch works once: with a cup running and the switch set, this answer shows the
    // countdown, and the next one shows the ranking again.
    if (!data->hasBattleCupActive || _forceShowInactivePopup) {
        _forceShowInactivePopup = false;
        BattleCupsStart* start = _battleCupsStart.Get();
        if (!start) return;
        start->SetInactiveData(BattleCupsTexts::Span(data->timeLeft));
        Activate(_battleCupsRanking, false);
        Activate(_battleCupsStart, true);
        start->Initialize(Localization(), [this] { OnCloseStartPopup(); });
        ShowStart(false);
        return;
    }
    ShowRankingOf(*data);
}

void BattleCupsPopup::ShowBattleCupsFinishedResults(const std::optional<BattleCupsData>& data) {
    if (!data) return;
    // The data is already at hand here and Populate may not have run, so the animations have to be
    // looked up first.
    Init();
    ShowRankingOf(*data);
}

void BattleCupsPopup::ShowRankingOf(const BattleCupsData& data) {
    // A display closed by the back key left its panel on: the ranking shows alone.
    Activate(_battleCupsStart, false);
    Activate(_battleCupsInfo, false);
    // Worked out once, so the ranking and the info panel get the same time left. Info is filled
    // now as well, and OnClickInfo then only has to slide it in.
    const Chrono::TimeSpan diff = BattleCupsTexts::Span(data.timeLeft);
    if (BattleCupsInfo* info = _battleCupsInfo.Get())
        info->Initialize(Localization(), diff, [this] { OnCloseInfoPopup(); });
    if (BattleCupsRanking* ranking = _battleCupsRanking.Get())
        ranking->Initialize(
            data, Localization(), diff, [this] { OnClickInfo(); }, [this] { OnCloseRankingPopup(); });
    ShowRanking();
}

void BattleCupsPopup::ShowStart(bool isActive) {
    BattleCupsStart* start = _battleCupsStart.Get();
    if (!start) return;
    start->SetIsBattleCupActive(isActive);
    Activate(_battleCupsRanking, false);
    Engine::Ref<BattleCupsStart> held = start;
    ShowPanel(_startAnimation.Get(), start->gameObject(), [held] {
        if (BattleCupsStart* s = held.Get()) s->OnCompleteShowAnimation();
    });
}

void BattleCupsPopup::ShowRanking() {
    BattleCupsRanking* ranking = _battleCupsRanking.Get();
    if (!ranking) return;
    if (ZUVManager* app = ZUVManager::Instance()) {
        // Coming back from info starts a new fill. One still waiting is stopped first, so that two
        // never wait for the same list.
        if (m_fill) app->StopRoutine(m_fill);
        m_fill = app->StartRoutine(FillRankingLater(ranking));
    }
    Engine::Ref<BattleCupsRanking> held = ranking;
    ShowPanel(_rankingAnimation.Get(), ranking->gameObject(), [held] {
        if (BattleCupsRanking* r = held.Get()) r->OnCompleteShowAnimation();
    });
}

// The Ref is taken by value: the coroutine keeps its own copy over the wait, while a reference to
// the caller's temporary would dangle.
Engine::Routine BattleCupsPopup::FillRankingLater(Engine::Ref<BattleCupsRanking> ranking) {
    co_await Engine::WaitSeconds(RANKING_FILL_SECONDS);
    if (BattleCupsRanking* r = ranking.Get()) r->InitScroll();
}

void BattleCupsPopup::ShowInfo() {
    ShowPanel(_infoAnimation.Get(), ObjectOf(_battleCupsInfo), {});
}

// ---------------------------------------------------------------- the start panel's end

void BattleCupsPopup::OnCloseStartPopup() {
    BattleCupsStart* start = _battleCupsStart.Get();
    if (!start) return;
    // Both answers are read before HidePanel, which without a slide runs GoBack before it returns.
    const bool inactive = !start->IsBattleCupsActive();
    const bool rankingAfter = start->ShowRankingAfter();
    Engine::Ref<BattleCupsPopup> self = this;
    HidePanel(_startAnimation.Get(), start->gameObject(), [self] {
        if (BattleCupsPopup* popup = self.Get()) popup->GoBack();
    });
    if (inactive) {
        if (Dispatcher* dispatcher = AppDispatcher()) dispatcher->Invoke(SHOW_GAME_HEADER_BUTTONS_ANIMATION);
        return;
    }
    DataManager* data = Data();
    // The cups fly only with a game selected. After a flight EndAnimationCups opens the ranking,
    // hence the return; without one the ranking, if asked for, follows right away.
    if (_showCupsAnimation && data && data->IsGameSelected()) {
        DoCupsAnimation();
        return;
    }
    if (rankingAfter) ShowRankingAfterStart();
}

void BattleCupsPopup::DoCupsAnimation() {
    // A copy, so the start, end and count set below leave the configured _cupsAnimation as it was.
    auto flight = std::make_shared<MultipleAnimation>(_cupsAnimation);
    if (Engine::RectTransform* spawn = _spawnCupsPoint.Get()) flight->InitialPosition = spawn->position();
    if (Engine::RectTransform* target = _targetCupsPoint.Get()) flight->FinalPosition = target->position();
    // 3 cups won send 3 flying, 25 send only 10.
    flight->NumberItems = std::min(_cupsWon, MAX_FLYING_CUPS);
    m_flyingCups = flight->NumberItems;
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    LayoutAnimator* animator = layout ? layout->GetAnimator() : nullptr;
    Engine::Ref<BattleCupsPopup> self = this;
    auto end = [self] {
        if (BattleCupsPopup* popup = self.Get()) popup->EndAnimationCups();
    };
    // Without an animator the end is run directly, so the closing notice still goes out and the
    // ranking can still follow.
    if (!animator) {
        end();
        return;
    }
    animator->MakeAnimation(
        std::move(flight),
        [] {
            if (Dispatcher* dispatcher = AppDispatcher()) dispatcher->Invoke(COMPLETE_CUP_ANIMATION);
        },
        end);
}

void BattleCupsPopup::EndAnimationCups() {
    // The flight and the panel's slide-out run side by side, so the panel may still be on here.
    Activate(_battleCupsStart, false);
    if (Dispatcher* dispatcher = AppDispatcher()) dispatcher->Invoke(COMPLETE_ALL_CUPS_ANIMATION);
    if (BattleCupsStart* start = _battleCupsStart.Get(); start && start->ShowRankingAfter())
        ShowRankingAfterStart();
}

void BattleCupsPopup::ShowRankingAfterStart() {
    // The start panel goes at once; its slide-out must not close the popup opened again here.
    if (ShowPopUpAnimation* animation = _startAnimation.Get()) animation->SetCallbackOnClose({});
    Activate(_battleCupsStart, false);
    ZUVManager* app = ZUVManager::Instance();
    PopsManager* pops = app ? app->PopsManager() : nullptr;
    if (!pops) return;
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    // The lone true is the load argument: the reopened popup requests the cup and shows its
    // ranking, or the countdown if none is running by then.
    pops->Populate({std::any(true)});
}

// ---------------------------------------------------------------- ranking and info

void BattleCupsPopup::OnClickInfo() {
    Engine::Ref<BattleCupsPopup> self = this;
    // Info comes in only from the callback, once the ranking is off, so the two never overlap.
    HidePanel(_rankingAnimation.Get(), ObjectOf(_battleCupsRanking), [self] {
        if (BattleCupsPopup* popup = self.Get()) popup->ShowInfo();
    });
}

void BattleCupsPopup::OnCloseInfoPopup() {
    // Must precede HidePanel, which calls ShowRanking before returning if there is no slide.
    if (BattleCupsRanking* ranking = _battleCupsRanking.Get()) ranking->SetShowSequenceAnimation(false);
    Engine::Ref<BattleCupsPopup> self = this;
    HidePanel(_infoAnimation.Get(), ObjectOf(_battleCupsInfo), [self] {
        if (BattleCupsPopup* popup = self.Get()) popup->ShowRanking();
    });
}

void BattleCupsPopup::OnCloseRankingPopup() {
    BattleCupsRanking* ranking = _battleCupsRanking.Get();
    // Filled before the panel is hidden, as that may close the popup at once. Without a ranking
    // panel the notice still goes out, with the default values.
    UpdatedUserData updated;
    if (ranking) {
        updated.rank = ranking->CurrentRank();
        updated.timeLeft = ranking->TimeLeft();
    }
    Engine::Ref<BattleCupsPopup> self = this;
    HidePanel(_rankingAnimation.Get(), ObjectOf(_battleCupsRanking), [self] {
        if (BattleCupsPopup* popup = self.Get()) popup->GoBack();
    });
    if (Dispatcher* dispatcher = AppDispatcher()) dispatcher->Invoke(UPDATE_BATTLE_CUP_BUTTON, updated);
    // AskForRating is static and uses nothing of the popup, so it can outlast it.
    if (ZUVManager* app = ZUVManager::Instance()) app->StartRoutine(AskForRating());
}

Engine::Routine BattleCupsPopup::AskForRating() {
    co_await Engine::WaitSeconds(RATING_QUESTION_SECONDS);
    DataManager* data = Data();
    if (!data) co_return;
    // The answer may come much later, so the callback captures nothing and looks up the popup
    // manager afresh.
    data->RequestShowAppRatingFromServer(RATING_PLACEMENT, [](bool show) {
        if (!show) return;
        ZUVManager* app = ZUVManager::Instance();
        if (PopsManager* pops = app ? app->PopsManager() : nullptr)
            pops->OpenPopup(PopupTypes::RATING_APP, true, true);
    });
}

}  // namespace VEDErire

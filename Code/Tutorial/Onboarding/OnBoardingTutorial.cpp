/*
 * Runs the onboarding from sign-up or log-in through two guided matches to the return to the
 * lobby. The state machine holds the steps, NextStep turns the current step's ID into the next
 * action, and ContinueWithTutorial picks the right place from the stored step after a restart.
 * matchStep, 1 or 2, selects which guided match OpenGuidedMatch opens and must be set before it.
 * Balances saved before a match feed the prize animation afterwards. Skipping, finishing and a
 * missing match mode all end in Close.
 */
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"

#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/GameSelectionView.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Onboarding/AskForPushesPermissionStep.h"
#include "Code/Tutorial/Onboarding/ManualLoginStep.h"
#include "Code/Tutorial/Onboarding/PendingLoginStep.h"
#include "Code/Tutorial/Onboarding/Steps/BonusSteps.h"
#include "Code/Tutorial/Onboarding/Steps/MatchResultsSteps.h"
#include "Code/Tutorial/Onboarding/Steps/MatchSteps.h"
#include "Code/Tutorial/Onboarding/Steps/PracticeMoneySteps.h"
#include "Code/Tutorial/Onboarding/TransparentSignUpStepNewAvatar.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

namespace {

constexpr int PLAY_PAGE = 2;

bool IsProduction() {
    ZUVManager* app = ZUVManager::Instance();
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    // Missing settings count as production, so the shortcut in EndTransparentSingUp stays off
    // unless another environment is configured.
    return !settings || settings->Value.Environment == ENVIRONMENT::PRODUCTION;
}

}  // namespace

// ---------------------------------------------------------------- building

FiniteStateMachine::States OnBoardingTutorial::CreateSteps() {
    // NextStep decides the order of play by ID, so this list does not. Its front still matters,
    // because ResumableStep falls back to the first state.
    return {
        std::make_shared<TransparentSignUpStepNewAvatar>(this),
        std::make_shared<ManualLoginStep>(this),
        std::make_shared<MatchStepQuick>(this),
        std::make_shared<MatchResultsStepQuick>(this),
        std::make_shared<ShowGGStep>(this),
        std::make_shared<ShowGGMatchesExplanationStep>(this),
        std::make_shared<MatchStepQuick2>(this),
        std::make_shared<MatchResultsStepQuick2>(this),
        std::make_shared<ShowPersonalOfferStep>(this),
        std::make_shared<ShowBonusExplanationStep>(this),
        std::make_shared<PendingLoginStep>(this),
        std::make_shared<AskForPushesPermissionStep>(this),
    };
}

void OnBoardingTutorial::LoadStateMachine() {
    BuildStateMachine(CreateSteps());
    if (dataManager) dataManager->GetLocalData()->SetWalletTutorialHasBeenSeen(true, true);
    if (Engine::Button* skip = m_skipTutorial.Get()) {
        // The button starts hidden, and its listener is attached just when the configuration
        // allows skipping; a missing configuration counts as not allowed. The removal before it
        // keeps a repeated load from attaching the listener twice.
        skip->gameObject()->SetActive(false);
        const ConfigAppData* config = dataManager ? dataManager->AppConfig() : nullptr;
        skip->onClick.Remove(this, &OnBoardingTutorial::SkipTutorial);
        if (config && config->canSkipPTutorial) skip->onClick.Add(this, &OnBoardingTutorial::SkipTutorial);
    }
}

// ---------------------------------------------------------------- beginning and resuming

void OnBoardingTutorial::BeginOnBoarding() {
    TutorialBase::BeginOnBoarding();
    if (dataManager) dataManager->SetQTShown(false);
    // A player who arrives from the log-in screen starts at the manual log-in, others at the
    // sign-up.
    SetStepID(dataManager && dataManager->ComeFromLogin ? MANUAL_LOGIN : TRANSPARENT_LOGIN_NEW_AVATAR);
}

// Maps a stored step name to one that can be entered. A name the state machine knows comes back
// unchanged; an unknown one, such as a step that is not in CreateSteps, becomes the first state's
// ID. With no states at all the result is an empty string.
std::string OnBoardingTutorial::ResumableStep(const std::string& stored) const {
    if (m_stateMachine && m_stateMachine->GetState(stored)) return stored;
    Engine::Debug::LogWarning("Tutorial: the stored step \"" + stored + "\" is not one of this onboarding; " +
                              "it starts again at its first step");
    return m_statesArray.empty() ? std::string() : m_statesArray.front()->GetID();
}

void OnBoardingTutorial::ContinueWithTutorial() {
    TutorialBase::ContinueWithTutorial();
    HideSkip();
    const std::string stored = dataManager ? dataManager->GetLocalData()->GetTutorialStep() : std::string();
    if (stored == MATCH_MAKING_1) {
        // The stored name is the record used here of which match was due, so matchStep is restored
        // from it before GoToMatchMaking reads it.
        matchStep = 1;
        GoToMatchMaking();
    } else if (stored == MATCH_MAKING_2) {
        matchStep = 2;
        GoToMatchMaking();
    } else if (stored == MATCH_RESULT_1) {
        // The match itself is over at this point, so resuming goes on to what follows the result
        // instead of showing the result step again.
        GoToMainView();
    } else if (stored == MATCH_RESULT_2) {
        GoToMainViewSecondTime();
    } else {
        const std::string step = ResumableStep(stored);
        // A replaced step goes through SetStepID, while one that already equals the stored value
        // just has to be entered.
        if (step != stored)
            SetStepID(step);
        else
            SetState(step);
    }
}

void OnBoardingTutorial::SetTutorialStepAfterMatch() {
    LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr;
    if (!local) return;
    // This replacement comes before the read below, so a player coming back with the matches
    // explanation stored enters the push permission step instead of seeing the explanation again.
    if (local->GetTutorialStep() == SHOW_MATCHES_EXPLANATION) local->SetTutorialStep(ASK_FOR_PUSHES_PERMISSION, true);
    const std::string stored = local->GetTutorialStep();
    const std::string step = ResumableStep(stored);
    if (step != stored)
        SetStepID(step);
    else
        SetState(step);
}

// ---------------------------------------------------------------- the sequence

void OnBoardingTutorial::NextStep() {
    // With no current state the ID is empty, no branch matches and the call does nothing.
    IState* current = GetCurrentState();
    const std::string id = current ? current->GetID() : std::string();
    if (id == TRANSPARENT_LOGIN_NEW_AVATAR) {
        // The sign-up step re-enters itself here; the way onward from it is EndTransparentSingUp.
        SetState(id);
    } else if (id == MANUAL_LOGIN || id == PENDING_LOGIN) {
        GoToMatchMaking();
    } else if (id == MATCH_RESULT_1) {
        GoToMainView();
    } else if (id == SHOW_GG_STEP) {
        LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr;
        // The counter works as a latch: the first call finds 0, stores 1 and moves on, and a
        // repeated call finds 1 and does nothing.
        if (local && local->GetTutorialMatches() == 0) {
            local->SetTutorialMatches(1, true);
            SetStepID(SHOW_GG_MATCHES_EXPLANATION);
        }
    } else if (id == SHOW_GG_MATCHES_EXPLANATION) {
        // Must be set before the call, which chooses both the mode and the step to store from it.
        matchStep = 2;
        GoToMatchMaking();
    } else if (id == MATCH_RESULT_2) {
        GoToMainViewSecondTime();
    } else if (id == SHOW_PERSONAL_OFFER_STEP) {
        // Started as a routine because this ending has to wait between returning to the play page
        // and closing.
        StartRoutine(FinishPre());
    }
    // The match steps wait for their match; the bonus step ends the onboarding itself.
}

void OnBoardingTutorial::EndTransparentSingUp() {
    // Outside production, a preference value of 1 ends the onboarding right after sign-up, without
    // matches. The screen flags are reset first, so the separate screen explanations count as
    // unseen.
    if (!IsProduction() && Engine::Preferences::GetInt(SHOW_ONBOARDING) == 1) {
        ResetScreenTutorialFlags();
        FinishTutorial();
        return;
    }
    ZUVManager* app = ZUVManager::Instance();
    const bool multiGames = app && app->IsMultiGames();
    Engine::Debug::Log(multiGames ? "END MULTI GAMES SIGN UP" : "END SINGLE GAME SIGN UP");
    // Close deletes this flag again when the onboarding ends.
    if (dataManager) dataManager->GetLocalData()->SetTransparentSignUp(true, true);
    if (viewsManager) viewsManager->ForceClose();
    if (popsManager) popsManager->ForceClose(false);
    if (!multiGames) {
        // A single-game build has nothing to choose, so the first match opens directly. With
        // several games, the player picks first and the chooser's callback continues in
        // GetMatchBetsAndGoMatching.
        GoToMatching(true);
        return;
    }
    if (viewsManager) viewsManager->OpenView(ViewTypes::SELECT_GAME, true, true);
    // The chooser and the bubble keep their callbacks for an unknown time, so they hold a checked
    // reference instead of "this".
    Engine::Ref<OnBoardingTutorial> self(this);
    if (auto* chooser = viewsManager ? dynamic_cast<SelectGameView*>(viewsManager->GetView(ViewTypes::SELECT_GAME))
                                     : nullptr)
        chooser->SetSelectionCallback([self] {
            if (OnBoardingTutorial* tutorial = self.Get()) tutorial->GetMatchBetsAndGoMatching();
        });
    ShowCharacterStep(CharacterStepTypes::SELECT_INITIAL_GAMES_EXPLANATION, nullptr, [self] {
        if (OnBoardingTutorial* tutorial = self.Get()) tutorial->HideCharacterStep();
    });
}

void OnBoardingTutorial::GetMatchBetsAndGoMatching() {
    UIEvents::Trigger_ShowLoading();
    PlayFacade* play = dataManager ? dataManager->GetPlayFacade() : nullptr;
    if (!play) return;
    // The listener is attached before the request, so even an immediate answer reaches it, and the
    // removal first keeps a second selection from opening the match twice.
    play->DataUpdated.Remove(this, &OnBoardingTutorial::GoToMatching);
    play->DataUpdated.Add(this, &OnBoardingTutorial::GoToMatching);
    play->GetPlayData();
}

void OnBoardingTutorial::ResetScreenTutorialFlags() {
    LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr;
    if (!local) return;
    ZUVManager* app = ZUVManager::Instance();
    // False marks an explanation as not yet seen, so the screens can show theirs after the
    // onboarding.
    local->SetInitialTutorialHasBeenSeen(false, true);
    local->SetHistoryTutorialHasBeenSeen(false, true);
    local->SetReplayTutorialHasBeenSeen(false, true);
    local->SetRegisterTutorialHasBeenSeen(false, true);
    local->SetRegisterRewardTutorialHasBeenSeen(false, true);
    // A single-game build has no games page to explain the play layout on.
    local->SetPlayTutorialHasBeenSeen(!(app && app->IsMultiGames()), true);
    local->SetLeagueRealTutorialHasBeenSeen(false, true);
    local->SetLeagueFakeTutorialHasBeenSeen(false, true);
    local->SetLeagueNotDepositTutorialHasBeenSeen(false, true);
}

// Serves as the listener for the play data and as a direct call in single-game builds; the
// argument is ignored in both cases.
void OnBoardingTutorial::GoToMatching(bool /*success*/) {
    if (PlayFacade* play = dataManager ? dataManager->GetPlayFacade() : nullptr)
        play->DataUpdated.Remove(this, &OnBoardingTutorial::GoToMatching);
    ResetScreenTutorialFlags();
    if (popsManager) popsManager->ForceClose(false);
    matchStep = 1;
    OpenGuidedMatch(false);
}

// The road for log-ins, resumed matches and the second match. Unlike GoToMatching it leaves
// matchStep and the screen flags alone, and it records the real balance.
void OnBoardingTutorial::GoToMatchMaking() {
    HideSkip();
    OpenGuidedMatch(true);
}

// Opens the match selected by matchStep. The balances are saved before the view opens, because
// they are the values from which the later animations count.
void OnBoardingTutorial::OpenGuidedMatch(bool keepRealBalance) {
    PlayFacade* play = dataManager ? dataManager->GetPlayFacade() : nullptr;
    std::shared_ptr<PlayBaseModeData> mode = play ? play->GetOnboardingPlayModeData(matchStep) : nullptr;
    if (!mode) {
        Engine::Debug::LogError(
            "playBaseModeDatais null because it's not configurate/provided by backend. SKIP ONBOARDING PROCESS.");
        // Without a configured mode there is no match to play, so the bubble is hidden and the
        // onboarding ends instead of leaving the player on a waiting screen.
        HideCharacterStep();
        FinishTutorial();
        return;
    }
    // dataManager needs no check here: a mode can be found just when it is present.
    const PlayerBalance* balance = dataManager->GetBalance();
    // The prize animation after the match counts from the real balance before it.
    if (keepRealBalance) Engine::Preferences::SetFloat(LAST_REAL_BALANCE, balance ? balance->real : 0.f);
    // The fee is taken off in advance: a balance of 500 with a fee of 100 stores 400, the amount
    // left once the match is paid for. A missing balance counts as 0.
    Engine::Preferences::SetFloat(LAST_FAKE_BALANCE, (balance ? balance->fake : 0.f) - mode->fee.amount);
    if (viewsManager)
        viewsManager->OpenMatching(mode->id, mode->fee.amount, mode->pot.amount, mode->fee.currency, false,
                                   mode->title, mode);
    // Any matchStep other than 1 is stored as the second match.
    SetStepID(matchStep == 1 ? MATCH_MAKING_1 : MATCH_MAKING_2);
}

void OnBoardingTutorial::GoToMainView() {
    if (AnalyticsConnector* analytics = AppAccess::Analytics())
        analytics->SendEngagementEventWithProperty("Ob_FirstMatchGG", "Status", std::string("completed"), false,
                                                   false);
    if (viewsManager) viewsManager->ForceClose();
    // The lobby is put in place first and the step is set last, so the explanation starts with the
    // play page showing and its sections collapsed.
    ReturnToPlayPage();
    if (LayoutPlay* play = FindLayoutPlay()) play->SetCollapsedSections(true);
    HideSkip();
    SetStepID(SHOW_GG_STEP);
}

// Goes straight to the bonus explanation; views and page are left as they are, in contrast to the
// return from the first match.
void OnBoardingTutorial::GoToMainViewSecondTime() {
    if (AnalyticsConnector* analytics = AppAccess::Analytics())
        analytics->SendEngagementEventWithProperty("Ob_SecondMatchGG", "Status", std::string("completed"), false,
                                                   false);
    SetStepID(SHOW_BONUS_EXPLANATION_STEP);
}

void OnBoardingTutorial::GoToPersonalOffer() {
    SetStepID(SHOW_PERSONAL_OFFER_STEP);
}

void OnBoardingTutorial::GoToSecondMatch() {
    SetStepID(MATCH_MAKING_2);
}

// Ends the onboarding in two parts, separated by a wait. The play page is refreshed and shown
// first; after the wait the competitions section is opened, and FinishTutorial does the common
// closing work.
Engine::Routine OnBoardingTutorial::FinishPre() {
    // "DONE" first: the finish below sends no "Tutorial_End" on this road.
    if (dataManager) dataManager->GetLocalData()->SetTutorialStep(TUTORIAL_DONE, true);
    if (viewsManager) viewsManager->ForceClose();
    if (LayoutPlay* play = FindLayoutPlay()) play->UpdateItems();
    ReturnToPlayPage();
    Engine::WaitSeconds wait(FINISH_PRE_WAIT);
    co_await wait;
    // The view is looked up again after the wait, since the earlier pointer may be stale by then.
    // No-payments builds leave the section as it is.
    if (!AppAccess::IsNoPaymentsBuild())
        if (LayoutPlay* play = FindLayoutPlay())
            if (PlaySection* all = play->GetPlaySection(PlaySectionType::AllCompetitions, ""))
                all->SetCollapse(false);
    FinishTutorial();
}

void OnBoardingTutorial::ReturnToPlayPage() {
    if (uIManager) uIManager->ShowAllUI();
    UIEvents::Trigger_GoLayout(PLAY_PAGE);
    UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
}

// Each call asks the views manager afresh and updates the layoutPlay member, so the result can be
// null and should not be kept across a wait.
LayoutPlay* OnBoardingTutorial::FindLayoutPlay() {
    layoutPlay = viewsManager ? dynamic_cast<LayoutPlay*>(viewsManager->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    return layoutPlay.Get();
}

void OnBoardingTutorial::HideSkip() {
    if (Engine::Button* skip = m_skipTutorial.Get()) skip->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- skip and the end

void OnBoardingTutorial::SkipTutorial() {
    if (!dataManager) return;
    Engine::Ref<OnBoardingTutorial> self(this);
    dataManager->UpdateSkippedTutorial([self](const std::string& answer) {
        OnBoardingTutorial* tutorial = self.Get();
        // Any answer but "OK" leaves the onboarding running where it was.
        if (!tutorial || answer != "OK") return;
        // Highlighted elements go back to their own parents before the play page is initialised
        // again and the tutorial closes.
        tutorial->RestoreHighlights();
        if (Engine::GameObject* curtain = tutorial->curtainInstance.Get()) curtain->SetActive(false);
        if (LayoutPlay* play = tutorial->FindLayoutPlay()) {
            play->FastInit();
            play->RestartScroll();
        }
        tutorial->FinishTutorial();
        if (AnalyticsConnector* analytics = AppAccess::Analytics())
            analytics->SendEngagementEventWithProperty("SDKTutorial", "Status", std::string("Skipped"), false,
                                                       false);
    });
}

// Ends on the play page, whereas FinishOnboarding does the same closing work but leaves the open
// views and the current page alone.
void OnBoardingTutorial::FinishTutorial() {
    Close(true);
}

void OnBoardingTutorial::FinishOnboarding() {
    Close(false);
}

// The common end of both finishing roads. Base class work comes first, then the sign-up flag is
// cleared and, if asked for, the lobby is brought back to the play page with fresh items.
void OnBoardingTutorial::Close(bool toPlayPage) {
    TutorialBase::FinishTutorial();
    LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr;
    if (local) local->DeleteTransparentSignUp(true);
    if (toPlayPage) {
        if (viewsManager) viewsManager->ForceClose();
        ReturnToPlayPage();
        if (LayoutPlay* play = FindLayoutPlay()) play->UpdateItems();
    }
    SendTutorialEndOnce();
    if (uIManager) uIManager->ShowAllUI();
    AnalyticsConnector* analytics = AppAccess::Analytics();
    // Registration is requested just when the stored data says that the permission has not been
    // asked for; without local data nothing is requested.
    if (local && !local->GetNotificationPermissionAsked() && analytics) analytics->RegisterForNotification();
}

void OnBoardingTutorial::RestoreHighlights() {
    if (HighlightElementTutorial* highlight = highlightElementTutorial.Get()) highlight->RestoreTargetToHisOldParent();
    if (HighlightElementTutorial004* wide = highlightElementTutorial004.Get()) wide->RestoreTargetToHisOldParent();
}

void OnBoardingTutorial::HideAllElements() {
    if (HighlightElementTutorial004* wide = highlightElementTutorial004.Get()) {
        // The highlight is switched off and its target returned to the old parent as well, because
        // disabling alone would leave the element where the highlight had moved it.
        wide->Enabled(false);
        wide->RestoreTargetToHisOldParent();
    }
    if (ArrowTutorial* pointer = arrow.Get()) pointer->Enabled(false);
    if (BubbleTipButtonTutorial* tip = pop1.Get()) tip->Enabled(false);
    if (Engine::GameObject* curtain = curtainInstance.Get()) curtain->SetActive(false);
}

Engine::Template OnBoardingTutorial::MakeTemplate() {
    return Engine::Template("OnBoardingTutorial", [](Engine::GameObject& root) {
        root.AddComponent<OnBoardingTutorial>();
    }, true);
}

// An amount of 0 means "work out the win from the saved real balance"; any other value is animated
// as given.
void OnBoardingTutorial::ExecuteWaitToFinishPrizeAnimation(std::function<void()> callback, float amount) {
    StartRoutine(WaitToFinishPrizesPlayAnimation(std::move(callback), amount));
}

// Lifts the top bar into the highlight, flies coins into it and puts it back before reporting to
// the caller. It takes about four seconds of waiting: one for the highlight and three for the
// coins.
Engine::Routine OnBoardingTutorial::WaitToFinishPrizesPlayAnimation(std::function<void()> callback,
                                                                    float customAmount) {
    LayoutTopBar* top = layoutManager ? layoutManager->GetTopBar() : nullptr;
    auto* topRect = top ? dynamic_cast<Engine::RectTransform*>(top->transform()) : nullptr;
    Engine::RectTransform* animator = AnimatorRect();
    HighlightElementTutorial004* wide = highlightElementTutorial004.Get();
    if (wide) {
        wide->Enabled(true);
        if (Engine::Image* background = wide->BackgroundImage()) background->SetEnabled(true);
        wide->SetTarget(topRect, animator, nullptr, true);
    }
    // Sizes are corrected each time the two rectangles change canvas: here after moving into the
    // highlight, and again after the return.
    CorrectSizesOnElementChangeCanvas({topRect, animator});
    Engine::WaitSeconds highlight(1.f);
    co_await highlight;

    const PlayerBalance* balance = dataManager ? dataManager->GetBalance() : nullptr;
    float start = 0;
    float amount = customAmount;
    // With 10 saved and a real balance of 12.5 now, the bar starts at 10 and 2.5 flies in. With a
    // custom amount of 5 it starts at 0 and 5 flies in.
    if (customAmount == 0) {
        start = Engine::Preferences::GetFloat(LAST_REAL_BALANCE);
        amount = (balance ? balance->real : 0.f) - start;
    }
    if (CoinsBar* coins = top ? top->GetCoinsBar() : nullptr) {
        // The shown balance is set back to the starting value first, so the coins visibly add the
        // amount instead of landing on a total that already contains it.
        coins->SetCustomBalance(start, balance ? balance->fake : 0.f, balance ? balance->stars : 0.f);
        coins->LaunchCoinsAnimation(PlayBaseModeData::CURRENCY_TYPE_MONEY,
                                    dynamic_cast<Engine::RectTransform*>(transform()), amount, start, {},
                                    _animationMoney, true);
    }
    Engine::WaitSeconds fly(3.f);
    co_await fly;

    // The reference is read again because the highlight may have been destroyed during the wait.
    if ((wide = highlightElementTutorial004.Get())) {
        wide->Enabled(false);
        wide->RestoreTargetToHisOldParent();
    }
    CorrectSizesOnElementChangeCanvas({topRect, animator});
    if (wide)
        if (Engine::Image* background = wide->BackgroundImage()) background->SetEnabled(false);
    // Called last, when the bar is back under its own parent, so the caller can start another
    // highlight straight away.
    if (callback) callback();
}

// Null when the layout manager or its animator is missing, or when its transform is not a
// rectangle.
Engine::RectTransform* OnBoardingTutorial::AnimatorRect() const {
    LayoutAnimator* animator = layoutManager ? layoutManager->GetAnimator() : nullptr;
    return animator ? dynamic_cast<Engine::RectTransform*>(animator->transform()) : nullptr;
}

}  // namespace VEDErire

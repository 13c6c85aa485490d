/*
 * Plays the celebration of a won match: a copy of the bet's play cell moves to the middle, shows
 * each prize in turn while its items fly off, then leaves. ExecuteAnimation decides whether to
 * play, ShowAnimation prepares the card and MainRoutine drives the sequence. The prizes form a
 * chain of routines and flight callbacks that share _prizeAnimationIndex and signal their end
 * through _finishAllTextAnimations. Both the normal end and a skip finish in ExitRoutine, which
 * removes the card, runs the completion callback and lowers the two flags in the data manager.
 */
#include "Code/UI/Animations/PlayPreviewPrizesAnimation.h"

#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/UI/Animations/FadeAnimation.h"
#include "Code/UI/Animations/ScaleAnimation.h"
#include "Code/UI/Animations/TranslationAnimation.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {
constexpr const char* CURRENCY_EUR = "EUR";
constexpr float FLAGS_CLEAR_DELAY = 0.25f;
}  // namespace

void PlayPreviewPrizesAnimation::OnDisable() {
    // Asked afresh: at shutdown the app manager (and the cached data manager) can go first.
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data) return;
    // Disabling can interrupt a run before ExitRoutine gets to lower these flags, so both are
    // cleared here.
    data->SetShowPrizesPlayAnimation(false);
    data->SetIsPrizesPlayAnimationPlaying(false);
}

void PlayPreviewPrizesAnimation::TakeManagers() {
    // Each pointer is fetched only while it is null, so a later call fills in whatever an earlier
    // one could not get.
    if (!_zuvManager) _zuvManager = ZUVManager::Instance();
    if (!_zuvManager) return;
    if (!_dataManager) _dataManager = _zuvManager->GetDataManager();
    UIManager* ui = _zuvManager->GetUIManager();
    if (!ui) return;
    if (!_appTextStyles) _appTextStyles = ui->AppTextStyles();
    if (!_layoutManager) _layoutManager = ui->layoutManager();
}

void PlayPreviewPrizesAnimation::ExecuteAnimation(LayoutPlay* layoutPlay) {
    TakeManagers();
    _layoutPlay = layoutPlay;
    const MatchEndData* last = _dataManager ? _dataManager->GetLastMatchEndData() : nullptr;
    // The run works on its own copy of the result, so a change to the data manager's record does
    // not alter the prizes halfway.
    _lastMatchEndData = last ? std::optional<MatchEndData>(*last) : std::nullopt;
    // Comes before the check, so a skip action or raycast blocker left by an earlier run is
    // removed even when nothing is played this time.
    ResetAnimation();
    if (CheckIfShowAnimation()) {
        // No null test is needed here, as the check returns true only with a data manager present.
        _dataManager->SetIsPrizesPlayAnimationPlaying(true);
        ShowAnimation();
        return;
    }
    if (_dataManager) {
        // A refused request is dropped rather than kept, so it does not start the celebration on a
        // later call.
        _dataManager->SetShowPrizesPlayAnimation(false);
        _dataManager->SetIsPrizesPlayAnimationPlaying(false);
    }
}

void PlayPreviewPrizesAnimation::ResetAnimation() {
    if (Engine::Image* background = _backgroundImage.Get()) background->SetEnabled(false);
    if (layoutAnimator.RemoveSkipAnimationAction) layoutAnimator.RemoveSkipAnimationAction(this);
    if (layoutAnimator.ActiveRaycastBlocker) layoutAnimator.ActiveRaycastBlocker(false);
    _skippingAnimation = false;
}

// Three things must hold together: the show flag is raised, the local player won the last match,
// and the stored tutorial step equals TUTORIAL_DONE. Missing data at any point counts as a no.
bool PlayPreviewPrizesAnimation::CheckIfShowAnimation() {
    TakeManagers();
    if (!_dataManager || !_dataManager->GetShowPrizesPlayAnimation()) return false;
    const MatchEndData* match = _dataManager->GetLastMatchEndData();
    if (!match || !match->IsPlayerWinner(_dataManager->GetPlayerId())) return false;
    const LocalDataManager* local = _dataManager->GetLocalData();
    return local && local->GetTutorialStep() == DataManager::TUTORIAL_DONE;
}

bool PlayPreviewPrizesAnimation::CheckIfIsNotChallenge() const {
    const MatchEndData* match = _lastMatchEndData ? &*_lastMatchEndData : nullptr;
    // Before a run has copied a result, the data manager's current one is used; with neither, the
    // answer is false.
    if (!match && _dataManager) match = _dataManager->GetLastMatchEndData();
    return match && !match->chl;
}

// The number of flying items grows in steps rather than with the cups: 19 cups give 5 items, 20
// give 10, and 50 or more give 20.
int PlayPreviewPrizesAnimation::GetRangeCups(int wonCups) {
    if (wonCups < 20) return 5;
    if (wonCups < 50) return 10;
    return 20;
}

// One pot can give two entries, its currency and then its cups, and they are later shown in this
// order. A GG pot of 100 with 10 cups, in a match with 5 extra spins, becomes 105 GG followed by
// 10 FAKECUPS.
std::vector<AmountType> PlayPreviewPrizesAnimation::ConvertPrizes(const std::vector<PotPrize>& potPrizes,
                                                                  const MatchEndData& match,
                                                                  const Player* player) {
    std::vector<AmountType> out;
    const int32_t starsPayment = player ? player->totalStarsPayment : 0;
    for (const PotPrize& pot : potPrizes) {
        const std::string& currency = pot.prize.currencyId;
        if (pot.prize.amount != 0 && currency != BetDefinition::CURRENCY_ID_STAR) {
            float amount = pot.prize.amount;
            // Extra spins are added only to a GG pot whose own amount is not zero; an empty one
            // yields no currency entry at all.
            if (currency == BetDefinition::CURRENCY_ID_GG) amount += static_cast<float>(match.extraSpins);
            out.emplace_back(amount, currency);
        } else if (currency == BetDefinition::CURRENCY_ID_STAR && starsPayment != 0) {
            // For stars the pot's own amount is ignored and the player's totalStarsPayment is
            // used; with no player or a payment of zero there is no star entry.
            out.emplace_back(static_cast<float>(starsPayment), BetDefinition::CURRENCY_ID_STAR);
        }
        if (pot.cups != 0) {
            const bool practice =
                currency == BetDefinition::CURRENCY_ID_GG || currency == BetDefinition::CURRENCY_ID_STAR;
            out.emplace_back(static_cast<float>(pot.cups), practice ? BetDefinition::CURRENCY_ID_FAKECUPS
                                                                    : BetDefinition::CURRENCY_ID_REALCUPS);
        }
    }
    return out;
}

float PlayPreviewPrizesAnimation::PrizeAmount(const std::vector<AmountType>& prizes,
                                              const std::string& currencyId) {
    for (const AmountType& prize : prizes)
        if (prize.currencyId == currencyId) return prize.amount;
    // Zero for a currency that was not won leaves that balance unchanged when ShowAnimation
    // subtracts it.
    return 0;
}

std::string PlayPreviewPrizesAnimation::CurrencyCode(const std::string& currencyId) {
    if (currencyId == BetDefinition::CURRENCY_ID_GG) return "F";
    if (currencyId == BetDefinition::CURRENCY_ID_STAR) return "ST";
    return "R";
}

// Returns a reference to the member itself, so the positions and item count that LaunchFlight
// writes stay in it until they are written again.
MultipleAnimation& PlayPreviewPrizesAnimation::AnimationFor(const std::string& currencyId) {
    if (currencyId == BetDefinition::CURRENCY_ID_GG) return _animationGG;
    if (currencyId == BetDefinition::CURRENCY_ID_STAR) return _animationStars;
    if (currencyId == BetDefinition::CURRENCY_ID_FAKECUPS) return _animationCupsFake;
    if (currencyId == BetDefinition::CURRENCY_ID_REALCUPS) return _animationCupsReal;
    return _animationReal;
}

PlayPreviewPrizesAnimation::PlayCellCopy PlayPreviewPrizesAnimation::MakePlaceholderCell(
    const BetDefinition& bet, Engine::Transform* parent) {
    PlayCellCopy copy;
    Engine::GameObject* card = WidgetBuild::Element("PlayCellPrizesCopy", parent, {320, 120});
    auto* box = card->AddComponent<Engine::Image>();
    box->SetColor({0.15f, 0.35f, 0.75f, 1});
    // The card is only for show and must not catch touches.
    box->SetRaycastTarget(false);
    Engine::Text* title = WidgetBuild::Label("Title", card->transform(), {300, 40}, {0, 35});
    title->SetText(bet.name.empty() ? bet.id : bet.name);
    title->SetColor(Engine::Color::White());
    copy.prizeText = WidgetBuild::Label("MainPrize", card->transform(), {300, 60}, {0, -15});
    copy.prizeText->SetFontSize(36);
    copy.prizeText->SetColor({1, 0.85f, 0.1f, 1});
    copy.root = card;
    return copy;
}

void PlayPreviewPrizesAnimation::ShowAnimation() {
    if (layoutAnimator.RemoveSkipAnimationAction) layoutAnimator.RemoveSkipAnimationAction(this);
    // The old action is removed first, so that a repeated call does not leave two registered for
    // this component.
    if (layoutAnimator.AddSkipAnimationAction)
        layoutAnimator.AddSkipAnimationAction(this, [this] { SkipAnimation(); });
    if (layoutAnimator.ActiveRaycastBlocker) layoutAnimator.ActiveRaycastBlocker(true);

    _prizeAnimationIndex = 0;
    const MatchEndData& match = *_lastMatchEndData;
    const std::vector<PotPrize>* firstPlace = match.bet.GetPrizesByPosition(1);
    // Without a first place the list is empty: the card still flies in and out, and NextPrize ends
    // the chain at once.
    _prizes =
        firstPlace ? ConvertPrizes(*firstPlace, match, match.GetCurrentPlayer()) : std::vector<AmountType>{};
    if (!firstPlace) Log::Show("PlayPreviewPrizesAnimation: the bet has no first place; no prize flies");

    PlayCellCopy copy = copyPlayCell ? copyPlayCell(_layoutPlay, match.bet, transform())
                                     : MakePlaceholderCell(match.bet, transform());
    if (!copy.root) {
        // The tab has no cell of this bet: a placeholder card keeps the celebration whole.
        Log::Show("PlayPreviewPrizesAnimation: no play cell for bet '" + match.bet.id + "'",
                  Log::LogType::WARNING);
        copy = MakePlaceholderCell(match.bet, transform());
    }
    _playCellPrizesCopy = copy.root;
    _prizeText = copy.prizeText;
    Engine::Transform* cell = copy.root->transform();
    if (Engine::Transform* start = _startPositionPlayCell.Get()) cell->SetPosition(start->position());
    cell->SetRotation(Engine::Quaternion::Identity());
    copy.root->SetActive(true);
    // Added to the copy rather than to this element, so it goes away when ExitRoutine destroys the
    // card.
    _translationPlayCellAnimation = copy.root->AddComponent<TranslationAnimation>();

    if (_dataManager) {
        // Shows the balance as it stood before the prizes, so the flights have something to add:
        // with 500 fake and a GG prize of 100, the bar starts at 400.
        if (const PlayerBalance* balance = _dataManager->GetBalance(); balance && coinsBar.SetCustomBalance)
            coinsBar.SetCustomBalance(balance->real - PrizeAmount(_prizes, CURRENCY_EUR),
                                      balance->fake - PrizeAmount(_prizes, BetDefinition::CURRENCY_ID_GG),
                                      balance->stars - PrizeAmount(_prizes, BetDefinition::CURRENCY_ID_STAR));
    }

    if (Engine::Text* text = _prizeText.Get()) {
        // Scaled to nothing so the text stays unseen until TextIn pops it up. Without a text there
        // is no scale component either, and MainRoutine then skips the prizes.
        text->transform()->SetLocalScale({0, 0, 0});
        _scaleTextAnimation = text->gameObject()->AddComponent<ScaleAnimation>();
    }
    StartRoutine(MainRoutine());
}

void PlayPreviewPrizesAnimation::Translate(Engine::Transform* from, Engine::Transform* to, float time,
                                           Engine::Ease ease) {
    TranslationAnimation* move = _translationPlayCellAnimation.Get();
    if (!move) return;
    // LoopType::None is needed for a single pass. The call returns at once, so callers wait out
    // the move time themselves.
    move->ConfigurateAnimation(true, from, to, BaseAnimation::LoopType::None, ease, time);
    move->ExecuteAnimation();
}

Engine::Routine PlayPreviewPrizesAnimation::MainRoutine() {
    if (Engine::Image* background = _backgroundImage.Get()) background->SetEnabled(true);
    if (FadeAnimation* fade = _fadeBackgroundAnimation.Get()) {
        fade->ConfigurateAnimation(true, 0, nullptr);
        fade->ExecuteAnimation();
    }
    co_await Engine::WaitSeconds(_animationTimeTranslation);
    Translate(_startPositionPlayCell.Get(), _middlePositionPlayCell.Get(), TRANSLATION_ANIMATION_TIME,
              Engine::Ease::OutBack);
    co_await Engine::WaitSeconds(TRANSLATION_ANIMATION_TIME + _animationTimeAfterTranslation);

    // Must be lowered before NextPrize, which raises it straight away when there are no prizes;
    // the other order would leave the wait below without an end.
    _finishAllTextAnimations = false;
    if (_scaleTextAnimation)
        NextPrize();
    else
        _finishAllTextAnimations = true;
    co_await Engine::WaitUntil([this] { return _finishAllTextAnimations; });

    StartRoutine(ExitRoutine());
}

// Each prize goes through TextIn, LaunchFlight, TextOut and TextOutRoutine, which comes back here
// until the index passes the last prize.
void PlayPreviewPrizesAnimation::NextPrize() {
    if (_prizeAnimationIndex >= static_cast<int>(_prizes.size())) {
        _finishAllTextAnimations = true;
        return;
    }
    StartRoutine(TextIn());
}

Engine::Routine PlayPreviewPrizesAnimation::TextIn() {
    // Held by value in the coroutine, so the prize stays the same across the wait below.
    const AmountType prize = _prizes[static_cast<std::size_t>(_prizeAnimationIndex)];
    Engine::Text* text = _prizeText.Get();
    if (text && _appTextStyles)
        _appTextStyles->FormatAndStylingTextPlay(text, prize.amount, prize.currencyId, false, false, true,
                                                 false);
    else if (text)
        text->SetText(std::to_string(static_cast<int64_t>(prize.amount)));
    if (ScaleAnimation* pop = _scaleTextAnimation.Get()) {
        pop->ConfigurateAnimation({0, 0}, {1, 1}, TEXT_SCALE_TIME, BaseAnimation::LoopType::None,
                                  Engine::Ease::OutElastic);
        pop->ExecuteAnimation();
    }
    co_await Engine::WaitSeconds(_delayBetweenPrizes);
    LaunchFlight(prize);
    // NextPrize runs only after TextOutRoutine's wait, so even a flight that calls back
    // immediately finds the index already advanced.
    _prizeAnimationIndex += 1;
}

void PlayPreviewPrizesAnimation::LaunchFlight(const AmountType& prize) {
    // A flight can outlast this component, so its callbacks hold a Ref and do nothing once the
    // component is gone.
    Engine::Ref<PlayPreviewPrizesAnimation> self(this);
    auto textOut = [self] {
        if (PlayPreviewPrizesAnimation* me = self.Get()) me->TextOut();
    };
    const bool cups = prize.currencyId == BetDefinition::CURRENCY_ID_FAKECUPS ||
                      prize.currencyId == BetDefinition::CURRENCY_ID_REALCUPS;
    MultipleAnimation& asset = AnimationFor(prize.currencyId);
    if (!cups) {
        const float balance = _dataManager ? _dataManager->GetBalanceByCurrency(prize.currencyId) : 0;
        if (coinsBar.LaunchCoinsAnimation)
            coinsBar.LaunchCoinsAnimation(CurrencyCode(prize.currencyId), PrizeRect(), prize.amount,
                                          balance - prize.amount, textOut, &asset, false);
        else
            textOut();
        return;
    }
    // Both ends are read at launch, since the text and the navigation item may have moved since
    // the last flight.
    if (Engine::Text* text = _prizeText.Get()) asset.InitialPosition = text->transform()->position();
    if (_layoutManager)
        if (NavigationBarItem* league = _layoutManager->GetNavigationItem(LEAGUE_NAVIGATION_ITEM))
            asset.FinalPosition = league->transform()->position();
    asset.NumberItems = GetRangeCups(static_cast<int>(prize.amount));
    if (layoutAnimator.MakeAnimation)
        layoutAnimator.MakeAnimation(
            asset,
            [self] {
                if (PlayPreviewPrizesAnimation* me = self.Get()) me->NotifyLeagueIcon();
            },
            textOut);
    else
        textOut();
}

void PlayPreviewPrizesAnimation::NotifyLeagueIcon() {
    NavigationBarItem* league =
        _layoutManager ? _layoutManager->GetNavigationItem(LEAGUE_NAVIGATION_ITEM) : nullptr;
    if (league && layoutAnimator.NotifyNavigationItem) layoutAnimator.NotifyNavigationItem(league);
}

// Called by flights at a time this class does not control, so it also checks that the card still
// exists and that the component is enabled before starting a routine.
void PlayPreviewPrizesAnimation::TextOut() {
    // A flight that lands after a skip leaves the exit alone.
    if (_skippingAnimation || !_playCellPrizesCopy || !isActiveAndEnabled()) return;
    StartRoutine(TextOutRoutine());
}

Engine::Routine PlayPreviewPrizesAnimation::TextOutRoutine() {
    if (ScaleAnimation* pop = _scaleTextAnimation.Get()) {
        pop->ConfigurateAnimation({1, 1}, {0, 0}, TEXT_SCALE_TIME, BaseAnimation::LoopType::None,
                                  Engine::Ease::InBack);
        pop->ExecuteAnimation();
    }
    co_await Engine::WaitSeconds(_delayBetweenPrizes);
    NextPrize();
}

// Reached from MainRoutine or from a skip. The move is given the middle position as its start in
// both cases, even if a skip came before the card got there.
Engine::Routine PlayPreviewPrizesAnimation::ExitRoutine() {
    Translate(_middlePositionPlayCell.Get(), _endPositionPlayCell.Get(), SKIP_TRANSLATION_ANIMATION_TIME,
              Engine::Ease::InBack);
    co_await Engine::WaitSeconds(SKIP_TRANSLATION_ANIMATION_TIME + _animationTimeAfterTranslation);

    if (FadeAnimation* fade = _fadeBackgroundAnimation.Get()) {
        fade->ConfigurateAnimation(false, 0, nullptr);
        fade->ExecuteAnimation();
        // Waits for the background to finish fading, because ResetAnimation below switches the
        // image off.
        co_await Engine::WaitSeconds(fade->AnimationTime());
    }

    if (Engine::GameObject* copy = _playCellPrizesCopy.Get()) Engine::Destroy(copy);
    // ResetAnimation below lowers _skippingAnimation, so from then on this null is what makes a
    // late TextOut do nothing.
    _playCellPrizesCopy = nullptr;
    _prizeText = nullptr;
    _scaleTextAnimation = nullptr;
    _translationPlayCellAnimation = nullptr;
    ResetAnimation();
    if (_dataManager && !_dataManager->ReachedMatchesAmountToShowRegisterReward() && _zuvManager)
        if (OffersVisualization* offers = _zuvManager->GetOffersVisualization())
            offers->CheckShowOffers(false);
    if (coinsBar.SetCurrentBalance) coinsBar.SetCurrentBalance(false);
    // The callback is taken out of the member before it is called, so it runs once and may itself
    // set a new one without losing it.
    if (std::function<void()> done = std::exchange(_callbackOnCompleted, nullptr)) done();
    if (_dataManager) _dataManager->SetShowPrizesPlayAnimation(false);
    // The playing flag stays up for a quarter of a second after the show flag, so code that reads
    // it still sees a run in progress just after the callback.
    co_await Engine::WaitSeconds(FLAGS_CLEAR_DELAY);
    if (_dataManager) _dataManager->SetIsPrizesPlayAnimationPlaying(false);
}

void PlayPreviewPrizesAnimation::SkipAnimation() {
    if (_skippingAnimation) return;
    // Raised before anything else, so a second tap during the exit does not start it again.
    _skippingAnimation = true;
    if (coinsBar.SetCurrentBalance) coinsBar.SetCurrentBalance(true);
    // Must come before the new routine, which it would otherwise stop as well. It also ends
    // MainRoutine, which could go on to start a second exit.
    StopAllRoutines();
    StartRoutine(ExitRoutine());
}

Engine::RectTransform* PlayPreviewPrizesAnimation::PrizeRect() const {
    Engine::Text* text = _prizeText.Get();
    // Gives null when there is no text or its transform is not a RectTransform.
    return text ? dynamic_cast<Engine::RectTransform*>(text->transform()) : nullptr;
}

}  // namespace VEDErire

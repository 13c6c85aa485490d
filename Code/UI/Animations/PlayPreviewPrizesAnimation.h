#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/UI/Animations/MultipleAnimation.h"
#include "Code/UI/Widgets/BalanceBarCalls.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

class AppTextStyles;
class DataManager;
class FadeAnimation;
class LayoutManager;
class LayoutPlay;
class ScaleAnimation;
class TranslationAnimation;
class ZUVManager;

// After a won match, the play tab's celebration: a copy of the match's play cell slides in over a
// dimmed background, pops each first-place prize in turn and flies it into the balance bar (cups
// into the league button), then slides away. A tap anywhere skips to the exit.
class PlayPreviewPrizesAnimation : public Engine::Behaviour {
public:
    static constexpr float TEXT_SCALE_TIME = 1.0f;
    static constexpr float TRANSLATION_ANIMATION_TIME = 0.75f;
    static constexpr float SKIP_TRANSLATION_ANIMATION_TIME = 0.5f;
    // The bottom bar's league button, on which the cups land.
    static constexpr int LEAGUE_NAVIGATION_ITEM = 4;

    // The copy of a play cell reduced to its main prize, and the label the prizes pop on.
    struct PlayCellCopy {
        Engine::GameObject* root = nullptr;
        Engine::Text* prizeText = nullptr;
    };
    // Copies the play tab's cell of a bet under a parent, showing only its main prize; an empty
    // root when the tab has no cell of that bet.
    using CopyPlayCell = std::function<PlayCellCopy(LayoutPlay* layoutPlay, const BetDefinition& bet,
                                                    Engine::Transform* parent)>;

    // Set with the screen.
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<FadeAnimation> _fadeBackgroundAnimation;
    Engine::Ref<Engine::Transform> _startPositionPlayCell;
    Engine::Ref<Engine::Transform> _middlePositionPlayCell;
    Engine::Ref<Engine::Transform> _endPositionPlayCell;
    float _delayBetweenPrizes = 0.5f;
    float _animationTimeTranslation = 1;
    float _animationTimeAfterTranslation = 0.5f;
    MultipleAnimation _animationGG;
    MultipleAnimation _animationReal;
    MultipleAnimation _animationStars;
    MultipleAnimation _animationCupsReal;
    MultipleAnimation _animationCupsFake;

    // The neighbours the celebration drives. Without a cell copier a labelled placeholder card
    // stands in for the cell.
    CopyPlayCell copyPlayCell;
    CoinsBarCalls coinsBar;
    LayoutAnimatorCalls layoutAnimator;

    void OnDisable() override;

    void ExecuteAnimation(LayoutPlay* layoutPlay);
    bool CheckIfShowAnimation();
    void SetCallbackOnCompleted(std::function<void()> action) { _callbackOnCompleted = std::move(action); }
    void SkipAnimation();
    bool CheckIfIsNotChallenge() const;
    static int GetRangeCups(int wonCups);

    // The first-place prizes as the celebration shows them, in order.
    static std::vector<AmountType> ConvertPrizes(const std::vector<PotPrize>& potPrizes,
                                                 const MatchEndData& match, const Player* player);
    // The amount of the first prize in that currency, 0 when none.
    static float PrizeAmount(const std::vector<AmountType>& prizes, const std::string& currencyId);
    // The balance bar's code for a prize currency: "F" for "GG", "ST" for "ST", "R" for the rest.
    static std::string CurrencyCode(const std::string& currencyId);
    // The flying-item asset of a prize currency.
    MultipleAnimation& AnimationFor(const std::string& currencyId);

    const std::vector<AmountType>& Prizes() const { return _prizes; }
    int PrizeAnimationIndex() const { return _prizeAnimationIndex; }
    bool SkippingAnimation() const { return _skippingAnimation; }
    Engine::GameObject* PlayCellPrizesCopy() const { return _playCellPrizesCopy.Get(); }
    Engine::Text* PrizeText() const { return _prizeText.Get(); }
    void NotifyLeagueIcon();

    // A placeholder card for a bet: a labelled box with a prize label.
    static PlayCellCopy MakePlaceholderCell(const BetDefinition& bet, Engine::Transform* parent);

private:
    void TakeManagers();
    void ResetAnimation();
    void ShowAnimation();
    Engine::Routine MainRoutine();
    void NextPrize();
    Engine::Routine TextIn();
    void LaunchFlight(const AmountType& prize);
    void TextOut();
    Engine::Routine TextOutRoutine();
    Engine::Routine ExitRoutine();
    void Translate(Engine::Transform* from, Engine::Transform* to, float time, Engine::Ease ease);

    Engine::RectTransform* PrizeRect() const;

    // A copy: the data manager may replace its record while the celebration runs.
    std::optional<MatchEndData> _lastMatchEndData;
    std::vector<AmountType> _prizes;
    int _prizeAnimationIndex = 0;
    bool _finishAllTextAnimations = false;
    bool _skippingAnimation = false;
    Engine::Ref<Engine::GameObject> _playCellPrizesCopy;
    Engine::Ref<Engine::Text> _prizeText;
    Engine::Ref<TranslationAnimation> _translationPlayCellAnimation;
    Engine::Ref<ScaleAnimation> _scaleTextAnimation;
    LayoutPlay* _layoutPlay = nullptr;
    std::function<void()> _callbackOnCompleted;
    ZUVManager* _zuvManager = nullptr;
    DataManager* _dataManager = nullptr;
    AppTextStyles* _appTextStyles = nullptr;
    LayoutManager* _layoutManager = nullptr;
};

}  // namespace VEDErire

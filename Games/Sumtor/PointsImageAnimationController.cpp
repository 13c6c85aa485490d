/*
 * Shows one score badge over the table and sends its points to the counter. The caller stores what
 * to show with ShowAnimations or ShowNoBustBonus, and Start then runs PlayAnimation, which waits
 * out the delay, picks one badge, plays its sound and vibration and starts the clip. Two events in
 * the clip do the rest: one sends the points off, the other removes the badge. The text shown,
 * m_shownText, is also the amount that is sent.
 */
#include "Games/Sumtor/PointsImageAnimationController.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/TableContracts.h"

namespace Sumtor {

namespace {
// The streak badges of 2 to 6 consecutive completions.
struct StreakBadge {
    // Looks up the localized picture and, failing that, the localized words.
    const char* imageKey;
    // Shown when neither a picture nor a translation is found.
    const char* words;
    // The plain value; AddPointsAndPlay doubles it when _isMulti is set.
    int points;
};
// Indexed by completions in a row minus 2: four in a row take STREAKS[2], the mega streak. The
// order matters, and a new entry needs the range check in PlayAnimation widened.
constexpr StreakBadge STREAKS[] = {
    {"#GREAT_STREAK", "GREAT STREAK", GameManager::COMBO_2_POINTS},
    {"#SUPER_STREAK", "SUPER STREAK", GameManager::COMBO_3_POINTS},
    {"#MEGA_STREAK", "MEGA STREAK", GameManager::COMBO_4_POINTS},
    {"#MONSTER_STREAK", "MONSTER STREAK", GameManager::COMBO_5_POINTS},
    {"#CRAZY_STREAK", "CRAZY STREAK", GameManager::COMBO_6_POINTS},
};
}  // namespace

void PointsImageAnimationController::Awake() {
    _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
    // These names must match the events added to the clip in PlaceholderTemplate, or the points
    // never leave and the badge never goes.
    Engine::AnimationEvents::Register(this, "OnStartMovingPoints", [this] { OnStartMovingPoints(); });
    Engine::AnimationEvents::Register(this, "OnAnimationFinished", [this] { OnAnimationFinished(); });
}

void PointsImageAnimationController::OnDestroy() {
    // The handlers hold this pointer, so they must not outlive the badge.
    Engine::AnimationEvents::UnregisterAll(this);
}

// What to show, and the delay, must be set before this runs, because the routine started here
// reads them once.
void PointsImageAnimationController::Start() {
    if (GameManager* manager = GameManager::SharedManager()) {
        _gameplayUI = manager->GetGameplayUI();
        _soundManager = manager->SoundManager();
    }
    StartRoutine(PlayAnimation());
}

void PointsImageAnimationController::PlaceInLocation(Engine::Vector3 origin) {
    // Only x follows the origin; the badge keeps its own height and depth.
    const Engine::Vector3 at = transform()->position();
    transform()->SetPosition({origin.x, at.y, at.z});
    EnsureAnimationIsVisibleOnScreen();
}

void PointsImageAnimationController::EnsureAnimationIsVisibleOnScreen() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    // The badge's offset is held within 75/512 of the screen width to either side: on a screen
    // 1024 wide, an anchored x of 200 becomes 150 and -200 becomes -150.
    const float limit = static_cast<float>(Engine::Screen::width()) * 75.0f / 512.0f;
    Engine::Vector2 anchored = rect->anchoredPosition();
    anchored.x = std::clamp(anchored.x, -limit, limit);
    rect->SetAnchoredPosition(anchored);
}

// Only stores the request. If several flags are set, PlayAnimation shows the first in its order:
// wild, twenty-one, five cards, then the streak.
void PointsImageAnimationController::ShowAnimations(bool hasBlackJack, bool sums21, bool has5Cards,
                                                    int completionsInARow, float delay) {
    _pendingBlackJackAnimation = hasBlackJack;
    _pending21PointsAnimation = sums21;
    _pending5CardsAnimation = has5Cards;
    _pendingCompletionsInARow = completionsInARow;
    _delay = delay;
}

void PointsImageAnimationController::ShowNoBustBonus() {
    // Checked last in PlayAnimation, so this badge appears only when no other is pending.
    _pendingNoBustAnimation = true;
    _delay = 0.0f;
}

void PointsImageAnimationController::ShowElement(const char* imageKey, const char* words,
                                                 const Engine::Sprite* picture) {
    // Declared out here because picture may point into it, and it has to live until the image has
    // been given its sprite.
    std::optional<Engine::Sprite> localized;
    if (!picture)
        if (Kits::GameLocalizationManager* texts = _gameLocalizationManager.Get()) {
            localized = texts->GetLocalizedImage(imageKey);
            if (localized) picture = &*localized;
        }
    if (Engine::Image* image = _pointsAnimationImage.Get()) {
        image->SetSprite(picture);
        // Switched off without a picture, since an image with no sprite would draw as a plain
        // rectangle.
        image->SetEnabled(picture != nullptr);
    }
    // Without its picture the element is named in the player's words.
    m_caption.clear();
    if (!picture) {
        Kits::GameLocalizationManager* texts = _gameLocalizationManager.Get();
        m_caption = texts && *imageKey ? texts->GetLocalizedValue(imageKey) : std::string(words);
        // An empty answer, or the key itself coming back, counts as no translation, so the player
        // never reads something like #MEGA_STREAK.
        if (m_caption.empty() || m_caption == imageKey) m_caption = words;
    }
    if (Engine::Text* caption = _pointsCaption.Get()) {
        caption->SetText(m_caption);
        // Caption and picture share the same spot, so just one of them is visible.
        caption->gameObject()->SetActive(!picture);
    }
}

Engine::Routine PointsImageAnimationController::PlayAnimation() {
    if (_delay > 0.0f) co_await Engine::WaitSeconds(_delay);
    // May be null; the badge then plays without sound or vibration.
    ISoundManager* sounds = _soundManager;
    if (_pendingBlackJackAnimation) {
        _pendingBlackJackAnimation = false;
        ShowElement("#WILD", "WILD JACK");
        if (sounds) sounds->PlayBlackJackSound(), sounds->DoCompletedColumnVibration();
        AddPointsAndPlay(GameManager::BLACKJACK_POINTS);
    } else if (_pending21PointsAnimation) {
        _pending21PointsAnimation = false;
        // This badge brings its own sprite when one is set, and the localized lookup is then
        // skipped.
        ShowElement("", "TWENTY-ONE", _21PointsSprite ? &*_21PointsSprite : nullptr);
        if (sounds) sounds->PlaySum21PointsSound(), sounds->DoCompletedColumnVibration();
        AddPointsAndPlay(GameManager::SUM_21_POINTS);
    } else if (_pending5CardsAnimation) {
        _pending5CardsAnimation = false;
        ShowElement("#5_CARDS", "FIVE CARDS");
        if (sounds) sounds->PlayComplete5CardsSound(), sounds->DoCompletedColumnVibration();
        AddPointsAndPlay(GameManager::FIVE_CARDS_POINTS);
    } else if (_pendingCompletionsInARow >= 2 && _pendingCompletionsInARow <= 6) {
        // The range check above keeps the index between 0 and 4.
        const StreakBadge& streak = STREAKS[_pendingCompletionsInARow - 2];
        _pendingCompletionsInARow = 0;
        ShowElement(streak.imageKey, streak.words);
        if (sounds) sounds->PlayComboSound(), sounds->DoComboVibration();
        AddPointsAndPlay(streak.points);
    } else if (_pendingNoBustAnimation) {
        _pendingNoBustAnimation = false;
        // Never doubled.
        _isMulti = false;
        ShowElement("#NO_BUST", "NO BUST");
        if (sounds) sounds->PlayComboSound(), sounds->DoComboVibration();
        AddPointsAndPlay(GameManager::NO_BUST_BONUS_POINTS);
    } else {
        // Nothing to show (a streak beyond six): the counter takes the match's points.
        if (_gameplayUI) _gameplayUI->SynchronizePoints();
        // No clip is played here, so no event would come to remove the badge.
        Remove();
    }
}

void PointsImageAnimationController::AddPointsAndPlay(int points) {
    // With _isMulti a badge worth 100 reads 200. The text is kept because OnStartMovingPoints
    // reads the amount back from it.
    m_shownText = std::to_string(_isMulti ? points * 2 : points);
    if (Engine::Text* text = _pointsAnimationText.Get()) text->SetText(m_shownText);
    if (Engine::Animation* animation = _animation.Get()) animation->Play(CLIP_NAME);
}

// Called by the clip's first event. The counter gets the number the badge shows, doubling
// included; if there is no text to parse, points stays 0.
void PointsImageAnimationController::OnStartMovingPoints() {
    int points = 0;
    std::from_chars(m_shownText.data(), m_shownText.data() + m_shownText.size(), points);
    if (_gameplayUI) _gameplayUI->AddPointsTextAnimation(points, _gameplayUI->TablePointOnDisplay(GetTextPosition()));
}

// Reached from the clip's last event, or early from PauseMenu when the menu opens over a running
// badge.
void PointsImageAnimationController::OnAnimationFinished() {
    if (Engine::Animation* animation = _animation.Get()) animation->Stop();
    // Flattened first, so the badge is already out of sight whenever the destruction takes effect.
    transform()->SetLocalScale({0, 0, 1});
    Remove();
}

void PointsImageAnimationController::Remove() {
    Engine::Destroy(gameObject());
}

// The points fly from the number itself; without a text they start from the middle of the badge's
// own transform.
Engine::Vector3 PointsImageAnimationController::GetTextPosition() const {
    if (const Engine::Text* text = _pointsAnimationText.Get()) return text->transform()->position();
    return transform()->position();
}

Engine::Template PointsImageAnimationController::PlaceholderTemplate() {
    return Engine::Template(
        "PointsBadge",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) rt->SetSizeDelta({300, 150});
            auto* badge = root.AddComponent<PointsImageAnimationController>();
            Engine::Image* plate = Picture("Plate", root.transform(), {300, 150});
            plate->SetColor({0.12f, 0.12f, 0.3f, 0.92f});
            plate->SetRaycastTarget(false);
            Engine::Image* picture = Picture("Picture", root.transform(), {280, 70}, {0, 30});
            picture->SetRaycastTarget(false);
            // Off until ShowElement has a sprite for it, so the badge doesn't flash an empty box
            // during the delay.
            picture->SetEnabled(false);
            badge->_pointsAnimationImage = picture;
            badge->_pointsCaption = Caption("Caption", root.transform(), {280, 60}, {0, 32}, 34, "", {1, 0.85f, 0.3f, 1}, 18);
            badge->_pointsAnimationText = Caption("Points", root.transform(), {280, 60}, {0, -34}, 44, "", Engine::Color::White(), 20);
            auto* animation = root.AddComponent<Engine::Animation>();
            auto clip = std::make_shared<Engine::AnimationClip>(CLIP_NAME, CLIP_LENGTH);
            clip->AddEvent({START_MOVING_POINTS_AT, "OnStartMovingPoints"});
            // Just before the end, so that it still falls inside the clip: a clip of 2 seconds
            // would fire it at 1.98. It must stay later than START_MOVING_POINTS_AT, because it
            // destroys the badge.
            clip->AddEvent({CLIP_LENGTH * 0.99f, "OnAnimationFinished"});
            animation->AddClip(clip, CLIP_NAME);
            animation->clip = clip;
            // AddPointsAndPlay starts the clip itself, once the delay is over and the number is
            // set.
            animation->playAutomatically = false;
            badge->_animation = animation;
        },
        true);
}

}  // namespace Sumtor

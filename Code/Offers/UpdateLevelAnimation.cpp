/*
 * Runs the level-up popup from its entrance to the claim of the reward and the choice of what
 * opens next. SetUp fills the widgets and starts Entrance; the claim button leads through
 * ClaimReward and ResponseClaimReward to CloseLevelUp, which starts FadeOut. The two routine
 * handles and _showing keep opening and closing from overlapping. The prizes flag in DataManager
 * must be set before SetUp, and CloseLevelUp clears it again.
 */
#include "Code/Offers/UpdateLevelAnimation.h"

#include <any>
#include <utility>

#include "Code/Analytics/RewardData.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"
#include "Code/Offers/MissionItemSupport.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Sent through the dispatcher after a successful claim only; a failed claim closes the popup
// without it.
constexpr const char* FINISHED_NOTICE = "finishedUpdateLevelAnimation";

// A free function that uses nothing of the popup, because it is started on the app object and goes
// on after the popup has closed.
Engine::Routine OpenInactiveCupsLater() {
    co_await Engine::WaitSeconds(UpdateLevelAnimation::INACTIVE_CUPS_DELAY);
    // Looked up after the wait, not before it. If there is no manager by then, the routine ends
    // with the inactive-cups flag still set, so a later close can try again.
    PopsManager* pops = AppAccess::Popups();
    if (!pops) co_return;
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    if (auto* popup = dynamic_cast<BattleCupsPopup*>(pops->GetPopup(PopupTypes::BATTLE_CUPS)))
        popup->ForceShowInactivePopup(true);
    pops->Populate({std::any(true)});
    if (DataManager* data = AppAccess::Data()) data->ShowInactiveBattleCupsPopup = false;
}

// Gives exactly 1 from the end of the duration on, so parts with different lengths can share one
// clock: at t = 1.2 a part of 1 second stays at 1 while a longer one still moves.
float Eased(Engine::Ease ease, float t, float duration) {
    return t >= duration ? 1.f : Engine::Easing::Evaluate(ease, t, duration);
}

}  // namespace

Engine::Template UpdateLevelAnimation::PlaceholderTemplate() {
    return Engine::Template(
        "UpdateLevelAnimation",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            // The component sits on the root and only the child panel is switched on and off, so
            // its routines can still run while the panel is hidden.
            auto* popup = root.AddComponent<UpdateLevelAnimation>();
            Engine::GameObject* panel = Element("LevelUpPanel", root.transform(), {0, 0});
            Stretch(panel);
            panel->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.7f});
            popup->_canvasGroup = panel->AddComponent<Engine::CanvasGroup>();
            Engine::Image* box = Picture("LevelUpBox", panel->transform(), {760, 900});
            box->SetColor({0.36f, 0.2f, 0.62f, 1});
            Engine::Transform* b = box->transform();
            popup->_congratText = FitLabel("Congrats", b, {700, 110}, {0, 360}, 56, "LEVEL UP!");
            popup->_shine = Picture("Shine", b, {420, 420}, {0, 90});
            popup->_badge = Picture("Badge", b, {300, 300}, {0, 90});
            popup->_badge->SetColor({0.85f, 0.85f, 0.9f, 1});
            // The badge's art names itself; the number sits on its lower half.
            popup->_levelNumber = FitLabel("LevelNumber", popup->_badge->transform(), {280, 120}, {0, -80},
                                           100, "1", {1, 0.85f, 0.1f, 1});
            popup->_levelNumber->SetOutlineWidth(0.2f);
            Engine::GameObject* sparks = Element("Particles", b, {10, 10}, {0, 90});
            popup->_particles = sparks->AddComponent<Engine::ParticleSystem>();
            // Entrance starts the particles itself, once SetUp has given them the colour of the
            // level.
            popup->_particles->main.playOnAwake = false;
            popup->_rewardText = FitLabel("Reward", b, {600, 90}, {0, -170}, 52, "");
            Engine::Text* claim = nullptr;
            popup->_claimButton =
                LabelledButton("ClaimButton", b, {420, 120}, {0, -330}, {0.2f, 0.7f, 0.35f, 1}, "CLAIM", 44,
                               Engine::Color::White(), &claim);
            popup->_claimText = claim;
            popup->_closeButton =
                LabelledButton("CloseButton", b, {90, 90}, {320, 400}, {0.5f, 0.2f, 0.2f, 1}, "X", 40,
                               Engine::Color::White(), nullptr);
            popup->_panel = panel;
            panel->SetActive(false);
        },
        true);
}

void UpdateLevelAnimation::Awake() {
    // Data assigned before Awake is kept; the shared set is only the fallback.
    if (!_data) _data = LevelDesignData::Shared();
}

void UpdateLevelAnimation::OnDestroy() {
    *m_alive = false;
    if (Engine::Button* claim = _claimButton.Get()) claim->onClick.Clear();
}

void UpdateLevelAnimation::SetUp(const PlayerLevels& levelData, std::function<void()> callbackOnClose) {
    // Without the flag nothing is changed, and the callback is neither stored nor called.
    DataManager* data = AppAccess::Data();
    if (!data || !data->GetShowPrizesPlayAnimation()) {
        Log::Show("UpdateLevelAnimation: no after-match sequence asked; the level-up stays closed");
        return;
    }
    // A fade-out left over from the last close would otherwise switch off the panel that is shown
    // below.
    if (_fading.IsRunning()) StopRoutine(_fading);
    if (_entrance.IsRunning()) StopRoutine(_entrance);
    _levelData = levelData;
    _onCloseAction = std::move(callbackOnClose);
    _showing = true;
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // Starts invisible; Entrance raises the alpha frame by frame.
        group->SetAlpha(0);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
        group->SetIgnoreParentGroups(true);
    }

    if (Engine::Text* title = _congratText.Get())
        title->SetText(MissionRewards::Localized("#CONGRATS_LEVELUP", false));
    if (Engine::Text* claim = _claimText.Get())
        claim->SetText(MissionRewards::Localized("#POPUP_BONUS_OFFER_CLAIM", false));

    const LevelDesignData* looks = _data.get();
    const std::string& figure = levelData.figure;
    if (Engine::Image* badge = _badge.Get()) badge->SetSprite(looks ? looks->GetLevelBadge(figure) : nullptr);
    if (Engine::Text* number = _levelNumber.Get()) {
        // Hidden and shown again around the change so the new outline shows.
        number->gameObject()->SetActive(false);
        number->SetText(std::to_string(levelData.level));
        number->SetOutlineColor(looks ? looks->GetLevelColor(figure) : Engine::Color{0, 0, 0, 1});
        number->gameObject()->SetActive(true);
    }
    const Engine::Color shineColor = looks ? looks->GetLevelShineColor(figure) : Engine::Color{1, 1, 1, 1};
    if (Engine::Image* shine = _shine.Get()) shine->SetColor(shineColor);
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->main.startColor = shineColor;

    if (Engine::Button* claim = _claimButton.Get()) {
        // The popup is reused, so the listener of the previous level-up has to go or one tap would
        // claim twice.
        claim->onClick.Clear();
        claim->onClick.Add(this, &UpdateLevelAnimation::ClaimReward);
        // Undoes the lock that ClaimReward put on the button.
        claim->SetInteractable(true);
    }
    if (Engine::Text* reward = _rewardText.Get()) {
        // Emptied first so that a level without a reward does not show the amount of the previous
        // one.
        reward->SetText("");
        const AmountType& amount = levelData.XPLevelUpReward;
        if (amount.amount > 0) MissionRewards::WriteReward(reward, amount.amount, amount.currencyId);
    }
    if (isActiveAndEnabled()) _entrance = StartRoutine(Entrance());
}

// Places the parts in their start pose before the first wait, then moves them all from one elapsed
// time until the popup's own fade is over.
Engine::Routine UpdateLevelAnimation::Entrance() {
    Engine::Transform* badge = _badge ? _badge->transform() : nullptr;
    auto* text = _congratText ? dynamic_cast<Engine::RectTransform*>(_congratText->transform()) : nullptr;
    // The rest positions are read only on the first run. An entrance can be stopped halfway, and
    // reading them again then would take a displaced position for the resting one.
    if (!_restKept) {
        if (badge) _badgeRest = badge->localPosition();
        if (text) _textRest = text->anchoredPosition();
        _restKept = true;
    }
    const Engine::Vector3 badgeStart = {_badgeRest.x, _badgeRest.y - ENTRANCE_DROP, _badgeRest.z};
    const Engine::Vector2 textStart = {_textRest.x, _textRest.y - ENTRANCE_DROP};
    if (badge) badge->SetLocalPosition(badgeStart);
    if (text) text->SetAnchoredPosition(textStart);
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Play();
    Engine::Image* claimImage = _claimButton ? _claimButton->GetComponent<Engine::Image>() : nullptr;
    const Engine::Color claimColor = claimImage ? claimImage->color() : Engine::Color::White();
    // Only the alpha goes to zero; the tint stays, and the loop brings the alpha back up to its
    // former value.
    if (claimImage) claimImage->SetColor({claimColor.r, claimColor.g, claimColor.b, 0});

    float t = 0;
    while (t < FADE_IN_SECONDS) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
        const float b = Eased(Engine::Ease::OutBack, t, BADGE_SECONDS);
        const float s = Eased(Engine::Ease::OutBack, t, TEXT_SECONDS);
        // With a rest at 90 and a drop of 200, the badge starts at -110, stands at -10 when b is
        // 0.5 and at 110 when b is 1.1. OutBack passes 1 before it settles, which makes the badge
        // overshoot a little.
        if (badge)
            badge->SetLocalPosition(
                {_badgeRest.x, badgeStart.y + (_badgeRest.y - badgeStart.y) * b, _badgeRest.z});
        if (text) text->SetAnchoredPosition({_textRest.x, textStart.y + (_textRest.y - textStart.y) * s});
        if (claimImage)
            claimImage->SetColor({claimColor.r, claimColor.g, claimColor.b,
                                  claimColor.a * Eased(Engine::Ease::Linear, t, CLAIM_FADE_SECONDS)});
        if (Engine::CanvasGroup* group = _canvasGroup.Get())
            group->SetAlpha(t >= FADE_IN_SECONDS ? 1 : t / FADE_IN_SECONDS);
    }
    // The popup's fade ends the routine; the slower parts land where they rest.
    if (badge) badge->SetLocalPosition(_badgeRest);
    if (text) text->SetAnchoredPosition(_textRest);
    if (claimImage) claimImage->SetColor(claimColor);
}

void UpdateLevelAnimation::ClaimReward() {
    // Locked before the request goes out, so a second tap cannot send a second claim while the
    // answer is pending.
    if (Engine::Button* claim = _claimButton.Get()) claim->SetInteractable(false);
    // Held off for the length of the claim; CloseLevelUp turns it on again.
    if (ZUVManager* app = AppAccess::App()) app->SetUpdateOnApplicationFocus(false);
    RewardData reward;
    reward.rewardType = RewardData::XP_LEVEL_UP;
    reward.level = _levelData.level;
    DataManager* data = AppAccess::Data();
    if (!data) return;
    std::weak_ptr<bool> alive = m_alive;
    // The answer can arrive after the popup has been destroyed, so it is dropped unless the popup
    // still exists.
    Engine::Ref<UpdateLevelAnimation> self(this);
    data->SendClaimLevelReward(reward,
                               [self, alive](bool success, const std::optional<AmountType>& amount) {
                                   if (alive.expired() || !self) return;
                                   self->ResponseClaimReward(success, amount);
                               },
                               {});
}

void UpdateLevelAnimation::ResponseClaimReward(bool success, const std::optional<AmountType>& /*reward*/) {
    if (!success) {
        MissionRewards::Alert("#ERROR", "#ERROR_GENERAL");
        // Closes as if by click, so the stored callback still runs and the sequence goes on after
        // a failed claim.
        CloseLevelUp(true);
        return;
    }
    MissionRewards::SaveBalance();
    Engine::Ref<UpdateLevelAnimation> self(this);
    // The close is handed over as a callback, so the popup stays up until the helper calls it. The
    // notice below does not wait for that callback.
    MissionRewards::ReloadBalanceThenFly({}, [self] {
        if (UpdateLevelAnimation* popup = self.Get()) popup->CloseLevelUp(true);
    });
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher()) dispatcher->Invoke(FINISHED_NOTICE);
}

void UpdateLevelAnimation::CloseLevelUp(bool closeByClick) {
    // Makes a repeated close harmless: a second call during the fade neither opens another popup
    // nor runs the callback again.
    if (!_showing) return;
    _showing = false;
    // Entrance and FadeOut both write the group's alpha, so the first must end before the second
    // starts.
    if (_entrance.IsRunning()) StopRoutine(_entrance);
    if (_fading.IsRunning()) StopRoutine(_fading);
    // Taken out of the member before anything else runs, so it is called at most once and a new
    // SetUp can store its own.
    std::function<void()> closeAction = std::exchange(_onCloseAction, nullptr);
    if (isActiveAndEnabled()) {
        _fading = StartRoutine(FadeOut());
    } else if (Engine::GameObject* panel = _panel.Get()) {
        // No frames to fade in: closed at once.
        panel->SetActive(false);
    }

    DataManager* data = AppAccess::Data();
    ZUVManager* app = AppAccess::App();
    const Missions* missions = data ? &data->GetPlayerData().missions : nullptr;
    if (closeByClick && missions && !missions->missionsData.empty()) {
        // The missions take precedence: a pending battle-cups result is kept for later.
        if (PopsManager* pops = AppAccess::Popups()) {
            pops->OpenPopup(PopupTypes::MISSIONS, true, true);
            // The missions are copied into the argument, so the popup does not depend on the
            // player data staying unchanged.
            pops->Populate({std::any(*missions)});
        }
    } else if (_showBattleCupsAfterClose && data) {
        if (data->ShowInactiveBattleCupsPopup) {
            // Started on the app rather than here, since the wait must not end with this popup.
            if (app) app->StartRoutine(OpenInactiveCupsLater());
        } else if (const auto& cups = data->BattleCupsEarnCupsSocketsData(); cups && cups->cups != 0) {
            if (PopsManager* pops = AppAccess::Popups()) {
                pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
                pops->Populate({std::any(false), std::any(cups->cups), std::any(true),
                                std::any(cups->showFullRankingAfter)});
            }
        }
        // Dropped in this whole branch, even if no cups popup was opened, so the same result is
        // not shown twice. It has to follow the block above, which still reads it.
        data->SetBattleCupsEarnCupsSocketsData(std::nullopt);
    }
    if (app) app->SetUpdateOnApplicationFocus(true);
    // From here SetUp refuses to open until the flag is set again.
    if (data) data->SetShowPrizesPlayAnimation(false);
    // The play tab's next step runs last: with the flag still set it would open this popup again.
    if (closeByClick && closeAction) closeAction();
}

// Fades from the alpha the group has now, so closing during the entrance does not make it flash:
// from 0.6, half the time gives 0.6 * (1 - 0.5) = 0.3.
Engine::Routine UpdateLevelAnimation::FadeOut() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    const float start = group ? group->alpha() : 1;
    float elapsed = 0;
    while (elapsed < FADE_OUT_SECONDS) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        if (Engine::CanvasGroup* g = _canvasGroup.Get())
            g->SetAlpha(elapsed >= FADE_OUT_SECONDS ? 0 : start * (1 - elapsed / FADE_OUT_SECONDS));
    }
    // Switched off only after the last frame of the fade; SetUp stops this routine if the popup
    // opens again earlier.
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}

}  // namespace VEDErire

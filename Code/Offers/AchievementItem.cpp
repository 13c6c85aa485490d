/*
 * Runs the achievement strip of one bet, from showing progress to claiming the reward and fading
 * out. ConfigurateAchievement has to come first: it caches the fade and the button's image, stores
 * the bet id that a claim posts, and wires the button only when the reward can be claimed. A press
 * goes through SendClaimAchievement to the data manager, and the answer comes back in a callback
 * that first checks that the strip still exists. After a success the balance is reloaded, and the
 * strip disappears only from the callback of that step.
 */
#include "Code/Offers/AchievementItem.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Offers/MissionItemSupport.h"
#include "Code/UI/Animations/ReflectionAnimation.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Animations/UpDownAnimation.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FadeEffectItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void AchievementItem::OnDestroy() {
    *m_alive = false;
    if (Engine::Button* claim = _reclaimButton.Get()) claim->onClick.Clear();
}

void AchievementItem::ConfigurateAchievement(const Achievement& achievementInfo, const std::string& betId) {
    m_fade = GetComponent<FadeEffectItem>();
    Engine::Button* claim = _reclaimButton.Get();
    _buttonImage = claim ? claim->GetComponent<Engine::Image>() : nullptr;
    // The strip can be configured many times. Clearing first keeps a second call from adding a
    // second listener, which would post the claim twice, and leaves no old claim handler on a
    // strip that is not claimable now.
    if (claim) claim->onClick.Clear();
    _betId = betId;

    const bool hasReward = HasReward(achievementInfo);
    // Set in both directions: a strip hidden earlier, for lack of a reward or after a claim, is
    // shown again once its bet has one.
    gameObject()->SetActive(hasReward);
    if (!hasReward) return;
    // A row faded out by a claim comes back whole.
    if (FadeEffectItem* fade = m_fade.Get())
        if (Engine::CanvasGroup* group = fade->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1);

    const bool claimable = achievementInfo.ableToClaim;
    if (claim) claim->SetInteractable(claimable);
    if (Engine::Image* image = _buttonImage.Get()) image->SetRaycastTarget(claimable);
    if (UpDownAnimation* hand = _hand.Get()) hand->gameObject()->SetActive(false);
    ScaleAndHighlightAnimation* highlight = _claimAnimation.Get();
    ReflectionAnimation* shine = _reflectionAnimation.Get();
    // Both effects are switched off before one is chosen, so a reused strip does not keep the
    // effect of its previous state.
    if (highlight) highlight->SetEnabled(false);
    if (shine) shine->SetEnabled(false);

    const AmountType& reward = achievementInfo.reward;
    if (claimable) {
        if (highlight) {
            // Set while the component is still disabled, so the flag is already in place when
            // enabling it.
            highlight->AutoStartAnimation = true;
            highlight->SetEnabled(true);
        }
        Write(_infoText1, MissionRewards::Localized(AFTER_CLAIM, true));
        MissionRewards::WriteReward(_amountText1.Get(), reward.amount, reward.currencyId);
        Write(_infoText2, MissionRewards::Localized(REWARDS, true));
        // The reward sits in the first pair here and in the second pair while progress is shown.
        // The unused amount is emptied, or it would keep the reward from the earlier state.
        Write(_amountText2, "");
        if (claim) claim->onClick.Add(this, &AchievementItem::SendClaimAchievement);
    } else {
        if (shine) {
            shine->AutoStartAnimation = true;
            shine->SetEnabled(true);
        }
        Write(_infoText1, " " + MissionRewards::Localized(BEFORE_FINISH, true));
        // With 3 plays made out of 10 needed, this reads "3/10".
        Write(_amountText1, std::to_string(achievementInfo.timesToClaimRewardPlayed) + "/" +
                                std::to_string(achievementInfo.timesToClaimReward));
        Write(_infoText2, MissionRewards::Localized(FREE, true));
        MissionRewards::WriteReward(_amountText2.Get(), reward.amount, reward.currencyId);
    }
}

void AchievementItem::SendClaimAchievement() {
    // Disabled before the request leaves, so a second press cannot post the same claim while the
    // answer is pending.
    if (Engine::Button* claim = _reclaimButton.Get()) claim->SetInteractable(false);
    MissionRewards::SaveBalance();
    DataManager* data = AppAccess::Data();
    if (!data) return;
    // m_alive belongs to the component, so the weak pointer expires with it. The callback captures
    // no bare this, and an answer that arrives after the strip is gone is dropped.
    std::weak_ptr<bool> alive = m_alive;
    Engine::Ref<AchievementItem> self(this);
    data->SendClaimAchievement(
        [self, alive](bool success) {
            if (alive.expired() || !self) return;
            self->OnClaimAnswer(success);
        },
        _betId);
}

void AchievementItem::OnClaimAnswer(bool success) {
    if (!success) {
        // The button stays disabled until the cell is configured again.
        MissionRewards::Alert("#OPS", "#ACHIEVEMENT_ERROR");
        return;
    }
    Engine::Ref<AchievementItem> self(this);
    MissionRewards::ReloadBalanceThenFly([self] {
        AchievementItem* item = self.Get();
        if (!item) return;
        if (FadeEffectItem* fade = item->m_fade.Get()) {
            // The strip is looked up again through the reference, since it may have gone while the
            // balance was loading. Without a fade component it is hidden at once.
            fade->ActivateFadeOut(true, FADE_OUT_SECONDS);
        } else {
            item->gameObject()->SetActive(false);
        }
    });
}

Engine::Template AchievementItem::PlaceholderTemplate() {
    return Engine::Template(
        "AchievementItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (Engine::RectTransform* rt = RectOf(&root)) rt->SetSizeDelta({420, 60});
            auto* item = root.AddComponent<AchievementItem>();
            Engine::Image* strip = root.AddComponent<Engine::Image>();
            strip->SetColor({0.25f, 0.2f, 0.45f, 0.9f});
            // ConfigurateAchievement resets the alpha on this group, so without it a faded strip
            // could not be brought back.
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<FadeEffectItem>();
            Engine::Transform* t = root.transform();
            item->_infoText1 = FitLabel("InfoText1", t, {140, 28}, {-130, 14}, 20, "ACHIEVEMENT");
            item->_amountText1 = FitLabel("AmountText1", t, {140, 28}, {-130, -14}, 20, "0/0");
            item->_infoText2 = FitLabel("InfoText2", t, {120, 28}, {20, 14}, 20, "FREE");
            item->_amountText2 = FitLabel("AmountText2", t, {120, 28}, {20, -14}, 20, "");
            Engine::Text* caption = nullptr;
            item->_reclaimButton = TextButton("ClaimButton", t, {110, 50}, {150, 0}, &caption);
            caption->SetText("CLAIM");
            if (auto* image = item->_reclaimButton->GetComponent<Engine::Image>())
                image->SetColor({0.2f, 0.7f, 0.35f, 1});
            item->_claimAnimation =
                item->_reclaimButton->gameObject()->AddComponent<ScaleAndHighlightAnimation>();
            Engine::GameObject* shineGo = TintedBox("Reflection", t, {30, 60}, {-200, 0}, {1, 1, 1, 0.3f});
            item->_reflectionAnimation = shineGo->AddComponent<ReflectionAnimation>();
            Engine::GameObject* hand = FitLabel("Hand", t, {60, 60}, {150, 50}, 30, "HAND")->gameObject();
            item->_hand = hand->AddComponent<UpDownAnimation>();
            hand->SetActive(false);
        },
        true);
}

}  // namespace VEDErire

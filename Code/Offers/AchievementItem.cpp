#include "Code/Offers/AchievementItem.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

std::string Localized(const char* key, bool upper) {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void AchievementItem::ConfigurateAchievement(const Achievement& achievementInfo, const std::string& betId) {
    m_betId = betId;
    const bool hasReward = achievementInfo.reward.amount > 0;
    gameObject()->SetActive(hasReward);
    if (!hasReward) return;
    const std::string reward = AppTextStyles::FormatTextByCurrency(
        achievementInfo.reward.amount, achievementInfo.reward.currencyId, true, false);
    const bool claimable = achievementInfo.ableToClaim;
    Write(_titleText, Localized(claimable ? AFTER_CLAIM : BEFORE_FINISH, false));
    if (claimable) {
        Write(_progressText, "");
        Write(_rewardText, reward);
    } else {
        Write(_progressText, std::to_string(achievementInfo.timesToClaimRewardPlayed) + "/" +
                                 std::to_string(achievementInfo.timesToClaimReward));
        Write(_rewardText, Localized(FREE, true) + " " + reward);
    }
    if (Engine::Button* claim = _claimButton.Get()) claim->gameObject()->SetActive(claimable);
}

Engine::Template AchievementItem::PlaceholderTemplate() {
    return Engine::Template(
        "AchievementItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({420, 60});
            auto* item = root.AddComponent<AchievementItem>();
            Engine::Image* strip = root.AddComponent<Engine::Image>();
            strip->SetColor({0.25f, 0.2f, 0.45f, 0.9f});
            item->_titleText = Label("AchievementTitle", root.transform(), {200, 56}, {-100, 0});
            item->_progressText = Label("AchievementProgress", root.transform(), {80, 56}, {40, 0});
            item->_rewardText = Label("AchievementReward", root.transform(), {120, 56}, {140, 0});
            Engine::Text* caption = nullptr;
            item->_claimButton = TextButton("ClaimButton", root.transform(), {90, 50}, {160, 0}, &caption);
            caption->SetText("CLAIM");
        },
        true);
}

}  // namespace VEDErire

/*
 * Fills a row of video reward slots from the server's list and can also build that row out of
 * plain labelled shapes. ConfigurateRewards pairs video i with slot i, picks the reward's look
 * from the currency and the button's look and action from the status, and returns the id of the
 * video to watch. It may run again on the same slots, so it resets whatever an earlier pass could
 * have left behind. ActiveRewardVideo presses a slot's button from code and so relies on the
 * listeners that pass attached.
 */
#include "Code/Offers/RewardsContainer.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Falls back to the key itself while the app or its localization manager is not there, so a label
// then shows the key.
std::string Localized(const std::string& key, bool upper) {
    ZUVManager* app = AppAccess::App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

void Show(Engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

// Answers null both for an index outside the row and for a slot whose reference is empty, so
// callers need only one check.
RewardItem* RewardsContainer::GetVideoRewardItems(int index) const {
    if (index < 0 || index >= static_cast<int>(_videoRewardItems.size())) return nullptr;
    return _videoRewardItems[static_cast<std::size_t>(index)].Get();
}

std::string RewardsContainer::ConfigurateRewards(const std::vector<VideoAds>& videoAds,
                                                 AvailableRewardAction available,
                                                 BlockedRewardAction blocked) {
    // Overwritten by each available video, so the last one wins: with statuses AVAILABLE (id 7),
    // BLOCKED, AVAILABLE (id 9) the answer is "9".
    std::string id;
    for (std::size_t i = 0; i < videoAds.size(); ++i) {
        RewardItem* item = GetVideoRewardItems(static_cast<int>(i));
        if (!item) break;  // no slot for the extra videos
        const VideoAds& video = videoAds[i];
        item->gameObject()->SetActive(true);
        if (Engine::Text* claimed = item->ClaimedText()) {
            claimed->SetText(Localized("#CLAIMED_VIDEO_REWARD", true));
            // Hidden on each pass because the slot may have shown a claimed video before; only the
            // last status branch shows it again.
            claimed->gameObject()->SetActive(false);
        }
        if (Engine::Text* claim = item->ClaimText()) claim->SetText(Localized("#VIDEO_REWARD_CLAIM", true));

        Engine::Text* reward = item->RewardText();
        Engine::Image* background = item->BackgroundImage();
        // These two currencies share the emoji text and differ in icon and background; every other
        // currency id gets the dollar sign, the money font and the gradient.
        if (video.currencyId == "ST" || video.currencyId == "GG") {
            const bool stars = video.currencyId == "ST";
            if (reward) {
                reward->SetText(AppTextStyles::GetTextWithEmoji(video.rewardAmount, stars ? "star" : "gg",
                                                                true, false, true));
                reward->SetFont(_fontOtherReward);
                reward->SetColorGradientPreset("");
            }
            if (background) background->SetColor(stars ? _videoAvailableStars : _videoAvailableGG);
        } else {
            if (reward) {
                reward->SetText("$" + Converters::NumberLocalizedAutodecimals(video.rewardAmount));
                reward->SetFont(_fontMoneyReward);
                reward->SetColorGradientPreset(_gradientMoneyFont);
            }
            if (background) background->SetColor(_videoAvailableReal);
        }

        Engine::Button* button = item->RewardButton();
        // Cleared before the status is looked at, so a repeated pass does not stack actions and a
        // slot that is no longer available loses its old one.
        if (button) button->onClick.Clear();
        Engine::Image* take = item->RewardButtonTakeImage();
        Engine::Image* icon = item->RewardButtonTakeIconImage();
        Engine::Text* claim = item->ClaimText();
        if (video.status == AVAILABLE) {
            if (button) {
                button->SetInteractable(true);
                if (available) button->onClick.Add(available);
            }
            Show(take, true);
            if (take) take->SetColor(_buttonTakeRewardOn);
            if (icon) icon->SetColor(_iconButtonTakeRewardOn);
            if (claim) claim->SetColor(_fontMaterialRewardOn);
            id = InvariantText::FromInt(video.id);
        } else if (video.status == BLOCKED) {
            if (button) {
                // A blocked slot stays pressable, because the press is what brings up the
                // locked-video tip.
                button->SetInteractable(true);
                // The listener keeps a reference instead of the raw pointer, since it can run long
                // after this call; the action must therefore accept a null item.
                Engine::Ref<RewardItem> slot(item);
                if (blocked) button->onClick.Add([blocked, slot] { blocked(slot.Get()); });
            }
            Show(take, true);
            if (take) take->SetColor(_buttonTakeRewardOff);
            if (icon) icon->SetColor(_iconButtonTakeRewardOff);
            if (claim) claim->SetColor(_fontMaterialRewardOff);
            // Has to come after the currency branch above, which has already painted the
            // background in the reward's colour.
            if (background) background->SetColor(_videoNotAvailable);
        } else {
            if (button) button->SetInteractable(false);
            // In a row made by Build this picture sits on the button's own object, so hiding it
            // also hides the play icon and the claim label below it. The claimed text hangs on the
            // background and stays visible.
            Show(take, false);
            Show(item->ClaimedText(), true);
        }
    }
    return id;
}

void RewardsContainer::ActiveRewardVideo(int position) {
    RewardItem* item = GetVideoRewardItems(position);
    // Runs the listeners directly, so the effect follows the slot's status: an available slot
    // starts its action, a blocked one shows its tip, and one with cleared listeners does nothing.
    // A position outside the row is ignored.
    if (Engine::Button* button = item ? item->RewardButton() : nullptr) button->onClick.Invoke();
}

RewardsContainer* RewardsContainer::Build(Engine::Transform* parent, int slots) {
    constexpr float SLOT_WIDTH = 230;
    constexpr float SLOT_GAP = 20;
    Engine::GameObject* root = WidgetBuild::Element(
        "RewardsContainer", parent, {slots * SLOT_WIDTH + (slots - 1) * SLOT_GAP, 300}, {0, -40});
    auto* container = root->AddComponent<RewardsContainer>();
    // Centre of the leftmost slot, with the row centred on its parent. For 4 slots the step is
    // 250, so the centres are -375, -125, 125 and 375, and the outer edges at -490 and 490 match
    // the root's width of 980.
    const float first = -(slots - 1) * (SLOT_WIDTH + SLOT_GAP) / 2;
    for (int i = 0; i < slots; ++i) {
        Engine::Image* background =
            WidgetBuild::Picture("Video" + InvariantText::FromInt(i + 1), root->transform(),
                                 {SLOT_WIDTH, 300}, {first + i * (SLOT_WIDTH + SLOT_GAP), 0});
        background->SetColor(container->_videoNotAvailable);
        auto* item = background->gameObject()->AddComponent<RewardItem>();
        item->_backgroundImage = background;
        item->_rewardText = WidgetBuild::FitLabel("Reward", background->transform(), {210, 80}, {0, 90}, 44,
                                                  "VIDEO " + InvariantText::FromInt(i + 1));
        Engine::Text* caption = nullptr;
        Engine::Button* button =
            WidgetBuild::TextButton("TakeButton", background->transform(), {200, 110}, {0, -70}, &caption);
        // The button's own caption stays blank because the wording goes into the separate claim
        // label, which ConfigurateRewards translates and recolours.
        caption->SetText("");
        item->_rewardButton = button;
        item->_rewardButtonTakeImage = button->GetComponent<Engine::Image>();
        item->_rewardButtonTakeIconImage =
            WidgetBuild::Picture("PlayIcon", button->transform(), {40, 40}, {-70, 0});
        item->_claimText =
            WidgetBuild::FitLabel("Claim", button->transform(), {140, 90}, {20, 0}, 32, "WATCH");
        item->_claimedText =
            WidgetBuild::FitLabel("Claimed", background->transform(), {210, 90}, {0, -70}, 34, "CLAIMED");
        item->_claimedText->gameObject()->SetActive(false);
        // Shown once a list gives the slot a video.
        background->gameObject()->SetActive(false);
        // Appended in order from left to right, which is what makes slot i the place of video i.
        container->_videoRewardItems.emplace_back(item);
    }
    return container;
}

}  // namespace VEDErire

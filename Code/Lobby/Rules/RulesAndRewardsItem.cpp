#include "Code/Lobby/Rules/RulesAndRewardsItem.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

std::string Localized(const std::string& key, bool upper) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    return localization ? localization->GetLocalizedText(key, upper) : key;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

AppTextStyles* TextStylesOfLobby() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    return ui ? ui->AppTextStyles() : nullptr;
}

}  // namespace

void RulesAndRewardsItem::OnDestroy() {
    if (_imageLoader) _imageLoader->StopImageLoader();
}

void RulesAndRewardsItem::SetConfig(const RulesRewardSource& mode, int index) {
    const std::string type = Upper(mode.GetRewardType(index));
    if (type == "S") {
        if (Engine::GameObject* special = _specialRewardItem.Get()) special->SetActive(true);
        if (Engine::Text* amount = _amountText.Get()) amount->gameObject()->SetActive(false);
        if (Engine::Text* caption = _rewardText.Get()) caption->SetText(Upper(mode.GetRewardName(index)));
        if (Engine::Image* picture = _specialRewardPicture.Get()) {
            ZUVManager* manager = ZUVManager::Instance();
            DataManager* data = manager ? manager->GetDataManager() : nullptr;
            if (!_imageLoader) _imageLoader.emplace();
            _imageLoader->LoadImage(picture, mode.GetReward(index).imgUrl, true,
                                    data ? data->GetPlayerData().repoEvents : std::string());
        }
        return;
    }
    if (Engine::GameObject* special = _specialRewardItem.Get()) special->SetActive(false);
    if (Engine::Text* amount = _amountText.Get()) {
        amount->gameObject()->SetActive(true);
        if (AppTextStyles* styles = TextStylesOfLobby())
            styles->FormatAndStylingTextPlay(amount, mode.GetAmount(index), type, false, false, true, false);
        else
            amount->SetText(AppTextStyles::GetEmojiByCurrency(type, false) +
                            AppCommonConfig::ConvertToKMB(mode.GetAmount(index), false));
        if (type == "B") amount->SetText(amount->text() + "  Bonus");
    }
    if (Engine::Text* caption = _rewardText.Get()) caption->SetText(Localized("#AWARDED_POSITION", true));
}

void RulesAndRewardsItem::SetPosition(int position, const std::string& /*from*/, const std::string& /*to*/) {
    const bool asText = position < 1 || _positionMedals.size() < static_cast<std::size_t>(position);
    if (Engine::Image* image = _positionImage.Get()) {
        image->gameObject()->SetActive(!asText);
        if (!asText) image->SetSprite(_positionMedals[static_cast<std::size_t>(position - 1)]);
    }
    if (Engine::Text* text = _positionText.Get()) {
        text->gameObject()->SetActive(asText);
        if (asText) text->SetText(std::to_string(position));
    }
    Engine::Text* caption = _rewardText.Get();
    if (!caption || !caption->text().empty()) return;
    std::string text;
    if (position == 1)
        text = Localized("#WINNER", false);
    else if (position == 2)
        text = Localized("#FINALIST", false);
    else
        text = std::to_string(position) +
               Localized(position == 3 ? "#RULES_AND_REWARDS_THIRD_ORD" : "#RULES_AND_REWARDS_ORD", false);
    caption->SetText(Upper(text));
}

void RulesAndRewardsHeaderItem::ConfigHeader() {
    if (Engine::Text* title = m_headerTitle.Get())
        title->SetText(Localized("#RULES_AND_REWARD_HEADER_ITEM", true));
}

}  // namespace VEDErire

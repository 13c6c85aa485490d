/*
 * Fills one row of a rewards list: a medal or number for the position, and either a currency
 * amount or a picture for a special prize. SetConfig reads the reward through a RulesRewardSource,
 * which TournamentRewardSource implements on top of a tournament mode, and SetPosition sets the
 * place. The two share the caption label: SetConfig writes it outright, while SetPosition fills it
 * only if it is empty. PlaceholderTemplate builds the row's objects in code and connects them to
 * the fields the other methods use.
 */
#include "Code/Lobby/Rules/RulesAndRewardsItem.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// Without a manager or localization the key itself is returned, unchanged even when upper is true,
// so "#WINNER" would appear as it stands.
std::string Localized(const std::string& key, bool upper) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    return localization ? localization->GetLocalizedText(key, upper) : key;
}

// Changes ASCII letters only: 'b' is 98, and 98 - 97 + 65 gives 66, 'B'. The bytes of accented
// letters in UTF-8 fall outside a to z and stay as they are.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Null if any link of the chain is absent; SetConfig then formats the amount itself.
AppTextStyles* TextStylesOfLobby() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    return ui ? ui->AppTextStyles() : nullptr;
}

}  // namespace

std::string TournamentRewardSource::GetRewardType(int index) const {
    return m_mode.GetRewardType(index);
}

std::string TournamentRewardSource::GetRewardName(int index) const {
    return m_mode.GetRewardName(index);
}

// The mode answers with a pointer that may be null; callers get a copy, or a default Reward, and
// need no null check.
Reward TournamentRewardSource::GetReward(int index) const {
    const Reward* reward = m_mode.GetReward(index);
    return reward ? *reward : Reward();
}

// A missing reward counts as an amount of 0.
float TournamentRewardSource::GetAmount(int index) const {
    const Reward* reward = m_mode.GetReward(index);
    return reward ? reward->amount : 0.f;
}

// The loader exists only if SetConfig has had a special picture to load.
void RulesAndRewardsItem::OnDestroy() {
    if (_imageLoader) _imageLoader->StopImageLoader();
}

// Type "S", in either case, is a special prize with a name and a picture; other types are shown as
// an amount. Both branches set the visibility of both parts, so a row can be configured again with
// another kind of reward.
void RulesAndRewardsItem::SetConfig(const RulesRewardSource& mode, int index) {
    const std::string type = Upper(mode.GetRewardType(index));
    if (type == "S") {
        if (Engine::GameObject* special = _specialRewardItem.Get()) special->SetActive(true);
        if (Engine::Text* amount = _amountText.Get()) amount->gameObject()->SetActive(false);
        if (Engine::Text* caption = _rewardText.Get()) caption->SetText(Upper(mode.GetRewardName(index)));
        if (Engine::Image* picture = _specialRewardPicture.Get()) {
            ZUVManager* manager = ZUVManager::Instance();
            DataManager* data = manager ? manager->GetDataManager() : nullptr;
            // Built on first need and kept, so that OnDestroy can stop the load.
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
        // Has to follow the formatting above, which writes the whole text: the suffix is added to
        // the finished amount, for type "b" as well, since type is already in upper case.
        if (type == "B") amount->SetText(amount->text() + "  Bonus");
    }
    if (Engine::Text* caption = _rewardText.Get()) caption->SetText(Localized("#AWARDED_POSITION", true));
}

void RulesAndRewardsItem::SetPosition(int position, const std::string& from, const std::string& to) {
    m_from = from;
    m_to = to;
    // With three medals, position 3 gives 3 < 3, false, and uses medal index 2; position 4 gives 3
    // < 4, true, and is written as "4". The test for position < 1 is needed for 0, which would
    // pass the size test and give index -1.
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
    // A caption already written by SetConfig, such as the prize name, is kept. The place is
    // written only into an empty label, for example when a special prize has no name.
    if (!caption || !caption->text().empty()) return;
    std::string text;
    if (position == 1)
        text = Localized("#WINNER", false);
    else if (position == 2)
        text = Localized("#FINALIST", false);
    else
        text = std::to_string(position) +
               Localized(position == 3 ? "#RULES_AND_REWARDS_THIRD_ORD" : "#RULES_AND_REWARDS_ORD", false);
    // Places 1 and 2 are words without a number, 3 has its own ending, and the rest share one, as
    // in 4 plus the common ending. Upper-casing here, not in Localized, treats number and ending
    // as one text.
    caption->SetText(Upper(text));
}

// The lambda builds the row under root and hands each created part to the matching field of the
// component.
Engine::Template RulesAndRewardsItem::PlaceholderTemplate() {
    return Engine::Template(
        "RulesAndRewardsItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (Engine::RectTransform* rect = RectOf(&root)) {
                // Hung from the top of the list: the view places rows downwards from there.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                // With the pivot on the top edge, the row's position is that of its top: at a
                // height of 130, a row at y -130 begins right where one at y 0 ends.
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({960, 130});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.84f, 0.86f, 0.92f, 1});
            auto* row = root.AddComponent<RulesAndRewardsItem>();
            Engine::Transform* t = root.transform();
            // The medal and the position number share the same place and size; SetPosition shows
            // one and hides the other.
            Engine::Image* medal = Picture("PositionMedal", t, {100, 100}, {-400, 0});
            medal->SetColor({0.98f, 0.78f, 0.22f, 1});
            row->_positionImage = medal;
            const Engine::Vector2 px{8, 8};
            // The number of sprites here decides how many places get a medal; SetPosition reads
            // the size of this list.
            row->_positionMedals = {Engine::Sprite::Create("1", px), Engine::Sprite::Create("2", px),
                                    Engine::Sprite::Create("3", px)};
            row->_positionText =
                Caption("Position", t, {100, 100}, {-400, 0}, 56, "#", {0.1f, 0.12f, 0.2f, 1}, 20);
            // Starts empty on purpose: SetPosition takes an empty caption as free to fill.
            row->_rewardText =
                Caption("Caption", t, {420, 60}, {-80, 25}, 36, "", {0.1f, 0.12f, 0.2f, 1}, 16);
            row->_amountText = Caption("Amount", t, {380, 90}, {270, 0}, 56, "", {0.1f, 0.12f, 0.2f, 1}, 20);
            Engine::Image* special = Picture("SpecialReward", t, {120, 120}, {350, 0});
            special->SetColor({0.55f, 0.6f, 0.75f, 1});
            row->_specialRewardItem = special->gameObject();
            Engine::Image* picture = Picture("Picture", special->transform(), {110, 110});
            row->_specialRewardPicture = picture;
            Caption("PrizeLabel", picture->transform(), {110, 40}, {0, 0}, 24, "PRIZE", {1, 1, 1, 1}, 12);
            // Hidden until SetConfig meets a special prize; it lies over the area of the amount
            // label, so the two are not meant to show together.
            special->gameObject()->SetActive(false);
        },
        true);
}

// Sets the translated heading in upper case; without a title label nothing happens.
void RulesAndRewardsHeaderItem::ConfigHeader() {
    if (Engine::Text* title = m_headerTitle.Get())
        title->SetText(Localized("#RULES_AND_REWARD_HEADER_ITEM", true));
}

}  // namespace VEDErire

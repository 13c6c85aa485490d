/*
 * Fills one row of the ranking with a player's name, rank, cups, first prize, medal and avatar.
 * UpdateData unpacks the list's untyped entry and hands it to Populate, which writes the labels
 * and leaves the choice between medal and number to UpdateMedalAndRank. A row can be filled again
 * for another player, so texts and pictures are replaced each time and a pending avatar load must
 * not outlive its player. PlaceholderTemplate builds such a row entirely in code.
 */
#include "Code/Lobby/BattleCups/BattleCupsScrollItem.h"

#include "Code/Lobby/BattleCups/BattleCupsPanels.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

void Show(Engine::Text* text, bool show) {
    if (text) text->gameObject()->SetActive(show);
}

}  // namespace

// Rich text: the cup icon at 110% of the text size, then a space and the number, so 12 reads as
// icon and "12".
std::string BattleCupsScrollItem::CupsText(int cups) {
    return "<size=110%><sprite name=\"realCups_outline\"></size> " + std::to_string(cups);
}

void BattleCupsScrollItem::OnDestroy() {
    // The loader exists only once a player with an avatar address has been shown.
    if (_avatarLoader) _avatarLoader->StopImageLoader();
}

void BattleCupsScrollItem::UpdateData(const std::any& data) {
    // The entry must hold a BattleCupPlayer by value. Any other type gives null here, and the row
    // keeps what it showed before.
    if (const auto* player = std::any_cast<BattleCupPlayer>(&data)) Populate(*player);
}

void BattleCupsScrollItem::Populate(const BattleCupPlayer& player) {
    if (Engine::Text* name = _usernameText.Get()) name->SetText(player.nickname);
    if (Engine::Text* rank = _rankText.Get()) rank->SetText(std::to_string(player.rank));
    if (Engine::Text* cups = _cupsNumberText.Get()) cups->SetText(CupsText(player.cups));
    if (player.prizes.empty()) {
        if (Engine::Text* prize = _prizeText.Get()) prize->SetText("-");
    } else {
        // Only the first prize is written, even if the player has several.
        BattleCupsTexts::WritePrize(_prizeText.Get(), player.prizes.front());
    }
    UpdateMedalAndRank(player.rank);
    if (Engine::Image* avatar = _avatarIcon.Get()) {
        if (player.avatarUrl.empty()) {
            // Stops a load begun for the previous player, whose picture could otherwise arrive
            // later and replace the default one.
            if (_avatarLoader) _avatarLoader->StopImageLoader();
            avatar->SetSprite(_defaultAvatarSprite);
        } else {
            // Created at the first address and then kept for later fills of this row.
            if (!_avatarLoader) _avatarLoader.emplace();
            _avatarLoader->LoadPlayerAvatar(avatar, player.avatarUrl, true, {});
        }
    }
    // A first prize of nothing reads as "no prize"; no prizes at all still show the dash.
    const bool noPrize = !player.prizes.empty() && player.prizes.front().amount <= 0;
    // An amount of 5 shows the prize with the bonus label, an amount of 0 shows only the "no
    // prize" text, and an empty list shows the dash with the bonus label.
    Show(_noPrizeText.Get(), noPrize);
    Show(_prizeText.Get(), !noPrize);
    Show(_bonusText.Get(), !noPrize);
}

void BattleCupsScrollItem::UpdateMedalAndRank(int rank) {
    // Off first, and on again only in the default case: ranks 1 to 3 are told by their medal,
    // while 4 and beyond show the number with the default medal. A rank of 0 or less also ends up
    // there.
    Show(_rankText.Get(), false);
    Engine::Image* medal = _medalIcon.Get();
    switch (rank) {
        case 1:
            if (medal) medal->SetSprite(_firstMedalSprite);
            break;
        case 2:
            if (medal) medal->SetSprite(_secondMedalSprite);
            break;
        case 3:
            if (medal) medal->SetSprite(_thirdMedalSprite);
            break;
        default:
            if (medal) medal->SetSprite(_defaultMedalSprite);
            Show(_rankText.Get(), true);
            if (Engine::GameObject* shine = _reflectionAnimation.Get()) shine->SetActive(false);
            break;
    }
}

Engine::Template BattleCupsScrollItem::PlaceholderTemplate() {
    return Engine::Template(
        "BattleCupsScrollItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({900, 110});
            Engine::Transform* t = root.transform();
            auto* row = root.AddComponent<BattleCupsScrollItem>();
            Engine::Image* background = Picture("Background", t, {900, 110});
            background->SetColor({0.16f, 0.2f, 0.32f, 1});
            const Engine::Vector2 px{8, 8};
            row->_defaultMedalSprite = Engine::Sprite::Create("medal", px);
            row->_firstMedalSprite = Engine::Sprite::Create("1st", px);
            row->_secondMedalSprite = Engine::Sprite::Create("2nd", px);
            row->_thirdMedalSprite = Engine::Sprite::Create("3rd", px);
            row->_defaultAvatarSprite = Engine::Sprite::Create("avatar", px);
            // Medal, shine and rank number share one place at the left end of the row;
            // UpdateMedalAndRank sets what is seen there.
            row->_medalIcon = Picture("Medal", t, {84, 84}, {-390, 0});
            Engine::GameObject* shine = Element("Shine", t, {84, 84}, {-390, 0});
            row->_reflectionAnimation = shine;
            row->_rankText = Caption("Rank", t, {84, 84}, {-390, 0}, 40, "", Engine::Color::White(), 20);
            row->_avatarIcon = Picture("Avatar", t, {84, 84}, {-290, 0});
            row->_avatarIcon->SetSprite(row->_defaultAvatarSprite);
            row->_usernameText =
                Caption("Nickname", t, {300, 50}, {-80, 20}, 36, "", Engine::Color::White(), 18);
            row->_usernameText->SetAlignment(Engine::TextAnchor::MiddleLeft);
            row->_cupsNumberText = Caption("Cups", t, {300, 44}, {-80, -26}, 30, "", {1, 0.85f, 0.3f, 1}, 16);
            row->_cupsNumberText->SetAlignment(Engine::TextAnchor::MiddleLeft);
            row->_prizeText = Caption("Prize", t, {220, 50}, {300, 16}, 36, "", Engine::Color::White(), 18);
            row->_bonusText = Caption("Bonus", t, {220, 36}, {300, -28}, 24, "BONUS", {0.7f, 0.9f, 1, 1}, 14);
            row->_noPrizeText =
                Caption("NoPrize", t, {220, 60}, {300, 0}, 30, "NO PRIZE", {0.7f, 0.7f, 0.7f, 1}, 14);
            // It lies over the prize and bonus labels: centred at height 0 and 60 high it spans
            // -30 to 30, and the prize spans -9 to 41. It therefore starts hidden, and Populate
            // shows either it or the other two.
            row->_noPrizeText->gameObject()->SetActive(false);
        },
        true);
}

}  // namespace VEDErire

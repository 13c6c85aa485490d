/*
 * Turns a match record into the row of prize labels and the one main prize above it. SetUp clears
 * the labels, fills them by one of two paths, for prize-table bets or for two players, and hides
 * the whole panel if nothing is left to show. Both paths end in SetMainPrize(), which takes the
 * first visible label of money, practice coins or stars, moves its text to the main prize and sets
 * up the count. The record is held only while SetUp runs, and the order of the steps matters
 * because later ones read what earlier ones left in the labels.
 */
#include "Code/Lobby/Matching/Results/SubMedalPanelRV.h"

#include <cmath>

#include "Code/Core/AppAccess.h"
#include "Code/Core/EventsManager.h"
#include "Code/Lobby/Matching/Results/ResultRecord.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// A label that is unset or gone is passed over, so the panel also works with some labels missing.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(const Engine::Ref<Engine::Text>& label, bool show) {
    if (Engine::Text* t = label.Get()) t->gameObject()->SetActive(show);
}

// Reads the label's own active flag and not that of its parents, so the answer holds even while
// the panel or the screen is hidden.
bool Shown(const Engine::Ref<Engine::Text>& label) {
    const Engine::Text* t = label.Get();
    return t && t->gameObject()->activeSelf();
}

// Whole amounts without decimals, others with two.
std::string Money(float amount) {
    return Converters::NumberLocalizedAutodecimals(amount);
}

}  // namespace

// The order here is the order on screen, since SetInitialState numbers the siblings by it. The
// main prize text is left out because it lies in another panel.
std::vector<Engine::Ref<Engine::Text>> SubMedalPanelRV::Texts() const {
    return {_real, _gg, _stars, _realCups, _realExtraCups, _fakeCups, _fakeExtraCups};
}

void SubMedalPanelRV::SetUp(MatchEndData& match, bool /*comeFromGamesView*/) {
    _matchEndData = &match;
    _dataManager = AppAccess::Data();
    // Removing before adding keeps a single registration however often the panel is set up.
    EventsManager::OnUnSubscribe.Remove(this, &SubMedalPanelRV::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &SubMedalPanelRV::UnsubscribeAll);
    Write(_mainPrizeText, "");
    // Has to run before the labels are filled: the previous match may have left texts, visibility
    // and a changed order behind.
    SetInitialState();
    if (ResultRecord::Multiplayer(match))
        SetUpMultiPlayer();
    else
        SetUpTwoPlayers();
    // The main prize has left the row by now. After a two-player money win without stars or cups
    // no label is visible, so the empty box is hidden too.
    bool any = false;
    for (const Engine::Ref<Engine::Text>& text : Texts()) any = any || Shown(text);
    if (!any) gameObject()->SetActive(false);
    // The record belongs to the caller and may not outlive this call. With the pointer cleared, a
    // later call of the set-up steps returns early.
    _matchEndData = nullptr;
}

void SubMedalPanelRV::SetInitialState() {
    // An earlier match without extra prizes may have hidden the panel.
    gameObject()->SetActive(true);
    int index = 0;
    for (const Engine::Ref<Engine::Text>& text : Texts()) {
        Show(text, false);
        Write(text, "");
        // Undoes the move to the front that SetDataFrom may have made for the last match. The
        // index grows only for labels that exist, so the numbers have no gaps.
        if (Engine::Text* t = text.Get()) t->transform()->SetSiblingIndex(index++);
    }
    // Gives the three currency labels the cup label's font size, so the row looks even.
    if (const Engine::Text* cups = _fakeCups.Get())
        for (const Engine::Ref<Engine::Text>& text : {_stars, _real, _gg})
            if (Engine::Text* t = text.Get()) t->SetFontSize(cups->fontSize());
}

// An ended match shows what the player really earned; one still open shows what first place would
// bring.
void SubMedalPanelRV::SetUpMultiPlayer() {
    if (!_matchEndData) return;
    MatchEndData& match = *_matchEndData;
    if (ResultRecord::Ended(match)) {
        if (const Player* own = ResultRecord::Own(match)) {
            // The zero for cups hides the cup label of each currency found, so this must come
            // before SetCupTexts, which would otherwise have its labels hidden again.
            if (!own->earnings.empty()) SetDataFrom(own->earnings, 0);
            SetCupTexts(*own);
        }
    } else if (const std::vector<PotPrize>* first = match.bet.GetPrizesByPosition(1)) {
        SetDataFrom(*first);
    }
    SetMainPrize();
}

void SubMedalPanelRV::SetUpTwoPlayers() {
    if (!_matchEndData) return;
    MatchEndData& match = *_matchEndData;
    // Runs first because it settles the earnings and fills the money or coin label, both of which
    // the final SetMainPrize() reads.
    SetMainPrize(match);
    if (ResultRecord::Ended(match))
        if (const Player* own = ResultRecord::Own(match)) {
            SetPrizeText("star", static_cast<float>(own->totalStarsPayment), _stars, false);
            SetCupTexts(*own);
        }
    SetMainPrize();
}

void SubMedalPanelRV::SetCupTexts(const Player& own) {
    // Host cups appear only alongside cups won: with 0 and 0 won and 5 for the host, nothing is
    // shown.
    if (own.realCupsWon == 0 && own.fakeCupsWon == 0) return;
    SetPrizeText("realCups", static_cast<float>(own.realCupsWon), _realCups, false);
    SetPrizeText("ggCups", static_cast<float>(own.fakeCupsWon), _fakeCups, false);
    SetPrizeText("realCups", static_cast<float>(own.realCupsHost), _realExtraCups, true);
    SetPrizeText("ggCups", static_cast<float>(own.fakeCupsHost), _fakeExtraCups, true);
}

// The leading plus matters beyond its looks: SetMainPrize() cuts off the first character when it
// moves the text.
void SubMedalPanelRV::SetReal(float amount) {
    Write(_real, "+" + StringUtilities::GetDollarString(Money(amount)));
    Show(_real, true);
}

// Currencies other than stars and practice coins count as money. A currency has one label, so a
// later amount in the same currency replaces the earlier text.
void SubMedalPanelRV::SetDataFrom(const std::vector<AmountType>& data, int cups) {
    const BetDefinition* bet = _matchEndData ? &_matchEndData->bet : nullptr;
    for (const AmountType& amount : data) {
        if (amount.currencyId == BetDefinition::CURRENCY_ID_STAR) {
            SetPrizeText("star", amount.amount, _stars, false);
        } else if (amount.currencyId == BetDefinition::CURRENCY_ID_GG) {
            SetPrizeText("gg", amount.amount, _gg, false);
            SetPrizeText("ggCups_outline", static_cast<float>(cups), _fakeCups, false);
        } else {
            SetReal(amount.amount);
            SetPrizeText("realCups_outline", static_cast<float>(cups), _realCups, false);
        }
        if (!bet) continue;
        // The pot the server marks for display leads the row.
        for (const ResultPrize& prize : bet->prizes) {
            // Only first place decides the order. Within its pots the first one marked for display
            // wins, and the break ends the search there.
            if (prize.position != 1) continue;
            for (const PositionPot& pot : prize.positionPot) {
                if (!pot.topDisplay) continue;
                const Engine::Ref<Engine::Text>& top = pot.currencyId == BetDefinition::CURRENCY_ID_GG ? _gg
                                                       : pot.currencyId == BetDefinition::CURRENCY_ID_STAR
                                                           ? _stars
                                                           : _real;
                if (Engine::Text* t = top.Get()) t->transform()->SetAsFirstSibling();
                break;
            }
        }
    }
}

void SubMedalPanelRV::SetDataFrom(const std::vector<PotPrize>& prizes) {
    // Each pot goes in as a list of one, so that its own cups stay with its currency.
    for (const PotPrize& prize : prizes) SetDataFrom({prize.prize}, prize.cups);
}

void SubMedalPanelRV::SetPrizeText(const std::string& prizeType, float amount,
                                   const Engine::Ref<Engine::Text>& text, bool useHostText) {
    if (amount == 0) {
        Show(text, false);
        return;
    }
    std::string value = "+" + AppTextStyles::GetTextWithEmoji(amount, prizeType, true, false, false);
    if (useHostText) value += "<size=60%> " + ResultRecord::Upper("#HOST");
    Write(text, value);
    Show(text, true);
}

// While the match is open the amount is the full total. Once it has ended the amount starts at 0
// and becomes the player's own share, so a loser gets no main prize.
void SubMedalPanelRV::SetMainPrize(MatchEndData& match) {
    BetDefinition& bet = match.bet;
    float amount = bet.total;
    if (ResultRecord::Ended(match)) {
        amount = 0;
        const Player* own = ResultRecord::Own(match);
        for (Player& player : match.players) {
            // Players without a result have no share yet, and bets for more than two are not
            // settled here.
            if (player.result.empty() || bet.multiPlayer > 2) continue;
            float share;
            if (player.result == Player::DRAWN_RESULT) {
                // A draw halves the total, and practice coins are rounded up to whole ones: a
                // total of 5 gives each player 3, while in money it stays 2.50.
                share = bet.total / 2;
                if (bet.currency == BetDefinition::CURRENCY_ID_GG) share = std::ceil(share);
            } else if (player.result == Player::WON_RESULT) {
                share = bet.total;
            } else {
                continue;
            }
            // Assigned and not appended, so showing the same record again does not add the share
            // twice.
            player.earnings = {AmountType(share, bet.currency)};
            // Compares addresses, which works because own points into this same list and the loop
            // does not resize it.
            if (&player == own) amount = share;
        }
    }
    if (amount == 0) {
        Write(_mainPrizeText, "");
        return;
    }
    if (bet.currency == BetDefinition::CURRENCY_ID_GG) {
        // A practice-coin total of an open match has not been rounded yet, so it is rounded up
        // here.
        Write(_gg, "+" + AppTextStyles::GetTextWithEmoji(std::ceil(amount), "gg", true, false, false));
        Show(_gg, true);
    } else {
        SetReal(amount);
    }
}

void SubMedalPanelRV::SetMainPrize() {
    // Only during a set-up: the record is the one being shown.
    if (!_matchEndData) return;
    const MatchEndData& match = *_matchEndData;
    // Without a prize for position 1 and without earnings there is nothing to count.
    std::optional<AmountType> prize;
    // First place is the starting choice; real earnings of an ended match replace it below.
    const std::vector<AmountType> first = match.bet.GetFirstPrizeByPosition(1);
    if (!first.empty()) prize = first.front();
    if (ResultRecord::Ended(match))
        if (const Player* own = ResultRecord::Own(match); own && !own->earnings.empty())
            if (std::optional<AmountType> picked = BetDefinition::GetBetType(own->earnings).amountType)
                prize = picked;

    // The first visible label in this order becomes the main prize and the others stay in the row.
    // With money and stars both shown, money moves up and stars remain.
    for (const Engine::Ref<Engine::Text>& source : {_real, _gg, _stars}) {
        const Engine::Text* from = source.Get();
        if (!from || !Shown(source)) continue;
        if (Engine::Text* main = _mainPrizeText.Get()) {
            // Drops the plus, so "+10" becomes "10". The test for empty is needed because
            // substr(1) throws on an empty string.
            main->SetText(from->text().empty() ? std::string() : from->text().substr(1));
            main->SetEnableVertexGradient(from->enableVertexGradient());
            main->SetColorGradientPreset(from->colorGradientPreset());
            main->SetFont(from->font());
        }
        // Hidden so that the same prize does not appear twice; SetUp's final check counts on this
        // as well.
        Show(source, false);
        break;
    }
    NumberCountingAnimation* count = _mainPrizeAnimation.Get();
    if (!count || !prize) return;
    const std::string& currency = prize->currencyId;
    const bool kmb = currency == BetDefinition::CURRENCY_ID_GG || currency == BetDefinition::CURRENCY_ID_STAR;
    count->ConfigureAnimation(prize->amount, 0, AppTextStyles::GetEmojiByCurrency(currency, false), kmb, -1);
}

void SubMedalPanelRV::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &SubMedalPanelRV::UnsubscribeAll);
}

// The event must not keep a callback into a destroyed panel.
void SubMedalPanelRV::OnDestroy() {
    UnsubscribeAll();
}

}  // namespace VEDErire

/*
 * Chooses the medal, icon and headline of the result screen from the match status and the
 * signed-in player's result. SetUp first resets what an earlier match may have left, then handles
 * an unfinished match, or an ended one by position or by won and lost. A draw is applied last and
 * overrides what those branches wrote. The small helpers skip references that are empty, so a
 * layout may lack some of the elements.
 */
#include "Code/Lobby/Matching/Results/MedalPanelRV.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/Results/ResultRecord.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/UI/Widgets/LightAnim.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Gradient(const Engine::Ref<Engine::Text>& label, bool on) {
    if (Engine::Text* t = label.Get()) t->SetEnableVertexGradient(on);
}

// Switches the whole game object on or off, not just the component.
template <class T>
void Show(const Engine::Ref<T>& target, bool show) {
    if (T* t = target.Get()) t->gameObject()->SetActive(show);
}

}  // namespace

bool MedalPanelRV::SetUp(const MatchEndData& match, bool /*comeFromGamesView*/) {
    // The copy has to be made before IsMultiplayer is called, because that method reads the member
    // and not the argument.
    matchEndData = match;
    dataManager = AppAccess::Data();
    ZUVManager* app = ZUVManager::Instance();
    localizationManager = app ? app->GetLocalizationManager() : nullptr;
    EventsManager::OnUnSubscribe.Remove(this, &MedalPanelRV::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &MedalPanelRV::UnsubscribeAll);

    // The texts and optional icons are blanked up front because the branches below set only what
    // they need. A position left from a fourth place would otherwise stay beside a gold medal.
    gameObject()->SetActive(true);
    Write(positionText, "");
    Write(m_result, "");
    Show(_resultBig, false);
    Show(_playerLevel, false);
    Show(medalIconNotFinished, false);

    const std::string status = CardTexts::Upper(match.status);
    if (status == MatchEndData::MATCH_STATUS_WAITING || status == MatchEndData::MATCH_STATUS_MATCH ||
        status == MatchEndData::MATCH_STATUS_TURN) {
        Write(m_result, ResultRecord::Upper("#RESULTS_VIEW_HEADER_REWARD"));
        // The gradient is off for the waiting headline and switched on again for an ended match,
        // so both branches must set it when the panel is reused.
        Gradient(m_result, false);
        SetMedals(fourthSprite);
        Show(medalIconNotFinished, true);
        if (Engine::Image* waiting = medalIconNotFinished.Get()) waiting->SetSprite(waitingSprite);
        return true;
    }
    // Any other status keeps the cleared panel and still counts as shown; false is kept for an
    // ended match without a usable result.
    if (status != MatchEndData::MATCH_STATUS_END) return true;

    Gradient(m_result, true);
    SetPlayerLevel();
    // An ended match without the player's record or result cannot be shown.
    const Player* own = ResultRecord::Own(match);
    if (!own || own->result.empty()) return false;

    if (IsMultiplayer()) {
        Log::ShowColor("****** multiplayer MATCH_STATUS_END earnings  " + ResultRecord::ListText(own->earnings),
                       "orange");
        // First place wins the headline whatever the earnings are. Second place with 2 USD reads
        // as a prize, while second place with an empty list gets the big no-prize text.
        if (own->resultPosition == 1)
            Write(m_result, ResultRecord::Upper("#YOU_HAVE_WON"));
        else if (HasPrizeEarnings(own->earnings))
            Write(m_result, ResultRecord::Upper("#prize"));
        else
            SetResultBig("#TOURNAMENT_NO_PRIZE");
        switch (own->resultPosition) {
            case 1: SetMedals(goldSprite); break;
            case 2: SetMedals(silverSprite); break;
            case 3: SetMedals(bronzeSprite); break;
            // Only positions outside the top three are written as a number, since the first three
            // have a medal of their own: position 5 gives the fourth sprite and "5".
            default:
                SetMedals(fourthSprite);
                Write(positionText, std::to_string(own->resultPosition));
        }
    } else {
        Log::ShowColor("****** single MATCH_STATUS_END earnings  " + ResultRecord::ListText(own->earnings),
                       "orange");
        if (own->result == Player::WON_RESULT) {
            Write(m_result, ResultRecord::Upper("#YOU_HAVE_WON"));
            SetMedals(goldSprite);
        } else if (own->result == Player::LOST_RESULT) {
            // A star payment or any entry in the earnings list is enough here, whereas the
            // multiplayer branch asks HasPrizeEarnings, which ignores stars.
            if (own->totalStarsPayment != 0 || !own->earnings.empty())
                Write(m_result, ResultRecord::Upper("#prize"));
            else
                SetResultBig("#POP_HISTORIAL_GGANIM_LOSS");
            SetMedals(silverSprite);
        }
    }
    // Runs after both branches, so it must undo them: a drawn player at position 4 has already
    // been given a number, and perhaps the big text, and both are removed before the tie headline
    // and icon are set.
    if (own->result == Player::DRAWN_RESULT) {
        Show(_resultBig, false);
        Write(positionText, "");
        Write(m_result, ResultRecord::Upper("#POP_HISTORIAL_GGANIM_TIE"));
        SetMedals(fourthSprite);
        Show(medalIconNotFinished, true);
        if (Engine::Image* tie = medalIconNotFinished.Get()) tie->SetSprite(tieSprite);
    }
    return true;
}

void MedalPanelRV::SetMedals(const Engine::Sprite& sprite) {
    if (Engine::Image* icon = medalIcon.Get()) icon->SetSprite(sprite);
    if (Engine::Image* big = medalIconBig.Get()) big->SetSprite(sprite);
}

// The normal headline is emptied so that the two texts never show together; the draw case in SetUp
// does the reverse.
void MedalPanelRV::SetResultBig(const std::string& key) {
    Write(m_result, "");
    Show(_resultBig, true);
    Write(_resultBig, ResultRecord::Upper(key));
}

// One matching entry is enough: 0 EUR followed by 2 USD gives true through the second entry, and
// an empty list gives false.
bool MedalPanelRV::HasPrizeEarnings(const std::vector<AmountType>& earnings) {
    for (const AmountType& earning : earnings)
        if (earning.amount > 0 && (earning.currencyId == "EUR" || earning.currencyId == "USD" ||
                                   earning.currencyId == BetDefinition::CURRENCY_ID_GG))
            return true;
    return false;
}

bool MedalPanelRV::IsMultiplayer() const {
    return ResultRecord::Multiplayer(matchEndData);
}

void MedalPanelRV::SetPlayerLevel() {
    Show(_playerLevel, false);
}

void MedalPanelRV::StopAnim() {
    if (LightAnim* shine = lights.Get()) shine->StopAnim();
}

void MedalPanelRV::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &MedalPanelRV::UnsubscribeAll);
}

void MedalPanelRV::OnDestroy() {
    UnsubscribeAll();
}

}  // namespace VEDErire

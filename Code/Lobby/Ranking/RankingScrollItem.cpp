/*
 * Fills one ranking row from a league entry, a tournament result or a match player, and opens that
 * player's profile on a tap. Tournament and match data are turned into a RankingItem and go
 * through the league Populate, after which their own code adjusts the widgets it wrote. The
 * display flags (_showCups, _setMedals, _setBandsColor and the like) are shared by those paths, so
 * they must be set before that call. Awake has to supply the colour setup first, because the
 * styling code dereferences it. The small helpers skip a widget reference that yields null, so a
 * row may lack some parts.
 */
#include "Code/Lobby/Ranking/RankingScrollItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Switches the whole game object that carries the component, so children and sibling components on
// that object appear or vanish with it.
template <class C>
void ShowPart(const Engine::Ref<C>& part, bool on) {
    if (C* c = part.Get()) c->gameObject()->SetActive(on);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Paint(const Engine::Ref<Engine::Image>& image, Engine::Color color) {
    if (Engine::Image* i = image.Get()) i->SetColor(color);
}

// The gradient is switched on here as well as chosen, so the label does not depend on its earlier
// setup. The gradient and the stroke are passed by name and belong together as one colour set.
void Style(const Engine::Ref<Engine::Text>& label, const std::string& gradient, const std::string& stroke) {
    if (Engine::Text* t = label.Get()) {
        t->SetEnableVertexGradient(true);
        t->SetColorGradientPreset(gradient);
        t->SetMaterial(stroke);
    }
}

// Painting with alpha 0 hides an image while its object stays active, so a later Paint or SetColor
// is enough to bring it back.
constexpr Engine::Color TRANSPARENT{1, 1, 1, 0};

std::string ToUpper(std::string text) {
    // Only ASCII letters change, independent of the locale: "st" becomes "ST", and the bytes of a
    // multi-byte character stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void RowRewardPicture::SetActive(bool active) const {
    if (Engine::GameObject* go = root.Get()) go->SetActive(active);
}

void RankingScrollItem::Awake() {
    _zuvManager = ZUVManager::Instance();
    if (ZUVManager* manager = _zuvManager.Get()) {
        _dataManager = manager->GetDataManager();
        _localizationManager = manager->GetLocalizationManager();
    }
    // A setup assigned beforehand wins; the shared one fills the gap. _setupColors is later
    // dereferenced without a check, whereas the band code tests _leagueSetUp before using it.
    if (!_setupColors) _setupColors = CellColorSetup::Shared();
    if (!_leagueSetUp) _leagueSetUp = LeagueBandSetup::Shared();
}

void RankingScrollItem::OnEnable() {
    // The id is kept because OnDisable needs it to remove exactly this handler. Without that
    // pairing, a row switched off and on again would open the profile twice per tap.
    if (Engine::Button* b = button.Get()) _tapId = b->onClick.Add([this] { ShowUserProfile(); });
}

void RankingScrollItem::OnDisable() {
    if (Engine::Button* b = button.Get()) b->onClick.Remove(_tapId);
    _tapId = 0;
}

void RankingScrollItem::OnDestroy() {
    // Each loader is created on its first use, so a row that never showed a given kind of picture
    // has nothing to stop here.
    if (_avatarLoader) _avatarLoader->StopImageLoader();
    if (_rewardLoader) _rewardLoader->StopImageLoader();
    if (_gameIconLoader) _gameIconLoader->StopImageLoader();
}

void RankingScrollItem::UpdateData(const std::any& data) {
    // The pointer form of any_cast gives null on a different type instead of throwing. The held
    // type must match exactly, and data of a third type leaves the row as it was.
    if (const auto* item = std::any_cast<RankingItem>(&data))
        Populate(*item);
    else if (const auto* result = std::any_cast<TournamentResultItem>(&data))
        Populate(*result);
}

std::string RankingScrollItem::Localized(const std::string& key, bool upper) const {
    // Without a localization manager the key itself is shown, and the upper flag then has no
    // effect.
    return _localizationManager ? _localizationManager->GetLocalizedText(key, upper) : key;
}

std::string RankingScrollItem::PlatformCurrency() const {
    const ConfigAppData* config = _dataManager ? _dataManager->AppConfig() : nullptr;
    return config ? config->platformCurrency : std::string(ConfigAppData::ISO_DOLLAR);
}

bool RankingScrollItem::PracticeLeagueShown() const {
    // Reads the league layout's static scroll type, so the answer depends on the list currently
    // chosen there and not on this row's data.
    return LayoutLeague::m_scrollType == RankingData::Type::FAKE;
}

double RankingScrollItem::ReadScore(const std::string& score) {
    double value = 0;
    const char* begin = score.data();
    const char* end = begin + score.size();
    while (begin < end && *begin == ' ') ++begin;
    // from_chars accepts a minus sign but neither leading spaces nor a plus, so those are stepped
    // over first: " +12.5" reads as 12.5.
    if (begin < end && *begin == '+') ++begin;
    const auto [last, error] = std::from_chars(begin, end, value);
    // The whole remaining text must be a number. "12,5" stops at the comma and reads 0, as do an
    // empty text and a trailing space. The isfinite test is needed because from_chars also accepts
    // "inf" and "nan".
    if (error != std::errc() || last != end || !std::isfinite(value)) {
        Engine::Debug::LogWarning("RankingScrollItem: the score '" + score + "' is not a number; it reads 0");
        return 0;
    }
    return value;
}

std::string RankingScrollItem::AmountText(float amount) {
    std::string text = Converters::NumberLocalizedAutodecimals(amount);
    // The limit counts the characters of the formatted text, separators included: nine are kept as
    // they are, ten or more switch to the short transaction form.
    if (text.size() < 10) return text;
    return Converters::ConvertToKMBTransaction(amount, true);
}

void RankingScrollItem::SetNickname(Engine::Color color, const std::string& stroke) const {
    if (Engine::Text* t = m_playerNickname.Get()) {
        t->SetColor(color);
        // An empty stroke means "keep the current material", which is how callers change the
        // colour alone.
        if (!stroke.empty()) t->SetMaterial(stroke);
    }
}

// ---------------------------------------------------------------- league row

void RankingScrollItem::Populate(const RankingItem& item) {
    const std::string ownNickname = _dataManager ? _dataManager->GetPlayerData().nickname : std::string();
    // Must be settled before SetMedals and the band code, which both read it. The player's own row
    // turns green at rank 7 or without a rank (0), but at rank 2 it keeps the second-place look.
    // The empty check stops nameless entries from matching while the own nickname is unknown.
    _isGreenRow = (item.rank == 0 || item.rank >= 4) && !ownNickname.empty() && item.nickname == ownNickname;

    // The old picture is cleared first, since the new one is loaded only when the item has an
    // avatar address; otherwise a refilled row would keep the previous player's face.
    if (Engine::Image* avatar = m_playerAvatar.Get()) avatar->SetSprite(nullptr);
    if (Engine::Image* bg = m_background.Get()) bg->SetSprite(defaultBackGround);
    // The copy outlives this call because ShowUserProfile takes the player id from it when the row
    // is tapped.
    _itemData = item;
    if (_setMedals) SetMedals(item.rank);

    // Rank 0 stands for no position and shows "-" here, while the results views' label writes the
    // number as it is.
    Write(m_rankingPos, item.rank == 0 ? std::string("-") : std::to_string(item.rank));
    Write(m_rankingResultsViewPos, std::to_string(item.rank));

    // The newer prize form counts when its first entry says anything, even an amount of 0.
    const bool newerForm =
        !item.prizes.empty() && (item.prizes[0].amount != 0 || !item.prizes[0].currencyId.empty());
    _isNewPrize = newerForm;
    // This flag is what allows SetLeagueStyle to read prizes[1]; it is true only when at least two
    // entries exist.
    _isMultiplePrize = newerForm && item.prizes.size() > 1;
    const float amount = newerForm ? item.prizes[0].amount : item.award;
    const std::string amountText = AmountText(amount);

    // The two prize forms write to different labels: the newer one to _prizeSingle or the
    // _prizeMultiple pair, the older one to m_awarded. The older branch therefore hides
    // _prizeSingle.
    if (newerForm) {
        SetLeagueStyle(item, amount);
    } else {
        ShowPart(_prizeSingle, false);
        if (Engine::Image* flag = _countryFlag.Get(); flag && _localizationManager) {
            if (auto sprite = _localizationManager->GetCountryFlag(item.country)) flag->SetSprite(*sprite);
            FlagPlaceholder::Show(flag, item.country);
        }
        const CellColorSetup& colors = *_setupColors;
        // The older form picks emoji or sign, gradient and stroke by currency code. The comparison
        // is exact, so lower-case codes match none of these branches.
        if (item.currency == "ST") {
            Write(m_awarded, StringUtilities::GetStarsEmoji() + amountText);
            Style(m_awarded, colors.PinkGradient, colors.StrokePink);
        } else if (item.currency == "EUR") {
            Write(m_awarded, "$" + amountText);
            Style(m_awarded, colors.GreenGradient, colors.StrokeGreen);
        } else if (item.currency == "GG") {
            Write(m_awarded, StringUtilities::GetGGEmoji() + amountText);
            Style(m_awarded, colors.BlueGradient, colors.StrokeBlue);
        }
    }

    if (Engine::Image* avatar = m_playerAvatar.Get(); avatar && !item.avatarUrl.empty()) {
        if (!_avatarLoader) _avatarLoader.emplace();
        const std::string repo =
            _dataManager ? _dataManager->GetPlayerData().repoAvatar.xsmall : std::string();
        _avatarLoader->LoadPlayerAvatar(avatar, item.avatarUrl, true, repo);
    }
    Write(m_playerNickname, item.nickname);

    std::string number = Converters::NumberLocalized(item.crowns, "n0");
    // The short form starts at 1,000,000; a score of 999,999 is still written out in full. Match
    // rows switch it off through _setKMBvalue.
    if (item.crowns > 999999 && _setKMBvalue) number = Converters::ConvertToKMB(item.crowns, true);
    // The first flag that holds decides the text: cups, then "now playing", then a pending
    // challenge, and the plain number last. A row with _showCups set never reaches the two match
    // texts.
    if (_showCups) {
        const char* cup = PracticeLeagueShown() ? "ggCups_outline" : "realCups_outline";
        Write(m_crowns, AppTextStyles::GetEmoji(cup, SIZE_CUPS, false) + " " + number);
    } else if (_isPlayingNow) {
        Write(m_crowns, Localized("#POP_GAME_RESULT_NOW_PLAYING", false));
    } else if (_isRivalChallenge) {
        Write(m_crowns, Localized("#PENDING_PLAY", true));
    } else {
        Write(m_crowns, number);
    }

    if (_setBandsColor) SetBandsColors(item.rank);
    // Comes after SetBandsColors so that the player's own bands replace the ones chosen by rank.
    if (_isGreenRow && _leftBackground && _rightBackground && _leagueSetUp) {
        _leftBackground->SetSprite(_leagueSetUp->_playerLeft);
        _rightBackground->SetSprite(_leagueSetUp->_playertRight);
    }
}

void RankingScrollItem::SetLeagueStyle(const RankingItem& item, float amount) {
    ShowPart(_prizeSingle, !_isMultiplePrize);
    Show(_prizeMultiple, _isMultiplePrize);

    const std::string platform = PlatformCurrency();
    // Without a symbol table the currency code itself stands in front of the amount, so the money
    // text still names its currency.
    const std::string symbol = _localizationManager && _localizationManager->currencySymbols
                                   ? _localizationManager->currencySymbols->GetSymbol(platform, false)
                                   : platform;
    const std::string money = symbol + " " + AmountText(amount);
    // With several prizes the entries are read by position: the first as money, the second as GG.
    // Their currency ids are not consulted, and entries after the second are not shown.
    if (_isMultiplePrize) {
        Write(_prizeMultipleMoney, money);
        Write(_prizeMultipleGG, StringUtilities::GetGGEmoji() + " " + AmountText(item.prizes[1].amount));
    } else if (Engine::Text* single = _prizeSingle.Get()) {
        // The id is normalised before it is compared with the platform currency. A match shows the
        // money text in RealColorAmount; a different id shows the amount with the GG emoji in
        // FakeColorAmount.
        if (StringUtilities::ChangeToDollar(item.prizes[0].currencyId) == platform) {
            single->SetText(money);
            single->SetColor(RealColorAmount);
        } else {
            single->SetText(StringUtilities::GetGGEmoji() + " " + AmountText(amount));
            single->SetColor(FakeColorAmount);
        }
    }

    // The game icon and the country flag exclude each other. Each branch hides one and reactivates
    // the other, because the previous fill may have left them the other way round.
    if (!item.gameImage.empty()) {
        ShowPart(_countryFlag, false);
        if (Engine::Image* icon = _gameIcon.Get()) {
            icon->gameObject()->SetActive(true);
            if (!_gameIconLoader) _gameIconLoader.emplace();
            // The callback holds its own copy of the reference and not the row, so an answer that
            // arrives after the image is gone finds null and does nothing.
            Engine::Ref<Engine::Image> target = _gameIcon;
            _gameIconLoader->LoadImageByCache(item.gameImage,
                                              [target](const Engine::Sprite& sprite) {
                                                  if (Engine::Image* i = target.Get()) i->SetSprite(sprite);
                                              },
                                              {});
        }
    } else {
        ShowPart(_gameIcon, false);
        if (Engine::Image* flag = _countryFlag.Get()) {
            flag->gameObject()->SetActive(true);
            if (_localizationManager)
                if (auto sprite = _localizationManager->GetCountryFlag(item.country))
                    flag->SetSprite(*sprite);
            FlagPlaceholder::Show(flag, item.country);
        }
    }
}

void RankingScrollItem::SetMedals(int rank) {
    ShowPart(m_rankingPos, false);
    ShowPart(_medal, true);
    const CellColorSetup& c = *_setupColors;
    // The cases are ordered by priority: the own row, then _setDefaultPlayer, then the three medal
    // places, then the plain look. With _setDefaultPlayer set, even rank 1 gets the default
    // colours.
    if (_isGreenRow) {
        SetNickname(c.GreenName, {});
        if (m_rankIcon) {
            m_rankIcon->SetColor(c.GreenCircle);
            Paint(_ring, TRANSPARENT);
        }
        ShowPart(m_rankingPos, true);
        if (Engine::Text* pos = m_rankingPos.Get()) pos->SetColor(c.GreenName);
        Paint(m_outline, c.GreenCircle);
        // Undoes the medal switched on at the top of the method, since the green row shows its
        // rank as a number instead.
        ShowPart(_medal, false);
    } else if (_setDefaultPlayer) {
        SetNickname(c.DefaultName, {});
        if (Engine::Image* bg = m_background.Get()) bg->SetSprite(defaultBackGround);
        Paint(m_rankIcon, c.DefaultCircle);
        Paint(m_outline, c.DefaultCircle);
        ShowPart(m_outline, true);
        Paint(_ring, TRANSPARENT);
    } else if (rank >= 1 && rank <= 3) {
        const Engine::Color names[] = {c.FirstName, c.SecondName, c.ThirdName};
        const std::string strokes[] = {c.FirstNameStroke, c.SecondNameStroke, c.ThirdNameStroke};
        const Engine::Color circles[] = {c.FirstCircle, c.SecondCircle, c.ThirdCircle};
        const Engine::Sprite* backgrounds[] = {&firstBackGround, &secondBackGround, &thirdBackGround};
        const Engine::Sprite* medals[] = {&_firstMedal, &_secondMedal, &_thirdMedal};
        // The arrays start at 0 and ranks at 1, so rank 3 reads index 2. The branch condition
        // keeps the index within 0 to 2.
        const int i = rank - 1;
        SetNickname(names[i], strokes[i]);
        if (Engine::Image* bg = m_background.Get()) bg->SetSprite(*backgrounds[i]);
        Paint(m_outline, circles[i]);
        if (Engine::Image* medal = _medal.Get()) medal->SetSprite(*medals[i]);
    } else {
        SetNickname(c.DefaultName, {});
        ShowPart(_medal, false);
        ShowPart(m_rankingPos, true);
        Paint(m_outline, c.DefaultCircle);
    }
}

void RankingScrollItem::SetBandsColors(int rank) {
    if (!_leagueSetUp) return;
    const LeagueBandSetup& b = *_leagueSetUp;
    // The default bands are the starting choice, so rank 0 and ranks from 4 on need no case of
    // their own.
    const Engine::Sprite* left = &b._defaultLeft;
    const Engine::Sprite* right = &b._defaultRight;
    if (rank == 1) left = &b._firstLeft, right = &b._firstRight;
    if (rank == 2) left = &b._secondLeft, right = &b._secondRight;
    if (rank == 3) left = &b._thirdLeft, right = &b._thirdRight;
    if (Engine::Image* l = _leftBackground.Get()) l->SetSprite(*left);
    if (Engine::Image* r = _rightBackground.Get()) r->SetSprite(*right);
}

// ---------------------------------------------------------------- tournament rows

void RankingScrollItem::Populate(const TournamentResultItem& item) {
    // The score may carry decimals ("12.5"): it is read as a number and its whole part is the
    // row's score, so that the row never shows 0 for a score it could read.
    const double score = ReadScore(item.score);
    RankingItem ranking;
    ranking.avatarUrl = item.avatarUrl;
    ranking.country = item.country;
    ranking.rank = item.ranking_position;
    ranking.id = item.userId;
    ranking.nickname = item.username;
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined. "12.9" gives 12, and "3000000000" gives 2147483647.
    ranking.crowns = static_cast<int32_t>(
        std::clamp(std::trunc(score), static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max())));
    // Switched off before the shared Populate so that the score gets no cup emoji. The flag stays
    // off for this row afterwards.
    _showCups = false;
    Populate(ranking);

    // These steps must follow the shared Populate, which hides _prizeSingle for an item without
    // newer prizes. The prize label is shown before styling because the styling may hide it again.
    ShowPart(m_awarded, false);
    _specialRewardItem.SetActive(false);
    ShowPart(_prizeSingle, true);
    SetStylePrizeForTournament(item);

    // Replaces the whole number written by the shared Populate with the full score, so "12.5"
    // keeps its decimals and a clamped value is not what the player sees.
    Write(m_crowns, Converters::NumberLocalizedAutodecimals(score));
    SetBandsColors(item.ranking_position);
}

void RankingScrollItem::SetStylePrizeForTournament(const TournamentResultItem& item) {
    // Upper-casing makes the type codes case-insensitive: type "b" with reward "5" gives "$5
    // Bonus". The reward text itself is inserted unformatted.
    const std::string type = ToUpper(item.rewardType);
    const CellColorSetup& c = *_setupColors;
    if (type == "F") {
        Write(_prizeSingle, StringUtilities::GetGGEmoji() + item.reward);
        Style(_prizeSingle, c.BlueGradient, c.StrokeBlue);
    } else if (type == "ST") {
        Write(_prizeSingle, StringUtilities::GetStarsEmoji() + item.reward);
        Style(_prizeSingle, c.PinkGradient, c.StrokePink);
    } else if (type == "R") {
        Write(_prizeSingle, "$" + item.reward);
        Style(_prizeSingle, c.GreenGradient, c.StrokeGreen);
    } else if (type == "B") {
        Write(_prizeSingle, "$" + item.reward + " Bonus");
        Style(_prizeSingle, c.GreenGradient, c.StrokeGreen);
    } else if (type == "S") {
        // A special reward is a picture, so the text label gives way to it. An unknown or empty
        // type ends in the last branch, with no prize text at all.
        ShowPart(_prizeSingle, false);
        ShowSpecialReward(item.rewardUrl);
    } else {
        ShowPart(_prizeSingle, false);
    }
}

void RankingScrollItem::ShowSpecialReward(const std::string& rewardUrl) {
    _specialRewardItem.SetActive(true);
    if (Engine::Image* picture = _specialRewardItem.prizeImage.Get()) {
        // The loader is a member so that it outlives this call and OnDestroy can stop a load still
        // running.
        if (!_rewardLoader) _rewardLoader.emplace();
        const std::string repo = _dataManager ? _dataManager->GetPlayerData().repoEvents : std::string();
        _rewardLoader->LoadImage(picture, rewardUrl, true, repo);
    }
}

void RankingScrollItem::ShowPlayerRakingEvents(const TournamentResultItem* item) {
    if (!item) {
        Engine::Debug::LogError("RankingScrollItem: no standing of the player to show; the row is hidden");
        gameObject()->SetActive(false);
        return;
    }
    // This row stands for the signed-in player, so avatar and country come from the local player
    // data, while name, rank, score and reward come from the standing.
    if (Engine::Image* avatar = m_playerAvatar.Get(); avatar && _dataManager) {
        if (!_avatarLoader) _avatarLoader.emplace();
        _avatarLoader->LoadPlayerAvatar(avatar, _dataManager->GetPlayerData().avatarUrl, true,
                                        _dataManager->GetPlayerData().repoAvatar.xsmall);
    }
    Write(m_playerNickname, item->username);
    if (Engine::Image* flag = _countryFlag.Get(); flag && _localizationManager && _dataManager) {
        if (auto sprite = _localizationManager->GetCountryFlag(_dataManager->GetPlayerData().country))
            flag->SetSprite(*sprite);
        FlagPlaceholder::Show(flag, _dataManager->GetPlayerData().country);
    }
    Write(m_rankingPos, std::to_string(item->ranking_position));
    // The score is written exactly as received, without passing through ReadScore.
    Write(m_crowns, item->score);
    if (ToUpper(item->rewardType) == "S") {
        ShowPart(_prizeSingle, false);
        ShowSpecialReward(item->rewardUrl);
    } else {
        // Shown before styling, because SetStylePrizeForTournament hides the label again for a
        // type it does not know; the reverse order would bring back a stale text.
        ShowPart(_prizeSingle, true);
        _specialRewardItem.SetActive(false);
        SetStylePrizeForTournament(*item);
    }
    if (gameObject()->activeInHierarchy()) StartRoutine(FadeRowIn(OWN_ROW_FADE_SECONDS));
}

Engine::Routine RankingScrollItem::FadeRowIn(float seconds) {
    Engine::CanvasGroup* group = _fadeEffect.Get();
    if (!group) co_return;
    float elapsed = 0;
    group->SetAlpha(0);
    // The duration must be above zero: with 0 the loop would not run and the row would stay at
    // alpha 0. With a duration of 0.5 and 0.1 elapsed the alpha is 0.2, and the clamp absorbs the
    // last frame's overshoot.
    while (elapsed < seconds) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        // The reference is resolved again after each wait, since the group may have been destroyed
        // between frames.
        if (Engine::CanvasGroup* g = _fadeEffect.Get()) g->SetAlpha(std::clamp(elapsed / seconds, 0.f, 1.f));
    }
}

// ---------------------------------------------------------------- match rows

void RankingScrollItem::Populate(const Player* player, int rank, const MatchEndData& match) {
    // No player means the opponent is still being sought: the waiting object replaces the ranking
    // object, and the latter's widgets keep their old content unseen. The next call with a player
    // swaps them back.
    if (!player) {
        Show(_waitingObject, true);
        Show(_rankingObject, false);
        Write(_waitingText, Localized("#POP_VERSUS_RANDOM_HEADER", false) + "...");
        if (Engine::Text* t = _waitingText.Get()) t->SetColor(_setupColors->WaitingName);
        return;
    }
    Show(_waitingObject, false);
    Show(_rankingObject, true);
    const CellColorSetup& c = *_setupColors;
    const std::string ownNickname = _dataManager ? _dataManager->GetPlayerData().nickname : std::string();
    const bool own = !ownNickname.empty() && player->nickname == ownNickname;
    _setGreenPlayer = own;
    Show(yourselfBackGround, own);
    if (own) {
        Paint(m_rankIcon, c.GreenCircle);
        Paint(m_outline, c.GreenCircle);
        SetNickname(c.GreenName, c.GreenNameStrokeResults);
    } else {
        SetNickname(c.DefaultName, c.DefaultNameStrokeResults);
    }

    RankingItem item;
    item.rank = rank;
    item.avatarUrl = player->avatarUrl;
    item.country = player->country;
    item.id = player->id;
    item.nickname = player->nickname;
    item.crowns = static_cast<int32_t>(std::trunc(player->score));
    ShowPart(_prizeSingle, false);
    // The shared Populate reads these flags, so they are set before it. With medals off, SetMedals
    // is skipped and the nickname and outline colours chosen above survive.
    _setKMBvalue = _setMedals = _showCups = _setBandsColor = false;
    // Both flags are recomputed on each call, so a refilled row does not keep a former player's
    // status text. "Now playing" takes precedence over the pending challenge when both hold.
    _isPlayingNow = player->result == Player::PLAYING_RESULT;
    _isRivalChallenge = match.chl && match.status == MatchEndData::MATCH_STATUS_TURN &&
                        player->result != Player::WAITING_OPONENT_RESULT;
    Populate(item);

    // Places are shown only once the match has finished. Until then the rank number is hidden and
    // the ring and icon are painted transparent, after the shared Populate has run.
    if (match.IsFinished()) {
        SetRings(rank);
    } else {
        ShowPart(m_rankingPos, false);
        Paint(_ring, TRANSPARENT);
        Paint(m_rankIcon, TRANSPARENT);
    }
}

void RankingScrollItem::SetRings(int rank) {
    ShowPart(m_rankingPos, false);
    ShowPart(m_rankIcon, true);
    // Restores the icon's visibility after an unfinished match painted it transparent on the same
    // row.
    Paint(m_rankIcon, Engine::Color::White());
    if (rank >= 1 && rank <= 3) {
        const Engine::Sprite* rings[] = {&_firstRing, &_secondRing, &_thirdRing};
        const Engine::Sprite* medals[] = {&_firstMedal, &_secondMedal, &_thirdMedal};
        if (Engine::Image* ring = _ring.Get()) ring->SetSprite(*rings[rank - 1]);
        // Here the medal goes into the rank icon, whereas SetMedals uses the separate _medal
        // image. Other ranks keep a coloured circle with the number on it.
        if (Engine::Image* icon = m_rankIcon.Get()) icon->SetSprite(*medals[rank - 1]);
    } else {
        Paint(m_rankIcon, _setupColors->DefaultCircle);
        Paint(_ring, TRANSPARENT);
        ShowPart(m_rankingPos, true);
        ShowPart(m_outline, true);
    }
}

// ---------------------------------------------------------------- tap and avatar

void RankingScrollItem::ShowUserProfile() {
    LocalDataManager* local = _dataManager ? _dataManager->GetLocalData() : nullptr;
    // Taps do nothing until the tutorial is done or while the local data is missing. Passing this
    // test also proves _dataManager is set, which the last lines of the method rely on.
    if (!local || local->GetTutorialStep() != DataManager::TUTORIAL_DONE) return;
    ZUVManager* manager = _zuvManager.Get();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    if (!views) return;
    // Read before the profile opens, because opening it can change which view is current. The two
    // flags below record that the player came from a result view.
    const std::string previous = views->CurrentType();
    views->OpenUserProfile(_itemData.id, false, nullptr, false);
    if (previous == ViewTypes::MATCH_RESULT) _dataManager->ComeMatchResultView = true;
    if (previous == ViewTypes::TOURNAMENT_RESULT) _dataManager->ComeTournamentResultView = true;
}

void RankingScrollItem::SetSprite(const Engine::Sprite& sprite) {
    // The fade runs only on a row active in the hierarchy; otherwise the sprite is assigned at
    // once without animation.
    if (gameObject()->activeInHierarchy())
        StartRoutine(FadeAvatar(sprite));
    else if (Engine::Image* avatar = m_playerAvatar.Get())
        avatar->SetSprite(sprite);
}

// The sprite is taken by value so that the coroutine owns a copy; a reference could dangle after
// the first wait.
Engine::Routine RankingScrollItem::FadeAvatar(Engine::Sprite sprite) {
    Engine::Image* avatar = m_playerAvatar.Get();
    if (!avatar) co_return;
    avatar->SetSprite(sprite);
    float elapsed = 0;
    auto alpha = [&](float a) {
        if (Engine::Image* i = m_playerAvatar.Get()) {
            // Only the alpha is replaced, so any tint on the avatar is kept. The image is looked
            // up anew on each call because it may disappear during the fade.
            Engine::Color c = i->color();
            c.a = a;
            i->SetColor(c);
        }
    };
    alpha(0);
    while (elapsed < AVATAR_FADE_SECONDS) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        alpha(std::clamp(elapsed / AVATAR_FADE_SECONDS, 0.f, 1.f));
    }
}

// ---------------------------------------------------------------- placeholder template

Engine::Template RankingScrollItem::PlaceholderTemplate() {
    return Engine::Template(
        "RankingScrollItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform());
            if (rt) rt->SetSizeDelta({600, 90});
            Engine::Transform* t = root.transform();
            auto* row = root.AddComponent<RankingScrollItem>();
            row->m_background = Picture("Background", t, {600, 90});
            // Half the row width less half the band width, 300 - 10, gives 290, which puts each
            // band flush with its edge.
            row->_leftBackground = Picture("BandLeft", t, {20, 90}, {-290, 0});
            row->_rightBackground = Picture("BandRight", t, {20, 90}, {290, 0});
            row->button = row->m_background->gameObject()->AddComponent<Engine::Button>();
            Engine::GameObject* ranking = Element("Ranking", t, {600, 90});
            row->_rankingObject = ranking;
            Engine::Transform* r = ranking->transform();
            // Outline, icon, ring, medal and both rank labels share one spot at -240; the styling
            // methods decide which of them are visible.
            row->m_outline = Picture("Outline", r, {64, 64}, {-240, 0});
            row->m_rankIcon = Picture("RankIcon", r, {60, 60}, {-240, 0});
            row->_ring = Picture("Ring", r, {70, 70}, {-240, 0});
            row->_medal = Picture("Medal", r, {60, 60}, {-240, 0});
            row->m_rankingPos = Label("Rank", r, {60, 60}, {-240, 0});
            // The results views' rank text; a list row shows the one above.
            row->m_rankingResultsViewPos = Label("ResultsRank", r, {60, 60}, {-240, 0});
            row->m_rankingResultsViewPos->gameObject()->SetActive(false);
            row->m_playerAvatar = Picture("Avatar", r, {64, 64}, {-165, 0});
            row->_countryFlag = Picture("Flag", r, {28, 20}, {-135, -25});
            row->_gameIcon = Picture("GameIcon", r, {28, 28}, {-135, -25});
            row->m_playerNickname = Label("Nickname", r, {200, 40}, {-20, 15});
            row->m_crowns = Label("Score", r, {140, 40}, {-20, -20});
            // The award, the single prize, the prize pair and the special reward share the place
            // at 200, as they are alternatives for the same slot.
            row->m_awarded = Label("Award", r, {140, 40}, {200, 0});
            row->_prizeSingle = Label("Prize", r, {140, 40}, {200, 0});
            Engine::GameObject* multiple = Element("Prizes", r, {140, 80}, {200, 0});
            row->_prizeMultiple = multiple;
            // Two labels 36 high, centred at 18 and -18, meet in the middle and fill 72 of the 80
            // units.
            row->_prizeMultipleMoney = Label("PrizeMoney", multiple->transform(), {140, 36}, {0, 18});
            row->_prizeMultipleGG = Label("PrizeGG", multiple->transform(), {140, 36}, {0, -18});
            multiple->SetActive(false);
            Engine::GameObject* special = Element("SpecialReward", r, {64, 64}, {200, 0});
            row->_specialRewardItem.root = special;
            row->_specialRewardItem.border = special->AddComponent<Engine::Image>();
            // The 56-unit picture inside the 64-unit root leaves a 4-unit border visible on each
            // side.
            row->_specialRewardItem.prizeImage = Picture("Picture", special->transform(), {56, 56});
            special->SetActive(false);
            Engine::GameObject* you = Element("Yourself", t, {600, 90});
            row->yourselfBackGround = you;
            you->SetActive(false);
            Engine::GameObject* waiting = Element("Waiting", t, {600, 90});
            row->_waitingObject = waiting;
            row->_waitingText = Label("WaitingText", waiting->transform(), {400, 40});
            waiting->SetActive(false);
            // Sits on the root so that FadeRowIn fades the complete row and not a single widget.
            row->_fadeEffect = root.AddComponent<Engine::CanvasGroup>();
            // Named pictures: without art each draws as a labelled box.
            const Engine::Vector2 px{8, 8};
            row->defaultBackGround = Engine::Sprite::Create("Row", px);
            row->firstBackGround = Engine::Sprite::Create("1st row", px);
            row->secondBackGround = Engine::Sprite::Create("2nd row", px);
            row->thirdBackGround = Engine::Sprite::Create("3rd row", px);
            row->_firstMedal = Engine::Sprite::Create("1", px);
            row->_secondMedal = Engine::Sprite::Create("2", px);
            row->_thirdMedal = Engine::Sprite::Create("3", px);
            row->_firstRing = Engine::Sprite::Create("ring 1", px);
            row->_secondRing = Engine::Sprite::Create("ring 2", px);
            row->_thirdRing = Engine::Sprite::Create("ring 3", px);
            row->m_playerAvatar->SetSprite(Engine::Sprite::Create("avatar", px));
        },
        true);
}

}  // namespace VEDErire

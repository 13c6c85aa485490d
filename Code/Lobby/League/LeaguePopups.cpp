/*
 * Fills and closes the two league popups, the season result and the league explanation, and builds
 * their widget trees. MakeTemplate creates the widgets and stores references to them on the popup,
 * Init writes the fixed texts through Localize and wires the buttons, and Populate reads its
 * arguments by position and writes what depends on them. Init and Populate check each widget
 * reference before use, so a popup that lacks a widget still fills the rest. Both GoBack methods
 * run the base class first and then ask the popups manager, if there is one, to close.
 */
#include "Code/Lobby/League/LeaguePopups.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Code/Lobby/League/LeagueCommon.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using League::Localized;
using League::Write;

// Reads one argument by position, or gives null when it is absent or holds another type. any_cast
// needs the exact type: an int asked for as a bool gives null, not a converted value. The pointer
// refers into args, so it must not outlive that vector.
template <class T>
const T* Arg(const std::vector<std::any>& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // so each byte goes through unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// ---------------------------------------------------------------- End Season

bool EndSeasonPopup::IsRealResult(const std::string& type) {
    // The whole string is compared, so "R" and "b" count as real while "rb" and an empty type do
    // not.
    const std::string lower = Lower(type);
    return lower == "r" || lower == "b";
}

int EndSeasonPopup::MedalIndex(int position) {
    // Position 1 gives 0 and position 3 gives 2, while 4, 0 and -1 all give 3, so the result is
    // always a valid index into the four medal sprites.
    return position >= 1 && position <= 3 ? position - 1 : 3;
}

void EndSeasonPopup::Init() {
    PopUp::Init();
    Localize();
    // Clearing before adding keeps a second Init from leaving GoBack on the button twice, which
    // would run it twice on one tap.
    ClearListeners();
    if (Engine::Button* button = closeButton.Get()) button->onClick.Add(this, &EndSeasonPopup::GoBack);
}

void EndSeasonPopup::Localize() {
    Write(_titleLabel.Get(), Localized("#POP_END_SEASON_TITLE"));
    Write(_seasonClasification.Get(), Localized("#POP_END_SEASON_CLASIFICATION"));
    Write(_seasonTrophies.Get(), Localized("#POP_END_SEASON_TROPHIES"));
    Write(_seasonPrizes.Get(), Localized("#POP_END_SEASON_PRIZES"));
    Write(_confirmText.Get(), Localized("#ACCEPT"));
}

void EndSeasonPopup::ClearListeners() {
    if (Engine::Button* button = closeButton.Get()) button->onClick.Clear();
}

void EndSeasonPopup::Populate(const std::vector<std::any>& args) {
    const RankingResultsData* result = Arg<RankingResultsData>(args, 0);
    // A missing or wrongly typed result leaves the widgets as they were.
    if (!result) {
        Engine::Debug::LogWarning("EndSeasonPopup: no season result to show");
        return;
    }
    // The plus sign and the second amount appear only for exactly two prizes; with one prize, or
    // with three, only the first is written.
    const bool two = result->prizes.size() == 2;
    if (Engine::Text* plus = _plusPrizeText.Get()) plus->gameObject()->SetActive(two);
    if (Engine::Text* second = _ggsPrizeText.Get()) second->gameObject()->SetActive(two);
    // Blanked first, so a popup filled again with a result that has no prizes does not keep the
    // previous amount.
    Write(_moneyPrizeText.Get(), {});
    if (!result->prizes.empty())
        League::StyledAmount(_moneyPrizeText.Get(), result->prizes[0].amount, result->prizes[0].currencyId,
                             false, true, false);
    if (two)
        League::StyledAmount(_ggsPrizeText.Get(), result->prizes[1].amount, result->prizes[1].currencyId,
                             false, true, false);
    // The cup count goes through the currency styling too, with the cup's name as its currency
    // code: a type of "B" picks REAL_CUP, an unknown type FAKE_CUP.
    League::StyledAmount(_seasonTrophiesText.Get(), static_cast<float>(result->crowns),
                         IsRealResult(result->type) ? "REAL_CUP" : "FAKE_CUP", false, true, false);
    const int medal = MedalIndex(result->position);
    if (Engine::Image* image = _seasonPositionMedal.Get()) image->SetSprite(_medalSprites[medal]);
    if (Engine::Text* position = _seasonPositionText.Get()) {
        // A podium sprite stands without a number, but the other places share one sprite and need
        // it. Position 2 gives index 1 and no text, position 7 gives index 3 and "7", and -2 gives
        // index 3 and is clamped to "0".
        const bool podium = medal < 3;
        position->gameObject()->SetActive(!podium);
        position->SetText(podium ? std::string() : std::to_string(std::max(result->position, 0)));
    }
}

void EndSeasonPopup::GoBack() {
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
}

void EndSeasonPopup::OnDisable() {
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Stop();
}

// Neither Init nor Populate starts the particles, so they need this call; OnDisable stops them.
void EndSeasonPopup::StartParticles() {
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Play();
}

// ---------------------------------------------------------------- Info League

void InfoLeaguePopup::Init() {
    PopUp::Init();
    Localize();
    // This also drops actions added through SetConfirmButtonAction, so those have to be added
    // again after each Init.
    ClearListeners();
    if (Engine::Button* button = closeButton.Get()) button->onClick.Add(this, &InfoLeaguePopup::GoBack);
    if (Engine::Button* button = _confirmButton.Get()) button->onClick.Add(this, &InfoLeaguePopup::GoBack);
}

void InfoLeaguePopup::Localize() {
    Write(_titleText.Get(), Localized("#TITLE_LEAGUE_INFO_POPUP"));
    Write(_orderSubPanelText2.Get(), Localized("#SUBPANEL2_LEAGUE_INFO_POPUP"));
    Write(_orderSubPanelText3.Get(), Localized("#SUBPANEL3_LEAGUE_INFO_POPUP"));
    Write(_descriptionText1.Get(), Localized("#DESCRIPTION1_LEAGUE_INFO_POPUP"));
    Write(_descriptionText2.Get(), Localized("#DESCRIPTION2_LEAGUE_INFO_POPUP"));
    Write(_descriptionText3.Get(), Localized("#DESCRIPTION3_LEAGUE_INFO_POPUP"));
    Write(_confirmButtonText.Get(), Localized("#CONFIRM_BUTTON_LEAGUE_INFO_POPUP", true));
}

void InfoLeaguePopup::ClearListeners() {
    if (Engine::Button* button = closeButton.Get()) button->onClick.Clear();
    if (Engine::Button* button = _confirmButton.Get()) button->onClick.Clear();
}

void InfoLeaguePopup::Populate(const std::vector<std::any>& args) {
    const bool* real = Arg<bool>(args, 0);
    const int* host = Arg<int>(args, 1);
    const bool* single = Arg<bool>(args, 2);
    // Absent or mistyped arguments fall back to the practice league, a host value of 0 and the
    // all-games layout.
    const bool isReal = real && *real;
    const bool isSingleGame = single && *single;
    if (Engine::Image* image = _orderSubPanelImage1.Get())
        image->SetSprite(isReal ? _realCurrency : _fakeCurrency);
    if (Engine::Image* image = _orderSubPanelImage2.Get()) image->SetSprite(isReal ? _realCup : _fakeCup);
    if (Engine::Image* image = _orderSubPanelImage3.Get())
        image->SetSprite(isReal ? _realLadder : _fakeLadder);
    // The first panel's text depends on the league, so it is set here and not in Localize with the
    // other two. Running Localize alone therefore does not refresh it, nor the host text.
    Write(_orderSubPanelText1.Get(),
          Localized(isReal ? "#SUBPANEL1_LEAGUE_INFO_POPUP" : "#SUBPANEL1_LEAGUE_INFO_POPUP_GGS"));
    // Visibility and height are set on each call in both cases, so a popup last used for a single
    // game gets its panels and full height back.
    League::Show(_middlePanel.Get(), !isSingleGame);
    League::Show(_headerLine.Get(), !isSingleGame);
    if (Engine::RectTransform* rect = _background.Get()) {
        // Only the height changes, to 1204 for a single game or 2457 for all games; the width is
        // read back from the rect and kept.
        const Engine::Vector2 size = rect->sizeDelta();
        rect->SetSizeDelta({size.x, isSingleGame ? SINGLE_GAME_HEIGHT : ALL_GAMES_HEIGHT});
    }
    Write(_hostText.Get(), League::LocalizedFormat("#HOST_INFO_LEAGUE", std::to_string(host ? *host : 0)));
    UIEvents::Trigger_HideLoading(true);
}

void InfoLeaguePopup::SetConfirmButtonAction(std::function<void()> action) {
    // The action is added beside GoBack, not in its place, so a tap on the confirm button runs
    // both. An empty function is skipped, because calling an empty std::function throws.
    if (Engine::Button* button = _confirmButton.Get(); button && action)
        button->onClick.Add(std::move(action));
}

void InfoLeaguePopup::GoBack() {
    PopUp::GoBack();
    UIEvents::Trigger_AlertOK();
    // The flag is copied and reset before the manager is checked or called, so a forced close
    // applies once and the next GoBack is a normal one unless the flag is set again.
    const bool force = useForceClose;
    useForceClose = false;
    if (!popupsManager) return;
    if (force)
        popupsManager->ForceClose(false);
    else
        popupsManager->GoBack();
}

// ---------------------------------------------------------------- templates

namespace {

using namespace WidgetBuild;
constexpr Engine::Color PANEL{0.12f, 0.16f, 0.34f, 1};
constexpr Engine::Color WHITE{1, 1, 1, 1};
constexpr Engine::Color GOLD{1, 0.85f, 0.3f, 1};
constexpr Engine::Color BUTTON{0.95f, 0.55f, 0.1f, 1};

Engine::Text* Words(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 at, int fontSize, Engine::Color color = WHITE) {
    return FitLabel(name, parent, size, at, fontSize, "", color);
}

Engine::Button* Press(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 at, const std::string& label, Engine::Text** caption = nullptr) {
    // The caption's font size is 40 percent of the button's height, cut to a whole number: a
    // height of 140 gives 56.
    return LabelledButton(name, parent, size, at, BUTTON, label, static_cast<int>(size.y * 0.4f),
                          std::nullopt, caption);
}

Engine::Image* Labelled(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                        Engine::Vector2 at) {
    Engine::Image* image = Picture(name, parent, size, at);
    // The sprite carries the element's own name until Populate puts in the league's picture.
    image->SetSprite(Engine::Sprite::Create(name, {8, 8}));
    return image;
}

}  // namespace

Engine::Template EndSeasonPopup::MakeTemplate() {
    return Engine::Template(
        "End SeasonPopup",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({900, 1300});
            root.AddComponent<Engine::Image>()->SetColor(PANEL);
            auto* popup = root.AddComponent<EndSeasonPopup>();
            Engine::Transform* t = root.transform();
            popup->_titleLabel = Words("Title", t, {800, 100}, {0, 560}, 60, GOLD);
            popup->_seasonClasification = Words("ClasificationLabel", t, {800, 60}, {0, 440}, 40);
            popup->_seasonPositionMedal = Picture("Medal", t, {260, 260}, {0, 250});
            popup->_seasonPositionText = Words("Position", t, {200, 120}, {0, 250}, 90);
            // The order has to match MedalIndex: 0 is gold, 1 silver, 2 bronze, and 3 the medal of
            // the other places.
            popup->_medalSprites = {
                Engine::Sprite::Create("GOLD MEDAL", {8, 8}), Engine::Sprite::Create("SILVER MEDAL", {8, 8}),
                Engine::Sprite::Create("BRONZE MEDAL", {8, 8}), Engine::Sprite::Create("MEDAL", {8, 8})};
            popup->_seasonTrophies = Words("TrophiesLabel", t, {800, 60}, {0, 60}, 40);
            popup->_seasonTrophiesText = Words("Trophies", t, {800, 90}, {0, -30}, 70, GOLD);
            popup->_seasonPrizes = Words("PrizesLabel", t, {800, 60}, {0, -150}, 40);
            popup->_moneyPrizeText = Words("MoneyPrize", t, {340, 90}, {-220, -250}, 64, GOLD);
            popup->_plusPrizeText = Words("Plus", t, {80, 90}, {0, -250}, 64);
            popup->_plusPrizeText->SetText("+");
            popup->_ggsPrizeText = Words("PracticePrize", t, {340, 90}, {220, -250}, 64, GOLD);
            Engine::Text* caption = nullptr;
            // The button starts with an empty caption, whose label is kept so that Localize can
            // write the accept text on it.
            popup->closeButton = Press("AcceptButton", t, {460, 140}, {0, -520}, "", &caption);
            popup->_confirmText = caption;
            Engine::GameObject* sparks = Element("Particles", t, {10, 10});
            popup->_particles = sparks->AddComponent<Engine::ParticleSystem>();
        },
        true);
}

Engine::Template InfoLeaguePopup::MakeTemplate() {
    return Engine::Template(
        "Info LeaguePopup",
        [](Engine::GameObject& root) {
            Engine::RectTransform* rect = RectOf(&root);
            if (rect) rect->SetSizeDelta({1000, ALL_GAMES_HEIGHT});
            root.AddComponent<Engine::Image>()->SetColor(PANEL);
            auto* popup = root.AddComponent<InfoLeaguePopup>();
            popup->_background = rect;
            Engine::Transform* t = root.transform();
            // Both leagues' pictures are kept on the popup, so Populate can switch between them
            // without building the widgets again.
            popup->_realCurrency = Engine::Sprite::Create("REAL MONEY", {8, 8});
            popup->_realCup = Engine::Sprite::Create("REAL CUP", {8, 8});
            popup->_realLadder = Engine::Sprite::Create("REAL LADDER", {8, 8});
            popup->_fakeCurrency = Engine::Sprite::Create("GG", {8, 8});
            popup->_fakeCup = Engine::Sprite::Create("GG CUP", {8, 8});
            popup->_fakeLadder = Engine::Sprite::Create("GG LADDER", {8, 8});
            popup->_titleText = Words("Title", t, {900, 100}, {0, 560}, 60, GOLD);
            popup->closeButton = Press("CloseButton", t, {100, 100}, {430, 560}, "X");
            popup->_headerLine = Picture("HeaderLine", t, {900, 6}, {0, 490})->gameObject();
            popup->_orderSubPanelImage1 = Labelled("SubPanelImage1", t, {160, 160}, {-350, 360});
            popup->_orderSubPanelText1 = Words("SubPanel1", t, {620, 140}, {100, 360}, 36);
            popup->_descriptionText1 = Words("Description1", t, {900, 100}, {0, 230}, 30);
            // Panels 2 and 3 and the second description are children of this element, so Populate
            // hides them with a single call. The third description and the host text are placed on
            // the root instead, so they stay for a single game.
            Engine::GameObject* middle = Element("MiddlePanel", t, {900, 500}, {0, -60});
            popup->_middlePanel = middle;
            Engine::Transform* m = middle->transform();
            popup->_orderSubPanelImage2 = Labelled("SubPanelImage2", m, {160, 160}, {-350, 150});
            popup->_orderSubPanelText2 = Words("SubPanel2", m, {620, 140}, {100, 150}, 36);
            popup->_descriptionText2 = Words("Description2", m, {900, 100}, {0, 20}, 30);
            popup->_orderSubPanelImage3 = Labelled("SubPanelImage3", m, {160, 160}, {-350, -130});
            popup->_orderSubPanelText3 = Words("SubPanel3", m, {620, 140}, {100, -130}, 36);
            popup->_descriptionText3 = Words("Description3", t, {900, 100}, {0, -360}, 30);
            popup->_hostText = Words("Host", t, {900, 80}, {0, -450}, 32, GOLD);
            Engine::Text* caption = nullptr;
            popup->_confirmButton = Press("ConfirmButton", t, {460, 140}, {0, -560}, "", &caption);
            popup->_confirmButtonText = caption;
        },
        true);
}

}  // namespace VEDErire

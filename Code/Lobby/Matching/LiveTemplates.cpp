// The placeholder art of the live panel: the two players' camera boxes, the searching line, the
// prize, the tips and the final countdown, as labelled shapes a person can read.
#include <string>

#include "Code/Core/VedErireSettings.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/LiveVideoSettings.h"
#include "Code/Lobby/Matching/PlayerMatchLive.h"
#include "Code/UI/Utilities/Timer.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/VideoChannel.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using Engine::Color;
using Engine::Vector2;
using WidgetBuild::Element;
using WidgetBuild::Picture;

// The placeholder shares one palette: PLAYER and OPPONENT tint the two boxes, CAMERA tints the
// bare video image, and INK serves both as text on the light tips panel and as the fill of the
// countdown panel.
constexpr Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color PLAYER{0.2f, 0.55f, 0.35f, 1};
constexpr Color OPPONENT{0.7f, 0.25f, 0.3f, 1};
constexpr Color CAMERA{0.05f, 0.06f, 0.1f, 1};
constexpr Color WAITING{0.3f, 0.33f, 0.45f, 1};
constexpr Color GOLD{0.98f, 0.78f, 0.22f, 1};
constexpr Color TIPS{0.84f, 0.86f, 0.92f, 1};

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& placeholder, Color color) {
    return WidgetBuild::Caption(name, parent, size, position, fontSize, placeholder, color, 16);
}

// A player's box: label, camera surface (its label beside it, so that flipping the surface for
// the camera's picture leaves the words readable), the waiting cover, flag and name.
PlayerMatchLiveItem* LiveBox(const std::string& name, Engine::Transform* parent, Vector2 position,
                             Color color, const std::string& label) {
    // The item component sits on the box itself. The references stored in it below point at
    // children of that box, so they live in the same object tree.
    Engine::Image* box = Picture(name, parent, {440, 600}, position);
    box->SetColor(color);
    auto* item = box->gameObject()->AddComponent<PlayerMatchLiveItem>();
    Caption("Label", box->transform(), {400, 60}, {0, 260}, 44, label, WHITE);

    Engine::GameObject* surfaceObject = Element("VideoSurface", box->transform(), {400, 400}, {0, 20});
    auto* source = surfaceObject->AddComponent<Engine::RawImage>();
    source->SetColor(CAMERA);
    item->_videoSource = source;
    auto* surface = surfaceObject->AddComponent<Engine::VideoSurface>();
    // The surface component has to exist before this caption is made, because its own Caption()
    // supplies the starting words. The surface then keeps the pointer to the text.
    surface->label =
        Caption("VideoLabel", box->transform(), {380, 60}, {0, 20}, 40, surface->Caption(), WHITE);

    // Added after the surface and its label, with the same 400 by 400 size and the same position,
    // so that it lies exactly over the camera square.
    Engine::Image* waiting = Picture("WaitingPlayerPanel", box->transform(), {400, 400}, {0, 20});
    waiting->SetColor(WAITING);
    item->_waitingPlayerPanel = waiting->gameObject();
    item->_waitingPlayerText =
        Caption("Waiting", waiting->transform(), {380, 80}, {0, 0}, 44, "WAITING ...", WHITE);

    Engine::Image* flag = Picture("Flag", box->transform(), {90, 60}, {150, 250});
    flag->SetColor(WHITE);
    item->_flagImage = flag;
    item->_playerName = Caption("Name", box->transform(), {420, 80}, {0, -240}, 44, "NAME", WHITE);
    return item;
}

}  // namespace

// The function-local static is loaded on the first call and each later call returns the same
// object, so a setting changed while the app runs is not picked up.
const LiveVideoSettings& LiveVideoSettings::FromSettings() {
    static const LiveVideoSettings settings = LoadSettingsRecord<LiveVideoSettings>("LiveVideo");
    return settings;
}

// Creates the object tree and hands each part to the field that will drive it. The returned panel
// is inactive: MatchView::Populate switches it on for a live match.
PlayerMatchLive* PlayerMatchLive::BuildPlaceholder(Engine::Transform* parent) {
    Engine::GameObject* root = Element("PlayerMatchLive", parent, {1080, 1920});
    WidgetBuild::Stretch(root);
    auto* live = root->AddComponent<PlayerMatchLive>();
    live->_appIdInput = LiveVideoSettings::FromSettings().appId;
    live->_timerWaitInLobby = root->AddComponent<Timer>();
    Engine::Transform* t = root->transform();

    Engine::GameObject* players = Element("PlayerMatchPanel", t, {1000, 640}, {0, 360});
    // The box centres are 520 apart and each box is 440 wide, which leaves a gap of 80. The VS
    // caption is 160 wide, so it reaches 40 into each box and is built after both.
    auto* panel = players->AddComponent<PlayerMatchPanel>();
    panel->_playerItem = LiveBox("PlayerItem", players->transform(), {-260, 0}, PLAYER, "YOU");
    panel->_opponentItem = LiveBox("OpponentItem", players->transform(), {260, 0}, OPPONENT, "OPPONENT");
    Caption("VS", players->transform(), {160, 160}, {0, 0}, 96, "VS", GOLD);
    live->_playerMatchPanel = panel;

    Engine::GameObject* searching = Element("SearchingOpponentPanel", t, {900, 90}, {0, -30});
    live->_searchingOpponentPanel = searching;
    live->_searchingOpponentText =
        Caption("Searching", searching->transform(), {900, 80}, {0, 0}, 48, "SEARCHING OPPONENT", WHITE);
    live->_prizeText = Caption("Prize", t, {900, 90}, {0, -150}, 64, "PRIZE", GOLD);

    Engine::Image* tips = Picture("TipsPanel", t, {940, 300}, {0, -420});
    tips->SetColor(TIPS);
    live->_tipsPanel = tips->gameObject();
    Caption("TipsLabel", tips->transform(), {900, 50}, {0, 110}, 32, "TIP", INK);
    // Built from the plain Label so that wrapping can be set by hand: a long tip breaks into lines
    // within the 900 wide area.
    Engine::Text* tip = WidgetBuild::Label("Tip", tips->transform(), {900, 220}, {0, -25});
    tip->SetFontSize(40);
    tip->SetColor(INK);
    tip->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    tip->SetText("GAME TIP");
    live->_tipsText = tip;

    Engine::Image* countdown = Picture("CountdownPanel", t, {600, 240}, {0, -420});
    countdown->SetColor(INK);
    live->_countdownPanel = countdown->gameObject();
    live->_timeLabelText =
        Caption("TimeLabel", countdown->transform(), {560, 60}, {0, 70}, 40, "STARTS IN", WHITE);
    live->_counterDownText =
        Caption("Counter", countdown->transform(), {560, 120}, {0, -30}, 72, "00:00", WHITE);
    // The countdown has the same position as the tips panel, {0, -420}, so it starts hidden and
    // leaves the tips in view.
    countdown->gameObject()->SetActive(false);

    // Switched off last, once the whole tree is built and wired.
    root->SetActive(false);
    return live;
}

}  // namespace VEDErire

/*
 * Fills a scrolling grid with game tiles, two to a row, and passes taps on to one shared action.
 * GamesPanel rebuilds its rows when it is enabled with the active games at hand, or when the
 * dispatcher announces them; ChooseGames decides which games appear and in what order. SetData
 * gives a tile its game and action, and the tile's Start turns that game into a still picture and
 * a preview video, so the data has to be there before Start runs. The placeholder templates build
 * the same hierarchy from plain shapes and fill the refs these classes work through.
 */
#include "Code/Lobby/Play/GamesPanel.h"

#include <algorithm>
#include <cctype>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// Null while there is no app manager, so callers test the result before they add or remove a
// listener.
Dispatcher* AppDispatcher() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetDispatcher() : nullptr;
}

void Hide(Engine::Component* component) {
    if (component) component->gameObject()->SetActive(false);
}

}  // namespace

// ---------------------------------------------------------------- GameButton

void GameButton::Awake() {
    _button = GetComponent<Engine::Button>();
}

// Sets up the preview from the configuration SetData left behind. The still picture shows first;
// the video image stays hidden until OnVideoPrepared swaps the two.
void GameButton::Start() {
    m_started = true;
    Engine::VideoPlayer* player = _videoPlayer.Get();
    Engine::RawImage* raw = _rawImage.Get();
    // The player draws into this texture and the raw image shows it. Each button makes its own, so
    // the tiles don't show one another's video.
    m_renderTexture = std::make_shared<Engine::RenderTexture>(VIDEO_WIDTH, VIDEO_HEIGHT, 0);
    if (player) {
        player->targetTexture = m_renderTexture;
        player->audioOutputMode = Engine::VideoAudioOutputMode::None;
    }
    if (raw) raw->SetTexture("GameVideo", m_renderTexture);

    if (Engine::Image* still = _defaultVideoImage.Get()) {
        still->gameObject()->SetActive(true);
        if (!_gameConfig.defaultVideoImage.empty())
            still->SetSprite(
                Engine::Sprite::Create(_gameConfig.defaultVideoImage,
                                       {static_cast<float>(VIDEO_WIDTH), static_cast<float>(VIDEO_HEIGHT)}));
    }
    // Alpha goes to 0 as well as the object being switched off, because the fade in
    // OnVideoPrepared starts from the alpha it finds here.
    if (raw) {
        Engine::Color transparent = raw->color();
        transparent.a = 0;
        raw->SetColor(transparent);
        raw->gameObject()->SetActive(false);
    }

    std::shared_ptr<Engine::VideoClip> clip =
        _gameConfig.Video.empty() ? nullptr : Engine::VideoClip::FromAsset(_gameConfig.Video);
    // The game's own clip comes first, then the shared default. With neither, the method ends in a
    // warning and the still picture stays up for good.
    if (!clip) clip = _videoDefault;
    if (Engine::Text* title = _gameTitleText.Get()) title->SetText(GameTitleText(_gameConfig));
    if (!player) return;
    if (!clip) {
        Log::Show("GameButton: no preview video for " + _gameConfig.Scene, Log::LogType::WARNING);
        return;
    }
    player->SetClip(std::move(clip));
    // Added before Prepare is called, so the notice is heard however soon the clip is ready.
    player->prepareCompleted.Add([this](Engine::VideoPlayer&) { OnVideoPrepared(); });
    player->Prepare();
}

// Starts playback, takes the still picture away at once and fades the video in over 0.2 seconds.
void GameButton::OnVideoPrepared() {
    Engine::VideoPlayer* player = _videoPlayer.Get();
    if (!player) return;
    player->Play();
    Hide(_defaultVideoImage.Get());
    Engine::RawImage* raw = _rawImage.Get();
    if (!raw) return;
    raw->gameObject()->SetActive(true);
    // The tween's functions hold a Ref rather than the raw pointer, as the image may be destroyed
    // during the fade. The getter then answers 1, the end value, and the setter does nothing.
    Engine::Ref<Engine::RawImage> ref = raw;
    Engine::Tween::To(
        raw, [ref] { return ref ? ref->color().a : 1.f; },
        [ref](float alpha) {
            if (!ref) return;
            Engine::Color c = ref->color();
            c.a = alpha;
            ref->SetColor(c);
        },
        1.f, VIDEO_FADE_SECONDS);
}

void GameButton::OnEnable() {
    if (!_button) _button = GetComponent<Engine::Button>();
    // The flag ties one registration to one enabled period; without it a repeated enable would
    // make a single tap run ClickButton twice.
    if (Engine::Button* button = _button.Get(); button && !m_listening) {
        button->onClick.Add(this, &GameButton::ClickButton);
        m_listening = true;
    }
    Engine::VideoPlayer* player = _videoPlayer.Get();
    // Resumes the video when a tile is shown again. Before Start has run there is no prepared clip
    // to resume, and the first playback is left to OnVideoPrepared.
    if (m_started && player && player->gameObject()->activeInHierarchy() && player->clip()) player->Play();
}

void GameButton::OnDisable() {
    if (Engine::Button* button = _button.Get(); button && m_listening)
        button->onClick.Remove(this, &GameButton::ClickButton);
    m_listening = false;
}

std::string GameTitleText(const GameConfig& game) {
    std::string key = "#GAME_TITLE_";
    // Letters and digits become capitals and any other byte an underscore: "ZuvFake" gives
    // "#GAME_TITLE_ZUVFAKE", and "Ab-1" would give "#GAME_TITLE_AB_1". The casts to unsigned char
    // matter because isalnum and toupper are undefined for negative values.
    for (char c : game.Scene) key += static_cast<char>(std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(static_cast<unsigned char>(c)) : '_');
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    std::string title = texts ? texts->GetLocalizedText(key, false) : std::string();
    return title.empty() ? game.Scene : title;
}

// Changes the marker, the name and the action, on a running tile too. The still picture and the
// clip are read once, in Start, so a later call with another game leaves them as they are.
// SetAction passes the tile's own Config() back in, so gameConfig may be _gameConfig itself.
void GameButton::SetData(const GameConfig& gameConfig, GameButtonAction onClickButton) {
    if (Engine::GameObject* outline = _outlineImage.Get()) outline->SetActive(gameConfig.MarkedAsNew);
    _gameConfig = gameConfig;
    _onClickButton = std::move(onClickButton);
    if (Engine::Text* title = _gameTitleText.Get()) title->SetText(GameTitleText(_gameConfig));
}

void GameButton::ClickButton() {
    // The handler may rebuild the grid and so this button: keep what the report needs.
    const std::string gameId = _gameConfig.GameID;
    if (_onClickButton) {
        // Runs a copy, since the handler may lead to SetData and replace _onClickButton during the
        // call.
        GameButtonAction action = _onClickButton;
        action(_gameConfig, true);
    }
    // Uses the app manager and the saved id alone, no member of the tile. The report goes out even
    // when no action is set.
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("Play Screen", "Game ID Selected", gameId, false, false);
}

// ---------------------------------------------------------------- GamesRow

namespace {

constexpr Engine::Vector2 BUTTON_SIZE{static_cast<float>(GameButton::VIDEO_WIDTH),
                                      static_cast<float>(GameButton::VIDEO_HEIGHT)};

// Builds one tile. The tile's own frame is the press target, and the pictures, the name and the
// marker are laid over it as children.
GameButton* GameButtonPlaceholder(const std::string& name, Engine::Transform* parent) {
    using namespace WidgetBuild;
    Engine::GameObject* go = Element(name, parent, BUTTON_SIZE);
    // The row's layout sizes its buttons: without a preferred size a tile would shrink to
    // nothing and take no tap, while its picture still showed.
    auto* size = go->AddComponent<Engine::LayoutElement>();
    size->SetPreferredWidth(BUTTON_SIZE.x);
    size->SetPreferredHeight(BUTTON_SIZE.y);
    auto* frame = go->AddComponent<Engine::Image>();
    frame->SetColor({0.16f, 0.2f, 0.34f, 1});
    auto* press = go->AddComponent<Engine::Button>();
    press->SetTargetGraphic(frame);
    go->AddComponent<Engine::VideoPlayer>();
    auto* button = go->AddComponent<GameButton>();
    button->_videoPlayer = go->GetComponent<Engine::VideoPlayer>();

    Engine::Image* still = Picture("DefaultVideoImage", go->transform(), BUTTON_SIZE);
    still->SetColor({0.3f, 0.36f, 0.55f, 1});
    // The still picture and the video cover the whole frame, so both give up raycasts and leave
    // the tap to the frame beneath.
    still->SetRaycastTarget(false);
    button->_defaultVideoImage = still;
    Engine::GameObject* video = Element("Video", go->transform(), BUTTON_SIZE);
    auto* raw = video->AddComponent<Engine::RawImage>();
    raw->SetRaycastTarget(false);
    button->_rawImage = raw;

    // The name sits near the lower edge: -404 / 2 + 45 = -157 from the middle, and with a height
    // of 70 it ends 10 above the edge. The marker mirrors this in the upper right corner, at 316 /
    // 2 - 65 = 93 and 404 / 2 - 32 = 170.
    Engine::Text* title =
        Label("GameTitle", go->transform(), {BUTTON_SIZE.x - 20, 70}, {0, -BUTTON_SIZE.y / 2 + 45});
    title->SetFontSize(34);
    title->SetColor(Engine::Color::White());
    button->_gameTitleText = title;

    Engine::GameObject* outline =
        Element("NewMarker", go->transform(), {110, 44}, {BUTTON_SIZE.x / 2 - 65, BUTTON_SIZE.y / 2 - 32});
    Engine::Text* mark = PlaceholderScreen::Draw(*outline, "NEW", {0.9f, 0.3f, 0.2f, 1});
    mark->SetFontSize(26);
    mark->SetColor(Engine::Color::White());
    // Hidden until SetData finds a game with MarkedAsNew set.
    outline->SetActive(false);
    button->_outlineImage = outline;
    return button;
}

}  // namespace

Engine::Template GamesRow::PlaceholderTemplate() {
    return Engine::Template(
        "GamesRow",
        [](Engine::GameObject& root) {
            // The width of 0 is left for the panel's column to fill, as it controls the width of
            // its children. ActiveGamesLoaded replaces the height with the panel's _height.
            if (auto* rect = ScreenRoots::Rect(&root)) rect->SetSizeDelta({0, BUTTON_SIZE.y});
            auto* layout = root.AddComponent<Engine::HorizontalLayoutGroup>();
            layout->SetSpacing(24);
            layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
            layout->SetChildForceExpandWidth(false);
            layout->SetChildForceExpandHeight(false);
            auto* row = root.AddComponent<GamesRow>();
            row->_leftButton = GameButtonPlaceholder("LeftButton", root.transform());
            row->_rightButton = GameButtonPlaceholder("RightButton", root.transform());
        },
        true);
}

// ---------------------------------------------------------------- GamesPanel

void GamesPanel::Awake() {
    _zUvManager = ZUVManager::Instance();
}

// Subscribes first and then looks for a list that is already loaded, so the grid fills whether the
// games came before or after the panel was enabled. Without a list it waits for the notice.
void GamesPanel::OnEnable() {
    if (!_zUvManager) _zUvManager = ZUVManager::Instance();
    if (Dispatcher* dispatcher = AppDispatcher(); dispatcher && !m_listening) {
        dispatcher->AddListener("activeGamesLoaded", this, &GamesPanel::ActiveGamesLoaded);
        m_listening = true;
    }
    ScrollToTop();
    DataManager* data = _zUvManager ? _zUvManager->GetDataManager() : nullptr;
    if (data && data->ActiveGames()) ActiveGamesLoaded();
}

void GamesPanel::OnDisable() {
    StopListening();
}

void GamesPanel::OnDestroy() {
    StopListening();
}

// Reached from both OnDisable and OnDestroy; the flag turns the second call into a no-op.
void GamesPanel::StopListening() {
    if (!m_listening) return;
    if (Dispatcher* dispatcher = AppDispatcher())
        dispatcher->RemoveListener("activeGamesLoaded", this, &GamesPanel::ActiveGamesLoaded);
    m_listening = false;
}

// Finds nothing until a configuration is set, which ActiveGamesLoaded does on its first run if
// nobody did so earlier.
const GameConfig* GamesPanel::GetGameConfig(const std::string& id) const {
    return _gamesConfig ? _gamesConfig->GetGameConfigById(id) : nullptr;
}

void GamesPanel::SetAction(GameButtonAction action) {
    _onClickGameButton = std::move(action);
    // A grid made before the tab was first opened would keep buttons without an action.
    for (GamesRow* row : Rows())
        for (GameButton* button : {row->LeftButton(), row->RightButton()})
            if (button) button->SetData(button->Config(), _onClickGameButton);
}

void GamesPanel::SetDataButton(GameButton* button, const GameConfig& config) {
    if (button) button->SetData(config, _onClickGameButton);
}

// With a server list, the games must be known to the configuration and active, and they follow the
// server's order. If A, B and C are configured, A and C are active and the server lists C, X, A,
// the result is C, A. A list that is loaded but empty gives an empty grid; the built-in games
// stand in only when there is no list at all.
std::vector<GameConfig> GamesPanel::ChooseGames() const {
    std::vector<GameConfig> chosen;
    DataManager* data = _zUvManager ? _zUvManager->GetDataManager() : nullptr;
    if (data && data->ActiveGames()) {
        std::vector<GameConfig> active;
        for (const GameConfig& game : _allGames)
            if (data->IsGameActive(game.GameID)) active.push_back(game);
        for (const ServerMiscCalls::ActiveGame& entry : *data->ActiveGames()) {
            auto it = std::find_if(active.begin(), active.end(),
                                   [&](const GameConfig& game) { return game.GameID == entry.id; });
            if (it != active.end()) chosen.push_back(*it);
        }
        // The manager needs no null test here, because data was obtained through it.
        SO_VedErireSettings* settings = _zUvManager->Settings();
        const bool production = settings && settings->Value.Environment == ENVIRONMENT::PRODUCTION;
        // Looks at the first entry alone; the empty test has to come before front().
        if (production && !chosen.empty() && chosen.front().Scene == TEST_GAME_SCENE)
            chosen.erase(chosen.begin());
        return chosen;
    }
    for (const GameConfig& game : _allGames)
        if (GamesConfig::IsBuiltInGame(game.GameID)) chosen.push_back(game);
    return chosen;
}

void GamesPanel::ActiveGamesLoaded() {
    // Runs from the last child to the first, so the indexes still to come hold even if a destroyed
    // child leaves the list at once.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        Engine::Destroy(transform()->GetChild(i)->gameObject());
    m_rows.clear();
    if (!_zUvManager) _zUvManager = ZUVManager::Instance();
    // Taken once and then kept, so a configuration assigned to the panel beforehand wins over the
    // app manager's.
    if (!_gamesConfig && _zUvManager) _gamesConfig = _zUvManager->_gamesConfig;
    if (!_gamesConfig) {
        Log::Show("GamesPanel: no games configuration", Log::LogType::ERROR);
        // The old rows are already gone, so the list is emptied too and Shown() agrees with the
        // empty grid.
        m_shown.clear();
        return;
    }
    _allGames = _gamesConfig->Games;
    m_shown = ChooseGames();
    // Takes the games in pairs. Five games give i = 0, 2 and 4, hence three rows, the last with
    // the fifth game on the left and its right button hidden.
    for (std::size_t i = 0; i < m_shown.size(); i += 2) {
        Engine::GameObject* made = Engine::Instantiate(_gamesRow, transform());
        auto* row = made ? made->GetComponent<GamesRow>() : nullptr;
        if (!row) {
            Log::Show("GamesPanel: the row template holds no GamesRow", Log::LogType::ERROR);
            // Later rows would come from the same template and lack the component too, so the loop
            // ends here.
            break;
        }
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(made->transform())) {
            Engine::Vector2 size = rect->sizeDelta();
            size.y = _height;
            rect->SetSizeDelta(size);
        }
        if (auto* layout = made->GetComponent<Engine::HorizontalLayoutGroup>()) {
            // Reads the padding, changes the sides and writes it back, which keeps the template's
            // top and bottom values.
            Engine::RectOffset padding = layout->padding();
            padding.left = _leftPadding;
            padding.right = _rightPadding;
            layout->SetPadding(padding);
            layout->SetChildControlHeight(true);
        }
        SetDataButton(row->LeftButton(), m_shown[i]);
        if (GameButton* right = row->RightButton()) {
            if (i + 1 < m_shown.size()) {
                right->gameObject()->SetActive(true);
                SetDataButton(right, m_shown[i + 1]);
            } else {
                right->gameObject()->SetActive(false);
            }
        }
        m_rows.emplace_back(row);
    }
    // The asset keeps its full list whatever the grid shows.
    _gamesConfig->Games = _allGames;
    ScrollToTop();
}

// The refs turn null when a row is destroyed elsewhere; such rows are left out, so callers get no
// null pointers.
std::vector<GamesRow*> GamesPanel::Rows() const {
    std::vector<GamesRow*> rows;
    for (const Engine::Ref<GamesRow>& row : m_rows)
        if (row) rows.push_back(row.Get());
    return rows;
}

void GamesPanel::ScrollToTop() {
    // For a scroll rect 1 is the top of the content and 0 the bottom.
    if (Engine::ScrollRect* scroll = scrollRectParent.Get()) scroll->SetVerticalNormalizedPosition(1);
}

Engine::Template GamesPanel::PlaceholderTemplate() {
    return Engine::Template(
        "GamesPanel",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.07f, 0.09f, 0.16f, 1});
            root.AddComponent<Engine::Mask>();
            auto* scroll = root.AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(false);
            // The panel goes on this content object and not on the root, because ActiveGamesLoaded
            // treats all children of its own transform as old rows and destroys them.
            Engine::GameObject* content = Engine::GameObject::CreateUI("Games", root.transform());
            auto* contentRect = ScreenRoots::Rect(content);
            // Anchored and pivoted at the upper edge, so the content grows downwards as rows are
            // added and the first row keeps its place.
            contentRect->SetAnchors({0, 1}, {1, 1});
            contentRect->SetPivot({0.5f, 1});
            contentRect->SetSizeDelta({0, 0});
            scroll->SetContent(contentRect);
            auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
            column->SetSpacing(24);
            column->SetPadding({0, 0, 24, 24});
            column->SetChildControlWidth(true);
            // Each row keeps the height the panel gives it.
            column->SetChildControlHeight(false);
            column->SetChildForceExpandHeight(false);
            // Fits the content's height to its rows, which gives the scroll rect its range. Three
            // rows of 404 with two gaps of 24 come to 1260 before the padding.
            auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
            fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
            auto* panel = content->AddComponent<GamesPanel>();
            panel->_gamesRow = GamesRow::PlaceholderTemplate();
            // Matches the row height to the placeholder tiles, 404 in place of the default 440.
            panel->_height = BUTTON_SIZE.y;
            panel->scrollRectParent = scroll;
        },
        true);
}

}  // namespace VEDErire

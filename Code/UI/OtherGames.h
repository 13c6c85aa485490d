#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

class SpriteAnimatorManager;

// One game of the maker's cross-sell list.
struct GameDef {
    std::string gameId;
    std::string gameIcon;
    std::string gameLinkiOS;
    std::string gameLinkAndroid;
    ZUV_RECORD(GameDef, gameId, gameIcon, gameLinkiOS, gameLinkAndroid)
};

struct OtherGamesData {
    std::vector<GameDef> items;
    ZUV_RECORD(OtherGamesData, items)
};

// An icon of the panel: a click opens the game's store page.
class GameIconButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_urlButton;
    std::string m_url;

    void Awake() override;
    void SetUrl(std::string url) { m_url = std::move(url); }
    const std::string& Url() const { return m_url; }

private:
    void Open();
};

// The panel of a single-game home screen that advertises the maker's other games: the list comes
// from the content network (or the build's own copy) and shows up to three icons, never the
// current game's.
class OtherGames : public Engine::Behaviour {
public:
    static constexpr int MAX_ICONS = 3;
    static constexpr const char* LIST_PATH = "games/{0}/conf/{1}/CrossSell.json";
    static constexpr const char* FIRST_LAUNCH = "FirstLaunch";
    static constexpr const char* TITLE_KEY = "#TRY_MORE_GAMES";
    static constexpr const char* DOWNLOAD_KEY = "#DOWNLOAD";
    static constexpr int REQUEST_TIMEOUT = 20;

    // The content network's base address; the setting "ContentNetwork" when left empty.
    std::string contentBaseUrl;
    bool _useLocal = false;
    std::string _localData;
    Engine::Ref<Engine::GameObject> _iconsContainer;
    std::vector<Engine::Ref<Engine::Image>> _gameIconsArray;
    std::vector<Engine::Ref<Engine::Text>> _gameDownloadTexts;
    Engine::Ref<SpriteAnimatorManager> _loadingSprite;
    Engine::Ref<Engine::Image> _loadingBackground;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _dynamic;
    std::optional<OtherGamesData> data;
    Engine::Sprite _apiBackground;
    Engine::Ref<Engine::Text> _playOurGamesText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // The list's address for the build's game and environment.
    std::string ListUrl() const;
    static std::string EnvironmentFolder(ENVIRONMENT environment);

    void UpdateList();
    void GameIconsLoaded();
    // True while the list or an icon is being downloaded.
    bool IsLoading() const { return m_pending > 0; }

private:
    void Init();
    void HideCanvas();
    void ShowCanvas();
    void ShowLoadingBackground(bool shown);
    void ReadLocal();
    Engine::Routine LoadList();
    Engine::Routine LoadIcon(std::size_t slot, std::string url);

    Engine::Event<>::Id m_initializedListener = 0;
    std::vector<std::shared_ptr<Engine::Texture2D>> m_iconTextures;
    int m_pending = 0;
};

// The panel with its title, three icons with their download labels, the loading animation and the
// loading background; `localData` is the build's copy of the list.
Engine::Template MakeOtherGamesTemplate(std::string localData, bool useLocal = false);

}  // namespace VEDErire

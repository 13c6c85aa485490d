/*
 * Drives a panel that shows icons of other games, with a loading background in front of it at
 * first. Start waits until the app manager is initialized, then Init decides whether to open ZUV,
 * load the list at once or leave that to OnZuvExit. UpdateList resets the panel and starts
 * LoadList, which fills `data` from the network or from the build's text and calls
 * GameIconsLoaded. That one hands out the icon slots and starts LoadIcon for them. The template at
 * the end builds the object tree and fills the fields these steps rely on.
 */
#include "Code/UI/OtherGames.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Animations/SpriteAnimatorManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/Browser.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Net/WebRequestTexture.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/GraphicRaycaster.h"

namespace VEDErire {
namespace {

struct ContentNetwork {
    std::string baseUrl;
    ZUV_RECORD(ContentNetwork, baseUrl)
};

// Replaces the first occurrence only, which is enough for LIST_PATH, where each placeholder stands
// once. Text without the placeholder stays as it is.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    if (std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

// Counts a download while its routine lives, however it ends.
struct PendingGuard {
    explicit PendingGuard(int& count) : m_count(count) { ++m_count; }
    ~PendingGuard() { --m_count; }
    // A copy would lower the counter a second time, and IsLoading would then report the wrong
    // state.
    PendingGuard(const PendingGuard&) = delete;
    PendingGuard& operator=(const PendingGuard&) = delete;
    int& m_count;
};

}  // namespace

// ---------------------------------------------------------------- icon button

void GameIconButton::Awake() {
    // A button assigned beforehand, as the template does, is kept; otherwise the one on the same
    // object is looked up.
    if (!m_urlButton) m_urlButton = GetComponent<Engine::Button>();
    if (m_urlButton) m_urlButton->onClick.Add(this, &GameIconButton::Open);
}

// Reads the address at the time of the click, so a refreshed list only has to call SetUrl and the
// listener can stay registered.
void GameIconButton::Open() {
    if (m_url.empty()) {
        Engine::Debug::LogWarning("GameIconButton: this icon has no store address");
        return;
    }
    Engine::Browser::OpenURL(m_url);
}

// ---------------------------------------------------------------- panel

void OtherGames::Awake() {
    ShowLoadingBackground(true);
    // Zero means that Init has not yet recorded a first launch. Until then the background carries
    // the special first-launch picture, drawn in white so that no tint changes it.
    if (Engine::Preferences::GetInt(FIRST_LAUNCH) == 0 && _loadingBackground) {
        _loadingBackground->SetSprite(_apiBackground);
        _loadingBackground->SetColor(Engine::Color::White());
    }
}

void OtherGames::OnEnable() {
    ZuvEvents::OnZuvExit.Add(this, &OtherGames::UpdateList);
    EventsManager::OnUserLogged.Add(this, &OtherGames::HideCanvas);
    EventsManager::OnUserLoggedOut.Add(this, &OtherGames::ShowCanvas);
}

void OtherGames::OnDisable() {
    ZuvEvents::OnZuvExit.Remove(this, &OtherGames::UpdateList);
    EventsManager::OnUserLogged.Remove(this, &OtherGames::HideCanvas);
    EventsManager::OnUserLoggedOut.Remove(this, &OtherGames::ShowCanvas);
}

void OtherGames::Start() {
    // The id is kept so that OnDestroy can take back a listener that has not fired yet; the lambda
    // holds `this` and must not outlive the panel. Once it fires it sets the id to 0, which leaves
    // OnDestroy nothing to remove.
    m_initializedListener = ZUVManager::AddOnZUVManagerInitializedOneShootListener([this] {
        m_initializedListener = 0;
        Init();
    });
}

void OtherGames::OnDestroy() {
    if (m_initializedListener) ZUVManager::RemoveOnZUVManagerInitializedListener(m_initializedListener);
    m_initializedListener = 0;
}

// Runs once the app manager is ready. A missing manager, settings or text service is tolerated:
// the labels then keep their text and `automatic` counts as false.
void OtherGames::Init() {
    ZUVManager* manager = ZUVManager::Instance();
    if (LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr) {
        if (_playOurGamesText) _playOurGamesText->SetText(texts->GetLocalizedText(TITLE_KEY, true));
        for (const auto& label : _gameDownloadTexts)
            if (label) label->SetText(texts->GetLocalizedText(DOWNLOAD_KEY));
    }
    if (_dynamic) _dynamic->SetActive(true);
    if (manager && manager->GetDataManager()) manager->GetDataManager()->AllowBannersSafeArea = true;

    bool automatic = manager && manager->Settings() && manager->Settings()->Value.EnterZuvAutomatically;
    if (Engine::Preferences::GetInt(FIRST_LAUNCH) == 0) {
        // With automatic entry nothing is recorded or opened here, and the list waits for
        // OnZuvExit. Otherwise the launch is saved before ZUV opens, so a later start takes the
        // other branch even if the app ends while ZUV is showing.
        if (!automatic) {
            Engine::Preferences::SetInt(FIRST_LAUNCH, 1);
            Engine::Preferences::Save();
            if (manager) manager->ShowZuv();
        }
    } else if (!automatic) {
        // While ZUV is open the background stays up, and UpdateList follows from OnZuvExit. With
        // ZUV closed no such event is due, so the list is loaded right away.
        if (manager && manager->zuvIsOpen)
            ShowLoadingBackground(true);
        else
            UpdateList();
    }
}

// Switches the canvas component alone. The panel itself stays enabled and keeps its
// OnUserLoggedOut listener, which is what brings the canvas back.
void OtherGames::HideCanvas() {
    if (_canvas) _canvas->SetEnabled(false);
}

void OtherGames::ShowCanvas() {
    if (_canvas) _canvas->SetEnabled(true);
}

void OtherGames::ShowLoadingBackground(bool shown) {
    if (_loadingBackground) _loadingBackground->gameObject()->SetActive(shown);
}

// Two folders serve four environments: BETA and DEVELOPMENT share "beta", the rest read
// "production". The return after the switch also covers a value outside the enumeration.
std::string OtherGames::EnvironmentFolder(ENVIRONMENT environment) {
    switch (environment) {
        case ENVIRONMENT::BETA:
        case ENVIRONMENT::DEVELOPMENT:
            return "beta";
        case ENVIRONMENT::SAND_BOX:
        case ENVIRONMENT::PRODUCTION:
            break;
    }
    return "production";
}

// Builds the address by plain joining, so the base has to bring its own trailing slash. With
// GameID "g1" and BETA the path becomes "games/g1/conf/beta/CrossSell.json". Without settings the
// id is empty and SAND_BOX leads to the "production" folder.
std::string OtherGames::ListUrl() const {
    std::string base = contentBaseUrl.empty() ? LoadSettingsRecord<ContentNetwork>("ContentNetwork").baseUrl
                                              : contentBaseUrl;
    ZUVManager* manager = ZUVManager::Instance();
    const VedErireSettings* settings = manager && manager->Settings() ? &manager->Settings()->Value : nullptr;
    std::string url = base + LIST_PATH;
    Replace(url, "{0}", settings ? settings->GameID : std::string());
    Replace(url, "{1}", EnvironmentFolder(settings ? settings->Environment : ENVIRONMENT::SAND_BOX));
    return url;
}

// Brings the panel back to its loading state. The icons are hidden here and each one reappears
// only when LoadIcon has its picture, so a slot the new list does not fill stays hidden.
void OtherGames::UpdateList() {
    // A refresh replaces the downloads of the one before.
    StopAllRoutines();
    ShowCanvas();
    ShowLoadingBackground(false);
    for (const auto& icon : _gameIconsArray)
        if (icon) icon->gameObject()->SetActive(false);
    if (_loadingSprite) {
        _loadingSprite->gameObject()->SetActive(true);
        _loadingSprite->StartAnimation();
    }
    // A panel that is inactive or disabled starts no download; the next UpdateList tries again.
    if (isActiveAndEnabled()) StartRoutine(LoadList());
}

// Overwrites `data` even on failure: unreadable text leaves it empty, and GameIconsLoaded then
// places nothing.
void OtherGames::ReadLocal() {
    std::string error;
    data = Engine::Json::FromJson<OtherGamesData>(_localData, &error);
    if (!data) Engine::Debug::LogError("OtherGames: the build's list of games cannot be read: " + error);
}

Engine::Routine OtherGames::LoadList() {
    PendingGuard pending(m_pending);
    // The network is tried only when the local copy is not forced and the device reports a
    // connection.
    bool remote = !_useLocal && Engine::Reachability::Current() != Engine::NetworkReachability::NotReachable;
    if (!remote) {
        ReadLocal();
    } else {
        auto request = Engine::WebRequest::Get(ListUrl());
        request->SetTimeout(REQUEST_TIMEOUT);
        // Bound to a name: temporaries inside a co_await expression are not safe with every compiler.
        auto sent = request->SendWebRequest();
        co_await sent;
        // Starts with the request's own error; a successful answer that does not parse can add the
        // parser's message. Both kinds of failure thus meet in the one check below and end in the
        // build's copy.
        std::string error = request->error();
        if (request->result() == Engine::WebRequest::Result::Success) {
            data = Engine::Json::FromJson<OtherGamesData>(request->downloadHandler()->text(), &error);
            // Only a parsed list wipes the error, so a download that succeeded but holds broken
            // JSON still falls back.
            if (data) error.clear();
        }
        if (!error.empty() || !data) {
            Engine::Debug::Log("OtherGames: the list did not download (" + error +
                               "); using the build's copy");
            ReadLocal();
        }
    }
    // Called while `pending` still counts this routine, so IsLoading is already true when the icon
    // downloads are started.
    GameIconsLoaded();
}

void OtherGames::GameIconsLoaded() {
    if (!data) return;
    if (_iconsContainer) _iconsContainer->SetActive(true);
    if (_loadingSprite) {
        _loadingSprite->StopAnimation();
        _loadingSprite->gameObject()->SetActive(false);
    }
    ZUVManager* manager = ZUVManager::Instance();
    std::string current = manager && manager->Settings() ? manager->Settings()->Value.GameID : std::string();
    // The pictures of an earlier list go; no icon keeps a sprite of a texture that is gone.
    for (const auto& icon : _gameIconsArray)
        if (icon) icon->SetSprite(nullptr);
    // Releases the earlier textures, which is why the sprites pointing at them are cleared first.
    // One entry for each icon lets LoadIcon store its texture by slot without growing the vector.
    m_iconTextures.assign(_gameIconsArray.size(), nullptr);
    std::size_t slot = 0;
    int placed = 0;
    for (const GameDef& game : data->items) {
        if (placed >= MAX_ICONS || slot >= _gameIconsArray.size()) break;
        // The current game is passed over without using up a slot. With items A, B, C, D, three
        // icons and B as the current game, A gets slot 0, C slot 1 and D slot 2.
        if (game.gameId == current) continue;
        Engine::Image* icon = _gameIconsArray[slot].Get();
        if (icon) {
            if (auto* button = icon->GetComponent<GameIconButton>()) button->SetUrl(game.gameLinkAndroid);
            if (isActiveAndEnabled()) StartRoutine(LoadIcon(slot, game.gameIcon));
        }
        // An empty reference in the icon array uses up its slot too, so the game meant for it is
        // not shown.
        ++slot;
        ++placed;
    }
}

// Takes the address by value: the routine goes on after its caller has returned, and `data` may be
// replaced while it waits.
Engine::Routine OtherGames::LoadIcon(std::size_t slot, std::string url) {
    PendingGuard pending(m_pending);
    auto request = Engine::WebRequestTexture::GetTexture(url);
    request->SetTimeout(REQUEST_TIMEOUT);
    // Bound to a name: temporaries inside a co_await expression are not safe with every compiler.
    auto sent = request->SendWebRequest();
    co_await sent;
    // Looked up after the wait instead of before it, since the icon may have gone in the meantime.
    Engine::Image* icon = slot < _gameIconsArray.size() ? _gameIconsArray[slot].Get() : nullptr;
    if (!icon) co_return;
    std::shared_ptr<Engine::Texture2D> texture = request->result() == Engine::WebRequest::Result::Success
                                                     ? Engine::DownloadHandlerTexture::GetContent(*request)
                                                     : nullptr;
    if (!texture) {
        Engine::Debug::Log("OtherGames: icon " + url + " did not download (" + request->error() + ")");
        // One failed picture hides only its own icon; the other slots load independently.
        icon->gameObject()->SetActive(false);
        co_return;
    }
    // The sprite below holds a plain pointer, so this shared pointer is what keeps the texture
    // alive for as long as the icon shows it.
    m_iconTextures[slot] = texture;
    Engine::Sprite sprite = Engine::Sprite::Create(
        url, {static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    sprite.texture = texture.get();
    icon->SetSprite(sprite);
    // Shown only now, with the picture in place, so the player does not see an empty frame.
    icon->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- template

Engine::Template MakeOtherGamesTemplate(std::string localData, bool useLocal) {
    return Engine::Template(
        "OtherGames",
        [localData = std::move(localData), useLocal](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // Kept inactive while the tree is built and switched on as the last step, when the
            // references and settings that the components use are filled in.
            root.SetActive(false);
            auto* canvas = root.AddComponent<Engine::Canvas>();
            root.AddComponent<Engine::GraphicRaycaster>();
            canvas->SetOverrideSorting(true);
            auto* panel = root.AddComponent<OtherGames>();
            panel->_canvas = canvas;
            panel->_useLocal = useLocal;
            panel->_localData = localData;

            Engine::GameObject* dynamic = Element("Dynamic", root.transform(), {700, 400});
            dynamic->SetActive(false);
            panel->_dynamic = dynamic;
            Engine::Transform* d = dynamic->transform();
            panel->_playOurGamesText = Label("Title", d, {600, 60}, {0, 160});

            // The icons sit in a container of their own, apart from the loading animation, so the
            // animation can show while the container is still off.
            Engine::GameObject* container = Element("Icons", d, {660, 240}, {0, -20});
            container->SetActive(false);
            panel->_iconsContainer = container;
            for (int i = 0; i < OtherGames::MAX_ICONS; ++i) {
                std::string name = "Icon" + std::to_string(i + 1);
                // The middle icon is centred: for i = 0, 1, 2 the x offsets are -220, 0 and 220.
                // At a width of 180 that leaves 40 between neighbours.
                Engine::Image* icon =
                    Picture(name, container->transform(), {180, 180}, {-220.f + 220.f * i, 20});
                auto* button = icon->gameObject()->AddComponent<Engine::Button>();
                button->SetTargetGraphic(icon);
                icon->gameObject()->AddComponent<GameIconButton>()->m_urlButton = button;
                // The order of insertion is the slot order that GameIconsLoaded and LoadIcon index
                // by.
                panel->_gameIconsArray.emplace_back(icon);
                panel->_gameDownloadTexts.emplace_back(
                    Label("Download", icon->transform(), {180, 40}, {0, -110}));
                icon->gameObject()->SetActive(false);
            }

            Engine::Image* spinner = Picture("Loading", d, {80, 80});
            auto* animation = spinner->gameObject()->AddComponent<SpriteAnimatorManager>();
            animation->m_loop = true;
            panel->_loadingSprite = animation;
            spinner->gameObject()->SetActive(false);

            // Placed under the root, not under "Dynamic", so it can be seen before Init switches
            // that part on.
            panel->_loadingBackground = Picture("LoadingBackground", root.transform(), {700, 400});
            panel->_apiBackground = Engine::Sprite::Create("OtherGamesApiBackground", {700, 400});

            root.SetActive(true);
        },
        true);
}

}  // namespace VEDErire

/*
 * Runs a panel that advertises other games with download buttons. Link lists are read from a JSON
 * asset by LoadLinks and ParseLinks, and PlaceholderTemplate builds a panel from links and names
 * passed to it. A press first reports to the button's analytics hook, if it has one, and then goes
 * through OpenURLLink, which hands on only addresses that IsOpenableLink accepts. Failures are
 * logged and leave the panel standing.
 */
#include "Games/Kits/BotonesOtrosJuegos.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/StandaloneStart.h"

namespace Kits {

namespace {

struct OtherGamesLinks {
    std::vector<std::string> links;
    ZUV_RECORD(OtherGamesLinks, links)
};

}  // namespace

void BotonesOtrosJuegos::Start() {
    if (Engine::GameObject* loading = m_loadingBackground.Get()) loading->SetActive(false);
    const bool spanish = Engine::Device::CurrentSystemLanguage() == Engine::SystemLanguage::Spanish;
    if (Engine::Text* text = title.Get())
        text->SetText(spanish ? "Prueba otros juegos" : "Try our other games");
    // Each label is optional: PlaceholderTemplate fills only three of them, and the null test
    // skips the fourth.
    for (const auto* label : {&download1, &download2, &download3, &download4})
        if (Engine::Text* text = label->Get()) text->SetText(spanish ? "DESCARGAR" : "DOWNLOAD");
}

bool BotonesOtrosJuegos::IsOpenableLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    // The size test above makes url[i] valid for the whole scheme. The cast matters because
    // std::tolower is undefined for negative char values.
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return VEDErire::ExternalLinkOpener::IsWebAddress(url);
}

void BotonesOtrosJuegos::OpenURLLink(const std::string& _url) {
    if (!IsOpenableLink(_url)) {
        // The address itself is not written: a store link can carry an attribution token.
        Engine::Debug::LogWarning("Other games: an address that is not an https page; not opened");
        return;
    }
    VEDErire::ExternalLinkOpener::Open(_url);
}

// The source is used only to name the asset in the log. Unreadable text gives an empty list, so a
// caller cannot tell it from a list that holds no links.
std::vector<std::string> BotonesOtrosJuegos::ParseLinks(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<OtherGamesLinks> links = Engine::Json::FromJson<OtherGamesLinks>(text, &error);
    if (!links) {
        Engine::Debug::LogError("Other games: the addresses " + source + " cannot be read (" +
                                error + ")");
        return {};
    }
    return links->links;
}

// A missing asset is logged and gives an empty list, the same result as unreadable text.
std::vector<std::string> BotonesOtrosJuegos::LoadLinks(const std::string& assetPath) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(assetPath);
    if (!text) {
        Engine::Debug::LogError("Other games: the addresses " + assetPath + " are missing");
        return {};
    }
    return ParseLinks(*text, assetPath);
}

// Links and names are matched to the buttons by index, and either list may be shorter than three.
// The builder keeps its own copies, so the caller's vectors need not outlive this call.
Engine::Template BotonesOtrosJuegos::PlaceholderTemplate(std::vector<std::string> links,
                                                         std::vector<std::string> gameNames) {
    return Engine::Template(
        "BotonesOtrosJuegos",
        [links, gameNames](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // The root stays inactive while it is built, so that Start does not run before the
            // labels and the loading picture are assigned. Activating it at the end lets Start set
            // the texts and hide that picture.
            root.SetActive(false);
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({1100, 260});
            root.AddComponent<Engine::Image>()->SetColor({0.02f, 0.12f, 0.07f, 0.85f});
            auto* panel = root.AddComponent<BotonesOtrosJuegos>();
            Engine::Transform* t = root.transform();
            panel->title = Label("Title", t, {1000, 70}, {0, 80});
            panel->title->SetFontSize(42);
            panel->title->SetColor(Engine::Color::White());
            const Engine::Ref<BotonesOtrosJuegos> ref = panel;
            Engine::Ref<Engine::Text>* labels[] = {&panel->download1, &panel->download2, &panel->download3};
            for (int i = 0; i < 3; ++i) {
                Engine::Text* label = nullptr;
                // The buttons stand at x = -350, 0 and 350.
                Engine::Button* button = TextButton("Download" + std::to_string(i + 1), t, {300, 100},
                                                    {static_cast<float>(i - 1) * 350.0f, -50}, &label);
                button->GetComponent<Engine::Image>()->SetColor({0.95f, 0.75f, 0.2f, 1});
                label->SetFontSize(34);
                label->SetColor(Engine::Color::Black());
                *labels[i] = label;
                // A button without a link gets an empty address. It is still shown, but
                // IsOpenableLink refuses the address, so a press only logs a warning.
                const std::string url = static_cast<std::size_t>(i) < links.size()
                                            ? links[static_cast<std::size_t>(i)]
                                            : std::string();
                // Stays null for a button without a game name; such a button reports nothing but
                // still opens its link.
                Engine::Ref<OtherGamesAnalyticsButton> pressed;
                if (static_cast<std::size_t>(i) < gameNames.size()) {
                    auto* hook = button->gameObject()->AddComponent<OtherGamesAnalyticsButton>();
                    hook->_gameName = gameNames[static_cast<std::size_t>(i)];
                    pressed = hook;
                }
                // The address is captured by value, and the panel and hook through Refs, so a
                // press after either is gone skips that part. The hook runs first, so a press is
                // reported even when the link is refused.
                button->onClick.Add([ref, url, pressed] {
                    if (OtherGamesAnalyticsButton* hook = pressed.Get()) hook->GameButtonPress();
                    if (BotonesOtrosJuegos* p = ref.Get()) p->OpenURLLink(url);
                });
            }
            Engine::Image* loading = Picture("LoadingBackground", t, {1100, 260});
            loading->SetColor({0, 0, 0, 0.7f});
            panel->m_loadingBackground = loading->gameObject();
            root.SetActive(true);
        },
        true);
}

}  // namespace Kits

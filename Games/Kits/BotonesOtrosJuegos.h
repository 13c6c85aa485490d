#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Kits {

// The panel offering the maker's other games: a title and three download buttons (four in some
// games), each opening its game's address. Each game lists its addresses in an asset of its own.
class BotonesOtrosJuegos : public Engine::Behaviour {
public:

    Engine::Ref<Engine::Text> download1;
    Engine::Ref<Engine::Text> download2;
    Engine::Ref<Engine::Text> download3;
    Engine::Ref<Engine::Text> download4;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::GameObject> m_loadingBackground;

    void Start() override;

    // Opens the address in the device's browser, only when it is an https address with a host;
    // anything else is logged and nothing opens.
    void OpenURLLink(const std::string& _url);
    static bool IsOpenableLink(std::string_view url);

    // The three addresses of the game's asset; empty (logged) when they are missing or unreadable.
    static std::vector<std::string> LoadLinks(const std::string& assetPath);
    static std::vector<std::string> ParseLinks(const std::string& text, const std::string& source);

    // The title and three labelled buttons, each bound to the address of its place in links; for a
    // 1920 x 1080 canvas. A button with a name in gameNames also tells the analytics it was pressed.
    static Engine::Template PlaceholderTemplate(std::vector<std::string> links,
                                                std::vector<std::string> gameNames = {});
};

}  // namespace Kits

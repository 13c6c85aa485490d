#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// The full-screen share-code view: the bonus for inviting a friend, the player's share code, and
// the buttons that share the invitation or copy the code. Nothing in the lobby opens it yet.
class ShareCodeView : public View {
public:
    // Its name in the views pool.
    static constexpr const char* VIEW_NAME = "Share code";
    // The bonus amount shown.
    static constexpr const char* DEFAULT_QUANTITY = "10";

    PopsManager* m_popsManager = nullptr;
    Engine::Ref<Engine::Text> m_shareCodeHeaderText;
    Engine::Ref<Engine::Text> m_mainTitleText;
    Engine::Ref<Engine::Text> m_subTitleText;
    Engine::Ref<Engine::Text> m_quantityText;
    Engine::Ref<Engine::Text> m_codeTitleText;
    Engine::Ref<Engine::Text> m_codeText;
    Engine::Ref<Engine::Text> m_shareText;
    Engine::Ref<Engine::Text> m_copyText;
    Engine::Ref<Engine::Text> m_explanationText;
    Engine::Ref<Engine::Button> m_goBackButton;
    Engine::Ref<Engine::Button> m_shareButton;
    Engine::Ref<Engine::Button> m_copyButton;
    std::string realMoneySymbol;

    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    void Populate(const std::vector<std::any>&) override {}
    void GoBack() override;
    void Hidden(const std::string&) override {}
    void ClearListeners() override;
    void Localize() override;
    void OnDestroy() override;

    void ShareText();
    void Copy();

private:
    UnSubscribeListener m_unSubscribe;
};

}  // namespace VEDErire

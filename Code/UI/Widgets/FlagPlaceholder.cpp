/*
 * Writes a short country code over a flag image. Show finds or builds one label per flag object
 * and fills it with what CodeOf extracts from the locale or country text.
 */
#include "Code/UI/Widgets/FlagPlaceholder.h"

#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

std::string FlagPlaceholder::CodeOf(std::string_view iso) {
    // The region after the separator, else the code itself.
    const std::size_t cut = iso.find_last_of("_-");
    // Cutting at the last separator makes "zh-Hans-CN" give "CN"; "es_" leaves an empty part,
    // which the length check below turns into no code.
    std::string_view part = cut == std::string_view::npos ? iso : iso.substr(cut + 1);
    std::string code;
    for (char c : part) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // One character outside A to Z rejects the whole text, so "es_419" gives no code.
        if (c < 'A' || c > 'Z') return "";
        code += c;
    }
    return code.size() >= 2 && code.size() <= 3 ? code : "";
}

void FlagPlaceholder::Show(Engine::Image* flag, std::string_view iso) {
    if (!flag) return;
    Engine::GameObject* go = flag->gameObject();
    auto* placeholder = go->GetComponent<FlagPlaceholder>();
    // The component marks a flag that already has its label, so repeated calls change the text
    // instead of stacking labels.
    if (!placeholder) {
        placeholder = go->AddComponent<FlagPlaceholder>();
        Engine::GameObject* label = ScreenRoots::CreateStretched("Code", go->transform());
        auto* text = label->AddComponent<Engine::Text>();
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetColor({0.1f, 0.12f, 0.2f, 1});
        text->SetFontStyle(Engine::FontStyle::Bold);
        // The label covers the flag, so it must not catch taps meant for what lies below.
        text->SetRaycastTarget(false);
        text->SetFontSize(40);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(20);
        text->SetResizeTextMaxSize(40);
        text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
        placeholder->_code = text;
    }
    if (Engine::Text* text = placeholder->_code.Get()) text->SetText(CodeOf(iso));
}

}  // namespace VEDErire

/*
 * Draws one large letter over an avatar and keeps it in step with a name. Attach builds the label
 * and stores it in _initial, SetName fills it through Initial, and Follow ties it to another text
 * that LateUpdate compares each frame with the last one seen.
 */
#include "Code/UI/Widgets/AvatarPlaceholder.h"

#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A byte that
    // fits no pattern counts as one.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

AvatarPlaceholder* AvatarPlaceholder::Attach(Engine::GameObject& avatar, Engine::Color ink) {
    // A repeated call returns the first placeholder unchanged, so a new ink colour is ignored.
    if (auto* existing = avatar.GetComponent<AvatarPlaceholder>()) return existing;
    auto* placeholder = avatar.AddComponent<AvatarPlaceholder>();
    Engine::GameObject* label = ScreenRoots::CreateStretched("Initial", avatar.transform());
    if (Engine::RectTransform* rect = ScreenRoots::Rect(label)) {
        // Leaves a tenth free on each side: on an avatar 200 wide the label gets 160.
        rect->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
        rect->SetSizeDelta({0, 0});
    }
    auto* text = label->AddComponent<Engine::Text>();
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(ink);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetRaycastTarget(false);
    // As large as the panel takes; a small top-bar avatar still reads.
    text->SetFontSize(160);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(28);
    text->SetResizeTextMaxSize(160);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    placeholder->_initial = text;
    return placeholder;
}

std::string AvatarPlaceholder::Initial(const std::string& name) {
    std::size_t start = 0;
    while (start < name.size() && (name[start] == ' ' || name[start] == '\t')) ++start;
    if (start == name.size()) return "";
    const unsigned char lead = static_cast<unsigned char>(name[start]);
    // Only a to z are raised, so "  ana" gives "A"; other characters are returned whole, as they
    // are written.
    if (lead >= 'a' && lead <= 'z') return std::string(1, static_cast<char>(lead - 'a' + 'A'));
    return name.substr(start, SequenceLength(lead));
}

void AvatarPlaceholder::SetName(const std::string& name) {
    if (Engine::Text* text = _initial.Get()) text->SetText(Initial(name));
}

void AvatarPlaceholder::Follow(Engine::Text* nameLabel) {
    _nameSource = nameLabel;
    m_followed.clear();
    SetName(nameLabel ? nameLabel->text() : "");
    // Remembered so that LateUpdate does not set the same initial again. With a null label the
    // initial is cleared and following stops.
    if (nameLabel) m_followed = nameLabel->text();
}

void AvatarPlaceholder::LateUpdate() {
    Engine::Text* source = _nameSource.Get();
    // If the label goes away, the last initial stays. A name given through SetName holds until the
    // followed text next changes.
    if (!source || source->text() == m_followed) return;
    m_followed = source->text();
    SetName(m_followed);
}

}  // namespace VEDErire

/*
 * Gathers text labels from callbacks once a frame and shows them on a single overlay canvas that
 * is built when first needed. AddPass stores a callback and hooks RunPasses into the application's
 * Animation phase. RunPasses runs the callbacks, whose Label calls only queue entries, and then
 * Place applies the queue to pooled Text objects matched by index. All state sits in a GuiState
 * service of the running application, so without one nothing is stored or drawn.
 */
#include "Engine/UI/ImmediateGui.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

// Above the desktop's stand-in panels, as a phone's immediate texts are above everything.
constexpr int SORTING_ORDER = 32100;

struct GuiState {
    struct Entry {
        int id;
        ImmediateGui::Pass pass;
    };
    std::vector<Entry> passes;
    // Starts at 1 because 0 is what AddPass returns on failure and what RemovePass ignores.
    int nextId = 1;
    int systemId = 0;
    bool inPass = false;
    Ref<GameObject> overlay;
    std::vector<Ref<Text>> texts;  // one per label drawn, reused frame to frame
    std::size_t used = 0;
    std::vector<ImmediateGui::DrawnLabel> labels;
};

GuiState* Running() {
    return Application::Exists() ? &Application::Current().Service<GuiState>() : nullptr;
}

Transform* Overlay(GuiState& state) {
    if (GameObject* overlay = state.overlay.Get()) return overlay->transform();
    GameObject* root = GameObject::CreateUI("ImmediateGui");
    DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    canvas->FitToScreen();
    state.overlay = root;
    // The pooled texts belonged to the overlay that is gone, so labels are created afresh under
    // the new root.
    state.texts.clear();
    return root->transform();
}

// The offset of the text's box from the point, by where the text is anchored.
Vector2 Shift(TextAnchor anchor, Vector2 size) {
    // The anchor is read as row * 3 + column. Index 6 gives column 0 and row 1, so a text of 80 by
    // 20 shifts by (0, -20) and ends up above the point.
    const int index = static_cast<int>(anchor);
    const float column = static_cast<float>(index % 3) / 2.f;  // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(index / 3) / 2.f;     // 0 upper, 0.5 middle, 1 lower
    return {-size.x * column, -size.y * row};
}

void Place(Text& text, const ImmediateGui::DrawnLabel& label) {
    // Style and text go in before measuring, because the preferred size read below depends on
    // them.
    text.SetFontSize(label.style.fontSize);
    text.SetColor(label.style.textColor);
    text.SetAlignment(label.style.alignment);
    text.SetText(label.text);
    Rect box = label.rect;
    if (box.width <= 0 || box.height <= 0) {
        // A point: the box is the text's own size, on the side the anchor says.
        const Vector2 size{std::max(1.f, text.preferredWidth()), std::max(1.f, text.preferredHeight())};
        const Vector2 shift = Shift(label.style.alignment, size);
        box = {label.rect.x + shift.x, label.rect.y + shift.y, size.x, size.y};
    }
    auto* rect = dynamic_cast<RectTransform*>(text.transform());
    if (!rect) return;
    // With anchors and pivot at the corner, the anchored position is the box's bottom-left. On a
    // screen 600 high, a box at y 180 with height 20 lands at 600 - 180 - 20 = 400.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({box.width, box.height});
    // From the top-left, y down, to the canvas's bottom-left, y up.
    rect->SetAnchoredPosition({box.x, static_cast<float>(Screen::height()) - box.y - box.height});
}

void RunPasses() {
    GuiState* state = Running();
    if (!state) return;
    state->labels.clear();
    state->used = 0;
    state->inPass = true;
    // A pass may add or remove passes; the ones added run from the next frame.
    const std::vector<GuiState::Entry> passes = state->passes;
    for (const GuiState::Entry& entry : passes)
        if (entry.pass) entry.pass();
    state->inPass = false;
    // Nothing is built before the first label. Once the overlay exists the work goes on even
    // without labels, so that the previous frame's texts get hidden.
    if (state->labels.empty() && !state->overlay.Get()) return;
    Transform* parent = Overlay(*state);
    for (std::size_t i = 0; i < state->labels.size(); ++i) {
        if (i >= state->texts.size() || !state->texts[i].Get()) {
            GameObject* go = GameObject::CreateUI("Label", parent);
            auto* text = go->AddComponent<Text>();
            text->SetRaycastTarget(false);
            text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
            text->SetVerticalOverflow(VerticalWrapMode::Overflow);
            // A lost text is replaced in its own slot, which keeps text i paired with label i.
            if (i < state->texts.size())
                state->texts[i] = text;
            else
                state->texts.emplace_back(text);
        }
        Text* text = state->texts[i].Get();
        text->gameObject()->SetActive(true);
        Place(*text, state->labels[i]);
    }
    // Surplus texts are switched off and kept: after five labels, a frame with two hides slots 2
    // to 4.
    for (std::size_t i = state->labels.size(); i < state->texts.size(); ++i)
        if (Text* text = state->texts[i].Get(); text && text->gameObject()->activeSelf())
            text->gameObject()->SetActive(false);
}

}  // namespace

int ImmediateGui::AddPass(Pass pass) {
    GuiState* state = Running();
    if (!state) return 0;
    if (state->systemId == 0)
        state->systemId = Application::Current().AddSystem(Application::Phase::Animation, RunPasses);
    const int id = state->nextId++;
    state->passes.push_back({id, std::move(pass)});
    return id;
}

void ImmediateGui::RemovePass(int id) {
    GuiState* state = Running();
    if (!state || id == 0) return;
    std::erase_if(state->passes, [id](const GuiState::Entry& entry) { return entry.id == id; });
}

void ImmediateGui::Label(Rect rect, std::string_view text, const GUIStyle& style) {
    GuiState* state = Running();
    if (!state || !state->inPass) {
        Debug::LogWarning("ImmediateGui: a label outside the interface pass is not drawn");
        return;
    }
    // The view is copied into a string because the label is read only after the pass has returned.
    state->labels.push_back({rect, std::string(text), style});
}

std::vector<ImmediateGui::DrawnLabel> ImmediateGui::LastLabels() {
    GuiState* state = Running();
    return state ? state->labels : std::vector<DrawnLabel>{};
}

}  // namespace Engine

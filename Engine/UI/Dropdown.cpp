/*
 * Shows one option of a set and opens a list to choose another. Show builds a blocker over the
 * root canvas and a list with a toggle per option; a click on the blocker calls Hide, and a toggle
 * reaches OnSelectItem, which sets the value and then hides. SetValue and SetValueWithoutNotify
 * share Set, which updates the caption before listeners are told. m_list doubles as the open flag:
 * Show does nothing while it is set, and OnSelectItem nothing once it is cleared.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Engine {
namespace {

// The list draws above all other canvases, the blocker just below it.
constexpr int kListSortingOrder = 30000;

// Anchors on the parent's corners with zero offsets make the rectangle fill its parent and follow
// its size.
void Stretch(RectTransform* rt) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
}

// Falls back to the first text, so a template whose label has another name still shows its option.
// FindNamedImage has no such fallback, because the first image may be the item's background, as it
// is in the plain item.
Text* FindNamedText(GameObject* go, const char* name) {
    for (Text* t : go->GetComponentsInChildren<Text>(true))
        if (t->gameObject()->name() == name) return t;
    auto all = go->GetComponentsInChildren<Text>(true);
    return all.empty() ? nullptr : all.front();
}

Image* FindNamedImage(GameObject* go, const char* name) {
    for (Image* i : go->GetComponentsInChildren<Image>(true))
        if (i->gameObject()->name() == name) return i;
    return nullptr;
}

}  // namespace

// The blocker hangs under the root canvas, not under the dropdown, so it has to be removed here or
// it would go on catching clicks.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetCaptionText(Text* t) {
    m_captionText = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    m_captionImage = i;
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) m_options.push_back({t, std::nullopt});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

// The value returns to 0 without onValueChanged being raised.
void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    // With three options, 7 becomes 2 and -1 becomes 0, each with a warning. With no options any
    // value becomes 0 silently.
    int clamped = m_options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(m_options.size()) - 1);
    if (clamped != v && !m_options.empty())
        Debug::LogWarning("Dropdown '" + gameObject()->name() + "': option " + std::to_string(v) +
                          " does not exist; " + std::to_string(clamped) + " is used");
    if (clamped == m_value) return;
    m_value = clamped;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue() {
    // An index outside the options, such as 0 in an empty set, leaves the caption text empty and
    // its image disabled.
    const OptionData* option = m_value >= 0 && m_value < static_cast<int>(m_options.size())
                                   ? &m_options[static_cast<std::size_t>(m_value)]
                                   : nullptr;
    if (Text* t = m_captionText.Get()) t->SetText(option ? option->text : std::string());
    if (Image* i = m_captionImage.Get()) {
        i->SetSprite(option && option->image ? &*option->image : nullptr);
        i->SetEnabled(option && option->image);
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || m_list) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) {
        Debug::LogWarning("Dropdown '" + gameObject()->name() +
                          "' is not under a canvas; its list cannot open");
        return;
    }
    // The blocker goes under the root canvas so that it covers all of it, even when the dropdown
    // sits in a nested one.
    Canvas* root = canvas->rootCanvas();

    GameObject* blocker = GameObject::CreateUI("Blocker", root->transform());
    Stretch(dynamic_cast<RectTransform*>(blocker->transform()));
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(kListSortingOrder - 1);
    blocker->AddComponent<GraphicRaycaster>();
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    // The blocker is not a child of the dropdown and may outlast it, so the handler holds a Ref
    // and checks it before use.
    blocker->AddComponent<Button>()->onClick.Add([self = Ref<Dropdown>(this)] {
        if (self) self->Hide();
    });
    m_blocker = blocker;

    GameObject* list = GameObject::CreateUI("Dropdown List", transform());
    auto* listRt = dynamic_cast<RectTransform*>(list->transform());
    float height = itemHeight * static_cast<float>(m_options.size());
    // Anchored along the dropdown's bottom edge with the pivot at its own top, the list hangs
    // below at the same width. Three options of height 40 make it 120 high.
    listRt->SetAnchors({0, 0}, {1, 0});
    listRt->SetPivot({0.5f, 1});
    listRt->SetSizeDelta({0, height});
    listRt->SetAnchoredPosition({0, 0});
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    list->AddComponent<GraphicRaycaster>();
    list->AddComponent<Image>();
    m_list = list;

    GameObject* content = GameObject::CreateUI("Content", list->transform());
    Stretch(dynamic_cast<RectTransform*>(content->transform()));
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        const OptionData& option = m_options[i];
        GameObject* item;
        if (itemTemplate) {
            item = Instantiate(itemTemplate, content->transform());
            // Positions come from i, so a skipped option leaves its row empty and the later ones
            // keep their places.
            if (!item) continue;
        } else {
            item = GameObject::CreateUI("Item", content->transform());
            item->AddComponent<Image>();
            item->AddComponent<Toggle>();
            GameObject* label = GameObject::CreateUI("Item Label", item->transform());
            Stretch(dynamic_cast<RectTransform*>(label->transform()));
            label->AddComponent<Text>()->SetRaycastTarget(false);
        }
        item->SetName("Item " + std::to_string(i) + ": " + option.text);
        auto* rt = dynamic_cast<RectTransform*>(item->transform());
        if (rt) {
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetSizeDelta({0, itemHeight});
            // Rows are laid out downwards from the top: with height 40 the third item (i = 2) sits
            // at -80.
            rt->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        }
        if (Text* t = FindNamedText(item, "Item Label")) t->SetText(option.text);
        if (Image* img = FindNamedImage(item, "Item Image")) {
            img->SetSprite(option.image ? &*option.image : nullptr);
            img->SetEnabled(option.image.has_value());
        }
        Toggle* toggle = item->GetComponentInChildren<Toggle>(true);
        if (!toggle) {
            Debug::LogWarning("Dropdown '" + gameObject()->name() + "': its item template has no Toggle");
            continue;
        }
        // Marked silently and before the listener is added; a notification here would count as a
        // choice and close the list while it is being built.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_value);
        int index = static_cast<int>(i);
        // The toggle's new state is ignored: clicking the current option turns its toggle off, yet
        // it still counts as choosing it, which closes the list without a value change.
        toggle->onValueChanged.Add([this, index](bool) { OnSelectItem(index); });
    }
}

void Dropdown::Hide() {
    if (GameObject* list = m_list.Get()) Destroy(list);
    if (GameObject* blocker = m_blocker.Get()) Destroy(blocker);
    // Cleared at once, so isExpanded is false and Show can open a new list whenever the old
    // objects really go.
    m_list = nullptr;
    m_blocker = nullptr;
}

void Dropdown::OnSelectItem(int index) {
    if (!m_list) return;
    // Listeners of onValueChanged run while the list is still open. If one of them hides it, the
    // Hide below finds nothing left to destroy.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

}  // namespace Engine

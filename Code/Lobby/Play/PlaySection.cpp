/*
 * Fills a section of the play tab with cells, one per play mode, then collapses, places and
 * scrolls to them. Cells are siblings of the section in the scroll view's content, so the section
 * computes their positions itself and destroys them itself. SetUp or SetParent has to supply the
 * scroll view before AddCellsItems, which fills the cell lists and applies the collapsed state but
 * leaves the cells unplaced. Places come from AdaptContent, which reads the visibility that
 * ApplyCollapse left on each cell and adds the section's share to the content height. A collapse
 * therefore goes back through the parent list, which lays every block out again.
 */
#include "Code/Lobby/Play/PlaySection.h"

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// Sections and cells share these anchors: the arithmetic of their places needs one reference.
constexpr Engine::Vector2 TOP_CENTRE{0.5f, 1};

// Gives the key itself when the application or its localization manager is absent, so a label
// shows its raw key rather than nothing.
std::string Localized(const std::string& key) {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, false) : key;
}

using WidgetBuild::RectOf;

}  // namespace

// The scroll routine writes m_focus when it ends, so it must not outlive the section.
void PlaySection::OnDestroy() {
    StopRoutine(m_focus);
}

void PlaySection::SetUp(const LayoutPlaySectionData& /*data*/, VEDErire::PlaySectionType type,
                        Engine::ScrollRect* scrollRect, const std::string& titleKey) {
    _playSectionType = type;
    _titleLocalizationKey = titleKey;
    _scrollRect = scrollRect;
    if (Engine::Text* title = _title.Get()) title->SetText(Localized(titleKey));
    if (Engine::Text* subTitle = _subTitle.Get()) {
        subTitle->SetText(Localized(SUBTITLE_KEY));
        // The subtitle's text is set for every type, but its object is active for Events alone.
        subTitle->gameObject()->SetActive(type == VEDErire::PlaySectionType::Events);
    }
}

void PlaySection::SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* parent) {
    _scrollRect = scrollRect;
    _parent = parent;
}

// AdaptContent grows the content found here. The cells themselves are parented to the scroll
// view's own content.
Engine::RectTransform* PlaySection::ParentContent() const {
    if (_parent)
        if (Engine::RectTransform* content = _parent->Content()) return content;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->content() : nullptr;
}

// Made on first need and kept for later fills. The holder is inactive, so whatever is parented to
// it stays out of sight whatever its own state; it is stretched over the content with no size of
// its own.
Engine::GameObject* PlaySection::UnusedHolder() {
    if (Engine::GameObject* holder = _hidePlayCells.Get()) return holder;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    Engine::GameObject* holder = Engine::GameObject::CreateUI(UNUSED_PLAY_CELLS, content);
    holder->SetActive(false);
    if (Engine::RectTransform* rt = RectOf(holder)) {
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    _hidePlayCells = holder;
    return holder;
}

void PlaySection::AddCellsItems(const std::vector<std::shared_ptr<PlayBaseMode>>& modes,
                                const std::string& typePriority, bool ischallenge) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    // Leaves before the old lists are touched: without a content the earlier cells stay as they
    // were.
    if (!scroll || !scroll->content()) return;
    if (!typePriority.empty())
        Engine::Debug::Log("PlaySection: cells of " + _titleLocalizationKey + " with the priority " +
                           typePriority);
    // The cells already made are filled anew, in order; only a shortfall is made.
    std::vector<Engine::Ref<PlayCellItem>> spare;
    // Shown and held-out cells go into one pool, shown ones first, so a cell may change sides
    // between two fills. Anything that is no play cell or refuses reuse is destroyed here. Both
    // lists end empty and are rebuilt below.
    for (auto* list : {&_playCellList, &_hidePlayCellsList}) {
        for (const Engine::Ref<PlayItemBase>& ref : *list) {
            PlayItemBase* item = ref.Get();
            if (!item) continue;
            auto* cell = dynamic_cast<PlayCellItem*>(item);
            if (cell && cell->CanBeReused())
                spare.emplace_back(cell);
            else
                Engine::DestroyImmediate(item->gameObject());
        }
        list->clear();
    }
    std::size_t nextSpare = 0;
    // Destroys what the fill did not take, from the back. With 5 spares and nextSpare at 3 it
    // visits 4, then 3; with all taken it visits none. Each way out after the pool is built has to
    // call it, because the lists no longer hold these cells.
    auto destroyUnused = [&spare, &nextSpare] {
        for (std::size_t i = spare.size(); i-- > nextSpare;)
            if (PlayCellItem* cell = spare[i].Get()) Engine::DestroyImmediate(cell->gameObject());
        spare.clear();
    };
    if (!_playCellItem) {
        Engine::Debug::LogError("PlaySection: no cell template; the section stays empty");
        destroyUnused();
        ApplyCollapse();
        return;
    }
    Engine::RectTransform* self = RectTransform();
    // Cells copy the section's anchors because AdaptContent derives their positions from the
    // section's anchored position; with other anchors the same numbers would mean another place.
    const Engine::Vector2 anchorMin = self ? self->anchorMin() : TOP_CENTRE;
    const Engine::Vector2 anchorMax = self ? self->anchorMax() : TOP_CENTRE;
    int n = 0;
    for (const std::shared_ptr<PlayBaseMode>& mode : modes) {
        if (!mode) continue;
        const bool shown = ischallenge || !mode->IsShowInChallenge();
        Engine::Transform* parent = shown ? scroll->content() : UnusedHolder()->transform();
        // Takes the next spare that still exists, passing over references that have gone empty.
        PlayCellItem* reused = nullptr;
        while (!reused && nextSpare < spare.size()) reused = spare[nextSpare++].Get();
        Engine::GameObject* made = nullptr;
        if (reused) {
            made = reused->gameObject();
            // A reused cell may come from the other side, so its parent is set anew each time.
            made->transform()->SetParent(parent, false);
            reused->PrepareForReuse();
        } else {
            made = Engine::Instantiate(_playCellItem, parent);
        }
        auto* cell = reused ? reused : made ? made->GetComponent<PlayCellItem>() : nullptr;
        if (!cell) {
            Engine::Debug::LogError("PlaySection: the cell template makes no play cell");
            if (made) Engine::DestroyImmediate(made);
            continue;
        }
        if (Engine::RectTransform* rt = RectOf(made)) rt->SetAnchors(anchorMin, anchorMax);
        if (shown) {
            ++n;
            _playCellList.emplace_back(cell);
        } else {
            _hidePlayCellsList.emplace_back(cell);
        }
        // Counts shown cells from 1, while GetPlayCellBy counts from 0. A held-out cell repeats
        // the number of the shown one before it: modes shown, held out, shown get 1, 1, 2.
        cell->SetIndex(n);
        cell->SetIsVisible(shown);
        cell->Localize();
        cell->SetMode(mode);
        cell->SetInteractable(true);
        cell->SetUpCell();
        // A reused cell may stand anywhere among its siblings; moving each to the end in turn
        // leaves them in the order of the modes.
        made->transform()->SetAsLastSibling();
    }
    destroyUnused();
    // Each shown cell was made visible above, so a section that is collapsed has to narrow them
    // again, and the background must follow the new count.
    ApplyCollapse();
}

// Picks the entry of this section's type, or the last entry when no type matches. None is returned
// only for a missing or empty setup. The pointer is into the shared setup's vector, so it should
// not be kept.
const PlaySectionSetup* PlaySection::SetupEntry() const {
    if (!_layoutPlaySetup || _layoutPlaySetup->playSectionSetup.empty()) return nullptr;
    const std::vector<PlaySectionSetup>& entries = _layoutPlaySetup->playSectionSetup;
    for (const PlaySectionSetup& entry : entries)
        if (entry.playSection == _playSectionType) return &entry;
    return &entries.back();
}

// The first living cell stands for all of them, shown cells before held-out ones; the template's
// height serves while there are none.
float PlaySection::CellHeight() const {
    for (const auto* list : {&_playCellList, &_hidePlayCellsList})
        for (const Engine::Ref<PlayItemBase>& cell : *list)
            if (PlayItemBase* item = cell.Get()) return item->GetSize().y;
    return _cellTemplateHeight;
}

// Lowers the bottom edge by one cell height plus a gap per cell: 3 cells of 300 give -3 * (300 +
// 25) = -975. When collapsed, the count is the number of configured positions rather than of
// visible cells. With no cells it returns to the header's edge.
void PlaySection::ResizeBackground() {
    Engine::Image* background = _background.Get();
    Engine::RectTransform* rt = background ? background->rectTransform() : nullptr;
    if (!rt) return;
    std::size_t count = _playCellList.size();
    if (!_isExpanded) {
        const PlaySectionSetup* entry = SetupEntry();
        count = entry ? entry->indexColapsedItems.size() : 0;
    }
    Engine::Vector2 offset = rt->offsetMin();
    offset.y = -static_cast<float>(count) * (CellHeight() + CELLS_GAP);
    rt->SetOffsetMin(offset);
}

void PlaySection::ApplyCollapse() {
    // Done first as well, so the background is right when one of the returns below is taken. A
    // section with a single cell keeps it visible in either state.
    ResizeBackground();
    if (_playCellList.size() <= 1) return;
    const PlaySectionSetup* entry = SetupEntry();
    if (!entry) return;
    const int last = static_cast<int>(_playCellList.size()) - 1;
    const std::vector<int32_t>& positions = entry->indexColapsedItems;
    // One position past the last cell discards the whole set, and the collapsed section then shows
    // its first cell alone. With 3 cells, last is 2: positions {0, 2} show the first and third,
    // while {0, 3} show just the first. An empty set counts as usable and hides every cell.
    const bool usable =
        std::none_of(positions.begin(), positions.end(), [last](int32_t p) { return p > last; });
    for (int i = 0; i <= last; ++i) {
        PlayItemBase* cell = _playCellList[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        bool visible = true;
        if (!_isExpanded)
            visible = usable ? std::find(positions.begin(), positions.end(), i) != positions.end() : i == 0;
        cell->SetIsVisible(visible);
    }
    ResizeBackground();
}

// The parent's pass resets the content height before the blocks add theirs. Calling this section's
// AdaptContent directly would add its growth a second time and leave the blocks below where they
// were.
void PlaySection::SetCollapse(bool collapse) {
    _isExpanded = !collapse;
    ApplyCollapse();
    if (_parent) _parent->AdaptContent();
}

// The present state is passed as the request: an expanded section asks to collapse, a collapsed
// one to expand.
void PlaySection::OnCollapseClick() {
    SetCollapse(_isExpanded);
}

// Stacks the visible cells downward from the section's lower edge. For a section at y -70 of
// height 140, start is -140; two cells of 300 get centres at -140 - 150 = -290 and -140 - (325 +
// 150) = -615. Growth counts a gap after each cell, so here it is 650, matching the expanded
// background. It adds to the content size, so the parent must reset that size before each pass.
void PlaySection::AdaptContent() {
    Engine::RectTransform* self = RectTransform();
    if (!self) return;
    const float sectionHeight = self->rect().height;
    const float sectionY = self->anchoredPosition().y;
    const float start = sectionY - sectionHeight / 2;
    Engine::RectTransform* content = ParentContent();
    float growth = 0;
    int k = 0;
    for (const Engine::Ref<PlayItemBase>& ref : _playCellList) {
        PlayItemBase* cell = ref.Get();
        // Cells hidden by the collapse take no room and leave no gap.
        if (!cell || !cell->IsVisible()) continue;
        if (k == 0)
            totalSizeAcumulated = 0;
        else
            totalSizeAcumulated += CELLS_GAP;
        const float height = cell->GetSize().y;
        // Each cell starts at the header's lower edge with the header's height, and Animate takes
        // it from there to its target.
        cell->SetInitialSizeY(sectionHeight);
        cell->SetInitialPosY(start);
        cell->SetTargetSizeY(height);
        cell->SetTargetPosY(start - (totalSizeAcumulated + height / 2));
        totalSizeAcumulated += height;
        growth += height + CELLS_GAP;
        cell->Animate(_isExpanded);
        ++k;
    }
    // Once for the section: every change of the content's size places all of its children again.
    if (content && growth != 0) {
        Engine::Vector2 size = content->sizeDelta();
        size.y += growth;
        content->SetSizeDelta(size);
    }
}

// Puts the section's top edge at the viewport's top, with 1 as the top of the list and 0 as its
// end. For H 2000, V 1000, y -500 and s 140 it is (2000 - 500 + 70 - 1000) / 1000 = 0.57. A
// section too near the end gives a negative value, clamped to 0.
float PlaySection::FocusPosition(float contentHeight, float viewportHeight, float sectionY,
                                 float sectionHeight) {
    const float position =
        (contentHeight + sectionY + sectionHeight / 2 - viewportHeight) / (contentHeight - viewportHeight);
    return std::clamp(position, 0.0f, 1.0f);
}

// Records are matched by address, so an equal copy does not count, and held-out cells are not
// searched. True means that the record belongs here, even when a missing view or content leaves
// nothing to scroll.
bool PlaySection::DoFocusTo(const PlayBaseModeData& record, bool withMovement, float totalTime) {
    const bool mine = std::any_of(_playCellList.begin(), _playCellList.end(), [&record](const auto& ref) {
        auto* cell = dynamic_cast<PlayCellItem*>(ref.Get());
        return cell && cell->PlayMode() && cell->PlayMode()->playBaseModeData.get() == &record;
    });
    if (!mine) return false;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    Engine::RectTransform* self = RectTransform();
    if (!scroll || !content || !self) return true;
    // Two routines would both write the scroll position. The handle is cleared too, since a direct
    // jump below assigns none and IsFocusing reads it.
    StopRoutine(m_focus);
    m_focus = {};
    const auto* viewport =
        scroll->viewport() ? scroll->viewport() : dynamic_cast<Engine::RectTransform*>(scroll->transform());
    const float contentHeight = content->rect().height;
    const float viewportHeight = viewport ? viewport->rect().height : 0;
    // A content no taller than its viewport has one place only (and the formula would divide by 0).
    if (viewportHeight >= contentHeight) {
        scroll->SetVerticalNormalizedPosition(0);
        return true;
    }
    const float target =
        FocusPosition(contentHeight, viewportHeight, self->anchoredPosition().y, self->rect().height);
    // A positive time also keeps MoveTo from dividing by zero; an inactive section jumps straight
    // to the target.
    if (withMovement && totalTime > 0 && gameObject()->activeInHierarchy())
        m_focus = StartRoutine(MoveTo(target, totalTime));
    else
        scroll->SetVerticalNormalizedPosition(target);
    return true;
}

// Moves linearly, fetching the view on every pass so that the loop ends if it is gone. The
// position is written before the time check, so the last pass applies the full factor of 1. From 1
// to 0.57 over 0.5 s, it stands at 0.785 after 0.25 s.
Engine::Routine PlaySection::MoveTo(float target, float totalTime) {
    Engine::Ref<Engine::ScrollRect> scroll = _scrollRect;
    const float start = scroll ? scroll->verticalNormalizedPosition() : 0;
    float elapsed = 0;
    while (Engine::ScrollRect* s = scroll.Get()) {
        s->SetVerticalNormalizedPosition(start +
                                         (target - start) * std::clamp(elapsed / totalTime, 0.0f, 1.0f));
        if (elapsed >= totalTime) break;
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    m_focus = {};
}

PlayCellItem* PlaySection::GetPlayCellBy(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _playCellList.size()) return nullptr;
    return dynamic_cast<PlayCellItem*>(_playCellList[static_cast<std::size_t>(index)].Get());
}

// The first match in list order wins. Cells hidden by the collapse are still in the list and can
// be returned; held-out ones cannot.
PlayCellItem* PlaySection::GetOnboardingItem(int onboardingOrder) const {
    for (const Engine::Ref<PlayItemBase>& ref : _playCellList) {
        auto* cell = dynamic_cast<PlayCellItem*>(ref.Get());
        if (cell && cell->PlayMode() && cell->PlayMode()->GetOnboardingOrder() == onboardingOrder)
            return cell;
    }
    return nullptr;
}

void PlaySection::PrepareForReuse() {
    ResetItemState();
    StopRoutine(m_focus);
    // Only the flag changes here; the cells' visibility and the background follow at the next
    // AddCellsItems.
    _isExpanded = true;
    totalSizeAcumulated = 0;
}

// Held-out cells go with their holder, so their list is just cleared. Shown cells are not children
// of the section and must be destroyed one by one. The section's own object remains.
void PlaySection::Destroy() {
    if (Engine::GameObject* holder = _hidePlayCells.Get()) Engine::Destroy(holder);
    _hidePlayCells = {};
    for (auto it = _playCellList.rbegin(); it != _playCellList.rend(); ++it)
        if (PlayItemBase* cell = it->Get()) Engine::Destroy(cell->gameObject());
    _playCellList.clear();
    _hidePlayCellsList.clear();
}

Engine::Template PlaySection::PlaceholderTemplate() {
    return Engine::Template(
        "PlaySection",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (Engine::RectTransform* rt = RectOf(&root)) {
                rt->SetAnchors(TOP_CENTRE, TOP_CENTRE);
                rt->SetSizeDelta({1000, 140});
            }
            Engine::Transform* t = root.transform();
            auto* section = root.AddComponent<PlaySection>();
            // Behind the header and, stretched down, behind the cells.
            Engine::Image* background = Picture("SectionBackground", t, {0, 0});
            background->SetSprite(Engine::Sprite::Create("section background", {8, 8}));
            background->SetColor({1, 1, 1, 0.35f});
            // The background reaches down over the area of the cells, so it must not take their
            // clicks.
            background->SetRaycastTarget(false);
            if (Engine::RectTransform* rt = background->rectTransform()) {
                rt->SetAnchors({0, 0}, {1, 1});
                rt->SetSizeDelta({0, 0});
            }
            section->_background = background;
            // Header parts share a width of 1000, from -500 to 500: the title covers -480 to 280
            // and the button 320 to 480.
            section->_title = Label("SectionTitle", t, {760, 70}, {-100, 25});
            section->_title->SetFontSize(48);
            section->_title->SetColor(Engine::Color::White());
            section->_subTitle = Label("SectionSubtitle", t, {760, 45}, {-100, -35});
            section->_subTitle->SetFontSize(30);
            section->_subTitle->SetColor(Engine::Color::White());
            Engine::Text* caption = nullptr;
            Engine::Button* collapse = TextButton("CollapseButton", t, {160, 70}, {400, 0}, &caption);
            if (auto* face = collapse->GetComponent<Engine::Image>())
                face->SetColor({0.24f, 0.32f, 0.58f, 1});
            caption->SetText("MORE");
            caption->SetFontSize(30);
            caption->SetColor(Engine::Color::White());
            collapse->onClick.Add(section, &PlaySection::OnCollapseClick);
            section->_playCellItem = PlayCellItem::PlaceholderTemplate();
            section->_cellTemplateHeight = 300;
            section->_layoutPlaySetup = PlaySetup::Shared();
        },
        true);
}

}  // namespace VEDErire

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/UI/Widgets/PlayItemBase.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine

namespace VEDErire {

class BannerCellItem;
class PlayBaseMode;
class PlayCellItem;
class PlaySetup;
struct LayoutPlaySectionData;
struct PlaySectionSetup;

// The list that stacks the play tab's blocks (the play tab): a block that changes its height asks
// it to lay every block out again. It outlives the blocks it holds.
class IPlayContentParent {
public:
    virtual ~IPlayContentParent() = default;
    // Resets the content height and places every block again.
    virtual void AdaptContent() = 0;
    // The content whose height the blocks grow; the scroll view's content when none.
    virtual Engine::RectTransform* Content() const = 0;
};

// A block of the play tab's list: told its list, then placed by it.
class IPlayContentBlock {
public:
    virtual ~IPlayContentBlock() = default;
    virtual void SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* parent) = 0;
    // Called by the list after it has placed the block itself.
    virtual void AdaptContent() = 0;
};

// One section of the play tab: a title (and for events a subtitle), the cells of its play modes
// in the order given, a collapsed state that shows only the configured cells, and the arithmetic
// that places the cells in the list and scrolls the list to one of them. The cells live in the
// list's content beside the section, not under it.
class PlaySection : public PlayItemBase, public IPlayContentBlock {
public:
    // The vertical gap between cells, in canvas units.
    static constexpr float CELLS_GAP = 25;
    static constexpr const char* UNUSED_PLAY_CELLS = "UnusedPlayCells";
    static constexpr const char* SUBTITLE_KEY = "#PARTICIPATE_TOURNAMENT";

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _subTitle;
    // The cell template.
    Engine::Template _playCellItem;
    std::shared_ptr<PlaySetup> _layoutPlaySetup;
    // Its bottom edge moves down to cover the cells shown.
    Engine::Ref<Engine::Image> _background;
    // The height of one cell of the template, until a cell of the section gives its own.
    float _cellTemplateHeight = 0;

    void OnDestroy() override;

    // Sections translate their title once, in SetUp.
    void Localize() override {}

    // The data is not read: the cells come with AddCellsItems.
    void SetUp(const LayoutPlaySectionData& data, VEDErire::PlaySectionType type, Engine::ScrollRect* scrollRect,
               const std::string& titleKey);
    void SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* parent) override;
    // Replaces every cell with one per mode. Challenge-only modes are held out of sight unless
    // ischallenge; typePriority only goes to the log.
    void AddCellsItems(const std::vector<std::shared_ptr<PlayBaseMode>>& modes,
                       const std::string& typePriority, bool ischallenge);
    void SetCollapse(bool collapse);
    // The header's button: the other state.
    void OnCollapseClick();
    // Places the visible cells under the section and grows the list's content by them.
    void AdaptContent() override;
    // Scrolls the list to this section when one of its cells shows that very record.
    bool DoFocusTo(const PlayBaseModeData& record, bool withMovement, float totalTime);
    // The list's vertical position that shows a section at y of height s in a content of height
    // H through a viewport of height V (H greater than V).
    static float FocusPosition(float contentHeight, float viewportHeight, float sectionY,
                               float sectionHeight);
    // None for a negative index, one past the list, or an entry that is no play cell.
    PlayCellItem* GetPlayCellBy(int index) const;
    PlayCellItem* GetOnboardingItem(int onboardingOrder) const;
    // Sections show no top banner.
    BannerCellItem* GetTopBanner() const { return nullptr; }
    // Destroys the held-out cells and every cell, from the last to the first.
    void Destroy();
    // Back to the state of a section just made, keeping its cells for AddCellsItems to fill.
    void PrepareForReuse();

    const std::vector<Engine::Ref<PlayItemBase>>& PlayCellList() const { return _playCellList; }
    const std::vector<Engine::Ref<PlayItemBase>>& HidePlayCellsList() const { return _hidePlayCellsList; }
    VEDErire::PlaySectionType PlaySectionType() const { return _playSectionType; }
    const std::string& TitleLocalizationKey() const { return _titleLocalizationKey; }
    bool IsSectionExpanded() const { return _isExpanded; }
    Engine::GameObject* HidePlayCells() const { return _hidePlayCells.Get(); }
    Engine::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    bool IsFocusing() const { return static_cast<bool>(m_focus); }

    // A header with title, subtitle, collapse button and background, over the cell template.
    static Engine::Template PlaceholderTemplate();

private:
    void ApplyCollapse();
    void ResizeBackground();
    const PlaySectionSetup* SetupEntry() const;
    float CellHeight() const;
    Engine::RectTransform* ParentContent() const;
    Engine::GameObject* UnusedHolder();
    Engine::Routine MoveTo(float target, float totalTime);

    std::vector<Engine::Ref<PlayItemBase>> _playCellList;
    std::vector<Engine::Ref<PlayItemBase>> _hidePlayCellsList;
    Engine::Ref<Engine::GameObject> _hidePlayCells;
    VEDErire::PlaySectionType _playSectionType = VEDErire::PlaySectionType::Events;
    std::string _titleLocalizationKey;
    bool _isExpanded = true;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    IPlayContentParent* _parent = nullptr;
    float totalSizeAcumulated = 0;
    Engine::RoutineHandle m_focus;
};

}  // namespace VEDErire

/*
 * Lays out the children of a scroll view's content as equal pages and moves the content so that
 * one of them fills the view. ScrollInitialization prepares everything: it runs from Start with
 * autoStart, or one frame after Initialize has built pages from addresses. From then on buttons,
 * drags and the timer all go through LerpToPage, which only sets a target; Update does the moving
 * and keeps the indicators in step. _pagePositions holds the content position for each page and is
 * the shared basis for jumping, gliding and finding the nearest page.
 */
#include "Code/UI/Widgets/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Code/Lobby/CarouselData.h"
#include "Code/UI/Utilities/Timer.h"
#include "Code/UI/Widgets/ImageButton.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// Serves pages already placed in the layout; pages built by Initialize schedule their own set-up.
void ScrollSnapRect::Start() {
    if (autoStart) ScrollInitialization();
}

// Carries out the set-up that Initialize put off because the object was inactive. Clearing the
// flag first makes later enables leave the pager as it is.
void ScrollSnapRect::OnEnable() {
    if (!_needBeenInitialized) return;
    _needBeenInitialized = false;
    m_pendingInit = StartRoutine(InitializeNextFrame());
}

Engine::Vector2 ScrollSnapRect::ContentPosition() const {
    return _container ? _container->anchoredPosition() : Engine::Vector2{};
}

// May run again after each rebuild. The order matters: SetPage reads the positions made by
// SetPagePositions, and SetPageSelection tints the indicators made by InitPageSelection. Without a
// scroll rect, content or rect of its own it warns and stops before touching any page.
void ScrollSnapRect::ScrollInitialization() {
    _autoSwipeTimer = GetComponent<Timer>();
    // A timer found on the object is reused, so repeated set-up does not pile up timers.
    if (!_autoSwipeTimer) _autoSwipeTimer = gameObject()->AddComponent<Timer>();
    _scrollRectComponent = GetComponent<Engine::ScrollRect>();
    _scrollRectRect = dynamic_cast<Engine::RectTransform*>(gameObject()->transform());
    _container = _scrollRectComponent ? _scrollRectComponent->content() : nullptr;
    if (!_scrollRectComponent || !_container || !_scrollRectRect) {
        Engine::Debug::LogWarning("ScrollSnapRect: no scroll view with a content on " + gameObject()->name());
        return;
    }
    _pageCount = _container->childCount();

    if (_scrollRectComponent->horizontal()) {
        _horizontal = true;
        if (_scrollRectComponent->vertical())
            Engine::Debug::LogWarning(
                "ScrollSnapRect: the scroll view scrolls both ways; paging horizontally");
    } else if (_scrollRectComponent->vertical()) {
        _horizontal = false;
    } else {
        Engine::Debug::LogWarning(
            "ScrollSnapRect: the scroll view scrolls in no direction; paging horizontally");
        _horizontal = true;
    }
    _lerp = false;

    SetPagePositions();
    // An empty content has no page to show or select.
    if (_pageCount > 0) SetPage(startingPage);
    InitPageSelection();
    if (_pageCount > 0) SetPageSelection(std::clamp(startingPage, 0, _pageCount - 1));

    if (Engine::GameObject* next = nextButton.Get())
        if (auto* button = next->GetComponent<Engine::Button>()) {
            // Set-up can run more than once; without the clearing, one click would then move
            // several pages.
            button->onClick.Clear();
            button->onClick.Add([this] { LerpToPage(_currentPage + 1); });
        }
    if (Engine::GameObject* prev = prevButton.Get())
        if (auto* button = prev->GetComponent<Engine::Button>()) {
            button->onClick.Clear();
            button->onClick.Add([this] { LerpToPage(_currentPage - 1); });
        }

    if (_useAutoSwipe) ExecuteSwipingAnimation();
    // With fewer than two pages there is nowhere to scroll to.
    _scrollRectComponent->SetEnabled(_pageCount >= 2);
    m_initialized = true;
}

// Sizes the content to hold all pages in a row and centres them on its middle. Three pages in a
// view 300 wide give a content of 900, pages at x = -300, 0 and 300, and content positions of 300,
// 0 and -300.
void ScrollSnapRect::SetPagePositions() {
    const Engine::Rect view = _scrollRectRect->rect();
    const int size = static_cast<int>(_horizontal ? view.width : view.height);
    // A flick must stay shorter than one page; OnEndDrag treats longer moves as ordinary drags.
    _fastSwipeThresholdMaxLimit = size;
    const int contentWidth = _horizontal ? size * _pageCount : 0;
    const int contentHeight = _horizontal ? 0 : size * _pageCount;
    _container->SetSizeDelta({static_cast<float>(contentWidth), static_cast<float>(contentHeight)});
    _container->SetAnchoredPosition(
        {static_cast<float>(contentWidth / 2), static_cast<float>(contentHeight / 2)});

    if (auto* group = _container->gameObject()->GetComponent<Engine::HorizontalLayoutGroup>()) {
        Engine::RectOffset padding = group->padding();
        padding.left = padding.right = _horizontal ? size / 2 : 0;
        group->SetPadding(padding);
    }

    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(_container->GetChild(i));
        Engine::Vector2 position;
        if (_horizontal)
            position = {static_cast<float>(i * size - contentWidth / 2 + size / 2), 0};
        else
            position = {0, static_cast<float>(-(i * size - contentHeight / 2 + size / 2))};
        if (child) child->SetAnchoredPosition(position);
        // The content moves opposite to the page it brings into view, hence the negated position.
        // In a vertical strip the first page lies highest, so its stored y is the lowest.
        _pagePositions.push_back(Engine::Vector2{-position.x, -position.y});
    }
}

// Jumps to a page without a glide. The index is clamped, so 9 among three pages shows page 2, and
// _currentPage is set before the event so that listeners read the new page.
void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = std::clamp(aPageIndex, 0, static_cast<int>(_pagePositions.size()) - 1);
    _container->SetAnchoredPosition(_pagePositions[static_cast<std::size_t>(aPageIndex)]);
    _currentPage = aPageIndex;
    onPageChanged.Invoke();
    WritePageLabel(aPageIndex);
}

void ScrollSnapRect::WritePageLabel(int page) {
    if (Engine::Text* label = _pageSelectedText.Get())
        label->SetText(std::to_string(page + 1) + "/" + std::to_string(_pageCount));
}

// The first indicator is the container's own first child; the others are made from the template,
// one for each further page.
void ScrollSnapRect::InitPageSelection() {
    _showPageSelection = true;
    Engine::Transform* icons = pageSelectionIcons.Get();
    if (!icons || _pageCount < 2) {
        Engine::Debug::LogWarning("ScrollSnapRect: no page indicators (no container, or fewer than 2 pages)");
        _showPageSelection = false;
        if (icons) icons->gameObject()->SetActive(false);
        return;
    }
    icons->gameObject()->SetActive(true);
    // Begins at 1 because entry 0 belongs to the layout and is used again.
    for (std::size_t i = 1; i < _pageSelectionImages.size(); ++i)
        if (Engine::Image* made = _pageSelectionImages[i].Get()) Engine::Destroy(made->gameObject());
    // Forgetting the old selection keeps SetPageSelection from skipping the fresh indicators when
    // the page number is the same.
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    Engine::Image* first =
        icons->childCount() > 0 ? icons->GetChild(0)->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!first) Engine::Debug::LogWarning("ScrollSnapRect: the page indicator at 0 has no image");
    _pageSelectionImages.emplace_back(first);
    for (int i = 1; i < _pageCount; ++i) {
        Engine::Image* image = nullptr;
        if (pageSelectionIconPrefab) {
            Engine::GameObject* icon = Engine::Instantiate(pageSelectionIconPrefab, icons);
            icon->transform()->SetLocalScale({unselectedScalePage, unselectedScalePage, 1});
            image = icon->GetComponent<Engine::Image>();
        }
        if (!image)
            Engine::Debug::LogWarning("ScrollSnapRect: the page indicator at " + std::to_string(i) +
                                      " has no image");
        // An indicator without an image still takes its slot, so that an index in this list stays
        // equal to the page number.
        _pageSelectionImages.emplace_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // Update and OnDrag call this again and again while the content moves; nothing needs
    // repainting until the nearest page changes.
    if (aPageIndex == _previousPageSelectionIndex) return;
    auto tint = [this](int index, Engine::Color color, float scale) {
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return;
        if (Engine::Image* image = _pageSelectionImages[static_cast<std::size_t>(index)].Get()) {
            image->SetColor(color);
            image->transform()->SetLocalScale({scale, scale, 1});
        }
    };
    if (_previousPageSelectionIndex >= 0)
        tint(_previousPageSelectionIndex, unselectedPage, unselectedScalePage);
    tint(aPageIndex, selectedPage, selectedScalePage);
    _previousPageSelectionIndex = aPageIndex;
    if (_pageSelectedText) {
        _currentPage = aPageIndex;
        WritePageLabel(aPageIndex);
    }
}

// Compares squared distances, which rank the same as true ones without a square root. With
// positions 300, 0 and -300 and the content at 180, page 0 wins with 14400 against 32400. A tie
// keeps the lower page, and without pages the current one is returned.
int ScrollSnapRect::GetNearestPage() const {
    const Engine::Vector2 at = ContentPosition();
    int nearest = _currentPage;
    float best = 0;
    for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
        const Engine::Vector2 d = _pagePositions[i] - at;
        const float distance = d.x * d.x + d.y * d.y;
        if (i == 0 || distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

// Sets the goal of the glide and leaves the movement to Update. _currentPage changes at once,
// before the content arrives. Going past either end is clamped to that end, and onPageChanged is
// raised even when the page stays the same.
void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = std::clamp(aPageIndex, 0, static_cast<int>(_pagePositions.size()) - 1);
    _lerpTo = _pagePositions[static_cast<std::size_t>(aPageIndex)];
    _lerp = true;
    _currentPage = aPageIndex;
    onPageChanged.Invoke();
}

void ScrollSnapRect::NextScreen() {
    LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
    LerpToPage(_currentPage - 1);
}

void ScrollSnapRect::Update() {
    if (!_lerp || !_container) return;
    // The share of the remaining gap to cover in this frame: rate 10 and 0.02 s give 0.2. The
    // clamp to 1 stops a long frame from carrying the content past its target.
    const float t = std::clamp(decelerationRate * Engine::Time::deltaTime(), 0.0f, 1.0f);
    const Engine::Vector2 at = ContentPosition();
    _container->SetAnchoredPosition(at + (_lerpTo - at) * t);
    const Engine::Vector2 left = _lerpTo - ContentPosition();
    // This is a squared distance, so the glide ends within half a unit. Easing by a share of the
    // gap would otherwise creep on for many more frames.
    if (left.x * left.x + left.y * left.y < 0.25f) {
        _container->SetAnchoredPosition(_lerpTo);
        _lerp = false;
        // Speed left over from a drag would push the content off the page it has just reached.
        if (_scrollRectComponent) _scrollRectComponent->SetVelocity({});
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

// Starts the wait for the next automatic advance; set-up, the end of a drag and each finished wait
// call it. Before ScrollInitialization has found or added the timer it does nothing.
void ScrollSnapRect::ExecuteSwipingAnimation() {
    if (!_useAutoSwipe || !_autoSwipeTimer) return;
    // The timer finishes a count of no seconds at once: restarting it from its own end would never return.
    if (!(_timeBeforeSwipeElement > 0)) {
        // The test is written as a negated comparison, so a time that is not a number is refused
        // as well.
        Engine::Debug::LogWarning("ScrollSnapRect: the automatic advance needs a time above 0");
        return;
    }
    _autoSwipeTimer->Reset();
    _autoSwipeTimer->Execute(
        _timeBeforeSwipeElement, [this] { AutoSwipeFinished(); }, {}, 1);
}

// Starts the next wait, then advances, going back to the first page after the last: three pages
// run 0, 1, 2, 0.
void ScrollSnapRect::AutoSwipeFinished() {
    ExecuteSwipingAnimation();
    if (_pageCount == 0) return;
    LerpToPage(_currentPage >= _pageCount - 1 ? 0 : _currentPage + 1);
}

void ScrollSnapRect::OnBeginDrag(Engine::PointerEventData& /*eventData*/) {
    // Stops a running glide, which would otherwise pull the content against the finger.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(Engine::PointerEventData& /*eventData*/) {
    if (!_dragging) {
        _dragging = true;
        // Time and position are taken at the first drag event, so the flick is measured from
        // there. Unscaled time keeps the measure independent of the game's time scale.
        _timeStamp = Engine::Time::unscaledTime();
        _startPosition = ContentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
    const Engine::Vector2 at = ContentPosition();
    // Positive means towards the next page in both directions: the content moves left in a
    // horizontal strip and up in a vertical one. From x = 0 to x = -150 the difference is 150.
    const float difference = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
    const float magnitude = std::fabs(difference);
    // With the default limits and a page of 300, moving 150 in 0.2 s counts as a flick and goes
    // one page from _currentPage. The same move in 0.5 s, or one of 80, settles on the nearest
    // page instead.
    if (Engine::Time::unscaledTime() - _timeStamp < fastSwipeThresholdTime &&
        magnitude > static_cast<float>(fastSwipeThresholdDistance) &&
        magnitude < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        LerpToPage(difference > 0 ? _currentPage + 1 : _currentPage - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
    ExecuteSwipingAnimation();
}

// Splits the banners into three parallel lists, where the same index means the same banner.
void ScrollSnapRect::InitializeCarousel(const CarouselData& carouselData) {
    std::vector<std::string> icons, details;
    std::vector<CTABannerConfig> ctas;
    for (const BannerData& banner : carouselData.bannersData) {
        icons.push_back(banner.iconUrl);
        details.push_back(banner.detailUrl);
        ctas.push_back(banner.ctaConfig);
    }
    Initialize(icons, details, ctas);
}

// Replaces the pages at once but leaves positions, indicators and buttons to the later
// ScrollInitialization, so the page count and positions are not up to date when this returns.
void ScrollSnapRect::Initialize(const std::vector<std::string>& iconUrls,
                                const std::vector<std::string>& detailUrls,
                                const std::vector<CTABannerConfig>& ctaConfigs) {
    for (const Engine::Ref<ImageButton>& page : _scrollImages)
        if (ImageButton* button = page.Get()) {
            button->transform()->SetParent(nullptr, false);
            Engine::Destroy(button->gameObject());
        }
    _scrollImages.clear();
    if (iconUrls.empty()) return;

    Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content || !_scrollImagePrefab) {
        Engine::Debug::LogWarning("ScrollSnapRect: no content or page template to build the pages");
        return;
    }
    for (std::size_t i = 0; i < iconUrls.size(); ++i) {
        Engine::GameObject* page = Engine::Instantiate(_scrollImagePrefab, content);
        page->transform()->SetLocalPosition({0, 0, 0});
        page->transform()->SetLocalRotation(Engine::Quaternion::Identity());
        ImageButton* button = page->GetComponentInChildren<ImageButton>(true);
        // A page without an ImageButton is dropped, so _scrollImages can end up shorter than the
        // list of addresses.
        if (!button) {
            Engine::Debug::LogWarning("ScrollSnapRect: the page template has no picture button");
            Engine::Destroy(page);
            continue;
        }
        // The other lists may be shorter than the pictures: a missing detail address becomes an
        // empty string and a missing configuration stays unset.
        std::optional<CTABannerConfig> cta;
        if (i < ctaConfigs.size()) cta = ctaConfigs[i];
        button->Configurate(iconUrls[i], i < detailUrls.size() ? detailUrls[i] : std::string(), cta);
        _scrollImages.emplace_back(button);
    }
    if (gameObject()->activeInHierarchy()) {
        // A second rebuild within the same frame replaces the pending set-up, so it runs once, for
        // the latest pages.
        StopRoutine(m_pendingInit);
        m_pendingInit = StartRoutine(InitializeNextFrame());
    } else {
        _needBeenInitialized = true;
    }
}

// Waiting a frame lets the set-up read the child count and the view's size after the frame that
// built the pages.
Engine::Routine ScrollSnapRect::InitializeNextFrame() {
    co_await Engine::NextFrame{};
    ScrollInitialization();
}

}  // namespace VEDErire

#pragma once

#include <string>
#include <vector>

#include "Code/UI/Popups/CTABannerConfig.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

struct CarouselData;
class ImageButton;
class Timer;

// Turns a one-direction scroll view into a pager: each child of the content is one page of the
// viewport's size, a drag ends by gliding to a page, a quick flick moves one page on. Optional
// previous and next buttons, page indicators, a "page/count" label and an automatic advance.
// It sits on the scroll view's object and receives the same drags.
class ScrollSnapRect : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IDragHandler {
public:
    // --- set in the layout
    bool autoStart = false;
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    Engine::Ref<Engine::GameObject> prevButton;
    Engine::Ref<Engine::GameObject> nextButton;
    Engine::Color unselectedPage{0, 0, 0, 0};
    Engine::Color selectedPage{0, 0, 0, 0};
    float unselectedScalePage = 1;
    float selectedScalePage = 1;
    Engine::Ref<Engine::Transform> pageSelectionIcons;
    Engine::Template pageSelectionIconPrefab;
    Engine::Ref<Engine::Text> _pageSelectedText;
    // One carousel page; carries an ImageButton.
    Engine::Template _scrollImagePrefab;
    Engine::Event<> onPageChanged;
    bool _useAutoSwipe = false;
    float _timeBeforeSwipeElement = 0;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void InitializeCarousel(const CarouselData& carouselData);
    // Rebuilds the pages from picture addresses; the other two lists may be empty.
    void Initialize(const std::vector<std::string>& iconUrls, const std::vector<std::string>& detailUrls = {},
                    const std::vector<CTABannerConfig>& ctaConfigs = {});
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    int GetCurrentPage() const { return _currentPage; }
    int GetTotalPages() const { return _pageCount; }
    void ExecuteSwipingAnimation();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    // Read-outs for the screens and tests.
    bool IsInitialized() const { return m_initialized; }
    bool IsGliding() const { return _lerp; }
    bool ShowsPageSelection() const { return _showPageSelection; }
    const std::vector<Engine::Vector2>& PagePositions() const { return _pagePositions; }
    const std::vector<Engine::Ref<ImageButton>>& ScrollImages() const { return _scrollImages; }
    int PageSelectionIndex() const { return _previousPageSelectionIndex; }

private:
    void ScrollInitialization();
    void SetPagePositions();
    void SetPage(int aPageIndex);
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);
    int GetNearestPage() const;
    void WritePageLabel(int page);
    void AutoSwipeFinished();
    Engine::Routine InitializeNextFrame();
    Engine::Vector2 ContentPosition() const;

    std::vector<Engine::Ref<ImageButton>> _scrollImages;
    int _fastSwipeThresholdMaxLimit = 0;
    Engine::Ref<Engine::ScrollRect> _scrollRectComponent;
    Engine::Ref<Engine::RectTransform> _scrollRectRect;
    Engine::Ref<Engine::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    Engine::Vector2 _lerpTo;
    std::vector<Engine::Vector2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    Engine::Vector2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Engine::Ref<Engine::Image>> _pageSelectionImages;
    Engine::Ref<Timer> _autoSwipeTimer;
    bool _needBeenInitialized = false;
    bool m_initialized = false;
    Engine::RoutineHandle m_pendingInit;
};

}  // namespace VEDErire

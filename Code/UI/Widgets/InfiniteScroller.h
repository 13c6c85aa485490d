#pragma once

#include <any>
#include <optional>
#include <vector>

#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

// The lobby's vertical list of equal-height rows for long lists (rankings, histories, transactions,
// friends). It makes only the rows that fit in the view plus a few spare ones, and while the player
// scrolls it moves the row that left one end of the view to the other end and refills it, so a
// list of thousands of elements costs a handful of rows.
class InfiniteScroller : public Engine::Behaviour {
public:
    // --- set in the layout
    // The vertical scroll view (normalized vertical position 1 at the top of the content).
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    // The content rectangle: the rows are its children.
    Engine::Ref<Engine::RectTransform> m_scrollContent;
    // The row template; its root carries a ScrollableItem.
    Engine::Template m_scrollItem;
    // The recycling margin, as a fraction of the view's height.
    float m_marginMultiplierOffset = 0.1f;
    // Rows made beyond those that fit in the view.
    int m_itemsBufferOffset = 3;
    // Row height; 0 takes the template's height at first use.
    float m_itemScrollHeight = 0;
    // Extra height added to the content.
    float m_contentOffset = 0;
    // Gap between rows.
    float m_verticalSpaceBetweenItems = 0;
    // One gap above the first row.
    bool _topSpace = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows a new or refreshed data array (none: an empty list). A listener, when given, goes to the
    // rows as they are made or activated; the intro flag asks for the intro animation instead of the
    // plain return to the top.
    void SetData(std::optional<std::vector<std::any>> data, std::any delegateListener = {},
                 bool playIntroScroll = false);
    // Switches vertical scrolling of the view on or off (a screen freezes the list while it
    // animates). It stands in for Behaviour::SetEnabled, which the base class still offers.
    void SetEnabled(bool enable);
    Engine::RectTransform* GetContentTransform() const { return m_scrollContent.Get(); }
    float GetItemHeight() const { return m_itemScrollHeight; }
    Engine::ScrollRect* GetScrollRect() const { return m_scrollRect.Get(); }

    // The scroll view's value-changed handler: recycles rows as the content moves.
    void UpdateScroll(Engine::Vector2 position);

    // --- what the list computed (read-only)
    int ItemsOnScreen() const { return m_itemsOnScreen; }
    int ItemsBuffer() const { return m_itemsBuffer; }
    int TopIndex() const { return m_topIndex; }
    int BottomIndex() const { return m_bottomIndex; }
    int DataCount() const { return m_dataCount; }
    bool IsInitialized() const { return m_initialized; }
    bool IsIntroRunning() const { return static_cast<bool>(_introCoroutine); }
    // Every row made so far, by creation number.
    std::vector<ScrollableItem*> Buffer() const;
    // The rows in use, in display order.
    std::vector<ScrollableItem*> Pool() const;

private:
    void Listen();
    void StopListening();
    void MeasureItemHeight();
    void PlaceRow(Engine::RectTransform* rect, int index) const;
    void SetContentHeight(int count);
    void MeasureView();
    ScrollableItem* MakeRow(int number, const std::any& listener);
    void CreateRows(int count, const std::any& listener);
    void AdjustRowsInUse(int count, const std::any& listener);
    void AdjustWindow(int count);
    void RefillPool();
    void Fill(ScrollableItem* row, int index);
    void SendFirstToBottom();
    void SendLastToTop();
    void PlayIntro();
    static Engine::Routine ScrollToTop(Engine::Ref<Engine::ScrollRect> scrollRect);
    static Engine::Routine IntroScroll(Engine::Ref<InfiniteScroller> self);

    int m_itemsOnScreen = 0;
    int m_itemsBuffer = 0;
    float m_topViewCorner = 0;     // world y of the view's lower edge (named as the list has it)
    float m_bottomViewCorner = 0;  // world y of the view's upper edge
    float m_marginOffset = 0;
    std::vector<Engine::Ref<ScrollableItem>> m_objectBuffer;
    std::vector<Engine::Ref<ScrollableItem>> m_objectPool;
    std::vector<Engine::Ref<Engine::RectTransform>> m_objectPoolRectTransforms;
    int m_topIndex = 0;
    int m_bottomIndex = 0;
    int m_dataCount = 0;
    std::vector<std::any> m_data;
    std::any m_delegateListener;
    bool m_initialized = false;
    float m_lastYPosition = 0;
    bool _playIntroScroll = false;
    Engine::RoutineHandle _introCoroutine;
    Engine::Ref<Engine::ScrollRect> m_listeningTo;
    bool m_listening = false;
};

}  // namespace VEDErire

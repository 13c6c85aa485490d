/*
 * Shows a long data list with a small set of recycled rows. SetData works in a fixed order: row
 * height, content height, then the first rows or a change in how many are in use, then the index
 * window, and last a refill of the rows. From then on the scroll view's value-changed event
 * reaches UpdateScroll, which moves rows from one end of the pool to the other. m_objectPool and
 * m_objectPoolRectTransforms are parallel and in display order: after a refill, entry i shows
 * element m_topIndex + i. The delayed routines run on the app manager and look their objects up
 * again after waiting.
 */
#include "Code/UI/Widgets/InfiniteScroller.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>

#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

constexpr float SCROLL_TO_TOP_DELAY = 0.1f;
// Normalized position the intro jumps to before it scrolls up to 1; 0.7 starts it 30% of the
// scrollable distance below the top.
constexpr float INTRO_START_POSITION = 0.7f;
constexpr float INTRO_SCROLL_SECONDS = 0.4f;
// Longer than the scroll, so when both run side by side the fade decides when the intro's sequence
// completes.
constexpr float INTRO_FADE_SECONDS = 0.7f;

Engine::RectTransform* RectOf(const Engine::Component* component) {
    return component ? dynamic_cast<Engine::RectTransform*>(component->transform()) : nullptr;
}

// The app manager hosts the list's routines so that they outlive a deactivated list.
ZUVManager* RoutineHost(const char* what) {
    // Null is passed on after the warning, so callers must skip their routine when there is no
    // host.
    ZUVManager* host = ZUVManager::Instance();
    if (!host) Engine::Debug::LogWarning(std::string("InfiniteScroller: no app manager to run the ") + what);
    return host;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void InfiniteScroller::OnEnable() {
    m_listening = true;
    Listen();
}

void InfiniteScroller::Start() {
    // The layout may have set the scroll view after the component was enabled.
    Listen();
}

void InfiniteScroller::OnDisable() {
    m_listening = false;
    StopListening();
}

void InfiniteScroller::OnDestroy() {
    StopListening();
}

// Subscribes at most once per view, so OnEnable, Start and SetData can all call it. m_listeningTo
// remembers the view that was really subscribed to; when m_scrollRect is replaced, the handler
// leaves the old view before it joins the new one.
void InfiniteScroller::Listen() {
    // SetData also gets here while the component is disabled; the subscription then waits for
    // OnEnable.
    if (!m_listening) return;
    Engine::ScrollRect* scrollRect = m_scrollRect.Get();
    if (scrollRect && scrollRect == m_listeningTo.Get()) return;
    StopListening();
    if (!scrollRect) return;
    scrollRect->onValueChanged.Add(this, &InfiniteScroller::UpdateScroll);
    m_listeningTo = scrollRect;
}

void InfiniteScroller::StopListening() {
    if (Engine::ScrollRect* scrollRect = m_listeningTo.Get())
        scrollRect->onValueChanged.Remove(this, &InfiniteScroller::UpdateScroll);
    m_listeningTo = nullptr;
}

void InfiniteScroller::SetEnabled(bool enable) {
    if (Engine::ScrollRect* scrollRect = m_scrollRect.Get()) scrollRect->SetVertical(enable);
}

// Slots without a row come out as null, which keeps each position equal to the creation number.
std::vector<ScrollableItem*> InfiniteScroller::Buffer() const {
    std::vector<ScrollableItem*> out;
    out.reserve(m_objectBuffer.size());
    for (const auto& row : m_objectBuffer) out.push_back(row.Get());
    return out;
}

std::vector<ScrollableItem*> InfiniteScroller::Pool() const {
    std::vector<ScrollableItem*> out;
    out.reserve(m_objectPool.size());
    for (const auto& row : m_objectPool) out.push_back(row.Get());
    return out;
}

// ---------------------------------------------------------------- data

void InfiniteScroller::SetData(std::optional<std::vector<std::any>> data, std::any delegateListener,
                               bool playIntroScroll) {
    _playIntroScroll = playIntroScroll;
    // Remembered before the move below, because a missing array and an empty one differ: only the
    // missing one also puts the content back to its origin.
    const bool missing = !data.has_value();
    m_data = missing ? std::vector<std::any>() : std::move(*data);
    m_delegateListener = std::move(delegateListener);
    const int count = static_cast<int>(m_data.size());
    Engine::RectTransform* content = m_scrollContent.Get();
    if (missing && content) content->SetAnchoredPosition({0, 0});

    // The height has to come first: the content height, the number of rows and each row's position
    // are all computed from it.
    MeasureItemHeight();
    SetContentHeight(count);
    // The view is measured and the rows are built only once; later calls just change how many of
    // them are in use, so m_itemsBuffer keeps its first value.
    if (!m_initialized) {
        MeasureView();
        CreateRows(count, m_delegateListener);
        m_initialized = true;
    } else {
        AdjustRowsInUse(count, m_delegateListener);
    }
    // m_dataCount still holds the previous count here, and AdjustWindow compares the two. Storing
    // the new count earlier would make every refresh look unchanged.
    AdjustWindow(count);
    m_dataCount = count;
    RefillPool();
    // Picks up a scroll view that was assigned after Start.
    Listen();

    if (gameObject()->activeInHierarchy()) {
        if (_playIntroScroll) {
            PlayIntro();
        } else if (ZUVManager* host = RoutineHost("return to the top")) {
            host->StartRoutine(ScrollToTop(m_scrollRect));
        }
    } else if (_playIntroScroll) {
        // An intro request also switches on an inactive list. Without one, an inactive list is
        // only filled, and no routine is started.
        gameObject()->SetActive(true);
        PlayIntro();
    }
}

void InfiniteScroller::MeasureItemHeight() {
    // A height set in the layout wins. A measured height of 0 is not final, so the next SetData
    // measures again.
    if (m_itemScrollHeight != 0) return;
    // The template's height is known once a row is built: the first row made is row "0".
    if (m_objectBuffer.empty()) MakeRow(0, m_delegateListener);
    if (!m_objectBuffer.empty())
        if (Engine::RectTransform* rect = RectOf(m_objectBuffer.front().Get()))
            m_itemScrollHeight = rect->rect().height;
}

// Each element counts one row and one gap. With h = 100, s = 10, 20 elements, no extra offset and
// _topSpace set, the height is 2000 + 200 + 10 = 2210.
void InfiniteScroller::SetContentHeight(int count) {
    Engine::RectTransform* content = m_scrollContent.Get();
    if (!content) return;
    const float h = m_itemScrollHeight, s = m_verticalSpaceBetweenItems;
    const auto n = static_cast<float>(count);
    const float height = h * n + m_contentOffset + s * n + (_topSpace ? s : 0.f);
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// Anchors the row to the content's top edge at full width, so its position depends on the index
// alone and not on neighbouring rows. With h = 100, s = 10 and _topSpace set, index 3 lands at y =
// -(110 * 3) - 10 = -340. The steps must match those in SetContentHeight.
void InfiniteScroller::PlaceRow(Engine::RectTransform* rect, int index) const {
    if (!rect) return;
    const float h = m_itemScrollHeight, s = m_verticalSpaceBetweenItems;
    rect->SetPivot({0.5f, 1});
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetSizeDelta({0, h});
    rect->SetAnchoredPosition({0, -((h + s) * static_cast<float>(index)) - (_topSpace ? s : 0.f)});
}

void InfiniteScroller::MeasureView() {
    // The pool and the window restart together, since CreateRows appends to the one and counts up
    // the other.
    m_objectPool.clear();
    m_objectPoolRectTransforms.clear();
    m_topIndex = 0;
    m_bottomIndex = 0;
    Engine::RectTransform* view = RectOf(m_scrollRect.Get());
    if (!view) {
        Engine::Debug::LogError("InfiniteScroller '" + gameObject()->name() + "': no scroll view to measure");
        m_itemsOnScreen = 0;
    } else if (m_itemScrollHeight <= 0) {
        Engine::Debug::LogError("InfiniteScroller '" + gameObject()->name() +
                                "': the row height is not above 0; one row is taken to fit the view");
        m_itemsOnScreen = 1;
    } else {
        // Rounded up so that a partly visible row counts: a view 850 high with rows of 100 gives
        // 9. Gaps are left out of the division, which can only make the number larger.
        m_itemsOnScreen = static_cast<int>(std::ceil(view->rect().height / m_itemScrollHeight));
    }
    // A negative spare count is taken as 0; 9 rows on screen and 3 spare make 12.
    m_itemsBuffer = m_itemsOnScreen + std::max(0, m_itemsBufferOffset);
    if (view) {
        const auto corners = view->GetWorldCorners();
        m_topViewCorner = corners[0].y;
        m_bottomViewCorner = corners[1].y;
        // Includes the full view height, because each limit is measured from the opposite edge.
        // For a view from world y 0 to 850 and a multiplier of 0.1 it is 935, so the upper limit
        // lies at 0 + 935, 85 above the view, and the lower one at 850 - 935 = -85.
        m_marginOffset = (m_bottomViewCorner - m_topViewCorner) * (1 + m_marginMultiplierOffset);
    }
}

// Builds one row under the content and stores it in slot number of m_objectBuffer, growing the
// buffer if needed. It returns null when the template, the content or the template's
// ScrollableItem is missing, and the buffer is then unchanged.
ScrollableItem* InfiniteScroller::MakeRow(int number, const std::any& listener) {
    Engine::RectTransform* content = m_scrollContent.Get();
    if (!m_scrollItem || !content) {
        Engine::Debug::LogError("InfiniteScroller '" + gameObject()->name() +
                                "': a row template and a content rectangle are needed to make rows");
        return nullptr;
    }
    Engine::GameObject* go = Engine::Instantiate(m_scrollItem, content);
    auto* row = go->GetComponent<ScrollableItem>();
    if (!row) {
        Engine::Debug::LogError("InfiniteScroller '" + gameObject()->name() +
                                "': the row template carries no ScrollableItem");
        // The instance is already a child of the content, so a rejected one must be removed again.
        Engine::DestroyImmediate(go);
        return nullptr;
    }
    go->transform()->SetLocalScale(Engine::Vector3::One());
    go->transform()->SetLocalPosition({});
    if (listener.has_value()) row->SetDelegateListener(listener);
    go->SetName(std::to_string(number));
    if (static_cast<int>(m_objectBuffer.size()) <= number)
        m_objectBuffer.resize(static_cast<std::size_t>(number) + 1);
    m_objectBuffer[static_cast<std::size_t>(number)] = row;
    return row;
}

// Makes the full set of rows at once, even for a short list: with 12 rows and 5 elements, rows 0
// to 4 enter the pool and 5 to 11 wait inactive until AdjustRowsInUse needs them.
void InfiniteScroller::CreateRows(int count, const std::any& listener) {
    if (static_cast<int>(m_objectBuffer.size()) < m_itemsBuffer)
        m_objectBuffer.resize(static_cast<std::size_t>(m_itemsBuffer));
    for (int i = 0; i < m_itemsBuffer; ++i) {
        ScrollableItem* row = m_objectBuffer[static_cast<std::size_t>(i)].Get();
        // Slot 0 may already be filled by MeasureItemHeight, and that row is reused.
        if (!row) row = MakeRow(i, listener);
        if (!row) return;
        if (i < count) {
            m_objectPool.emplace_back(row);
            m_objectPoolRectTransforms.emplace_back(RectOf(row));
            m_bottomIndex = i;
        } else {
            row->gameObject()->SetActive(false);
        }
    }
}

// Brings the pool to min(count, m_itemsBuffer) rows, as far as they were made. The rows in use are
// those with the lowest creation numbers, whatever their order in the pool, so growth starts at
// number inUse and shrinking ends at number count. Rows that stay in use keep the listener they
// have.
void InfiniteScroller::AdjustRowsInUse(int count, const std::any& listener) {
    const int inUse = static_cast<int>(m_objectPool.size());
    const int made = std::min(m_itemsBuffer, static_cast<int>(m_objectBuffer.size()));
    if (inUse < count && inUse < m_itemsBuffer) {
        for (int i = inUse; i < made && i < count; ++i) {
            ScrollableItem* row = m_objectBuffer[static_cast<std::size_t>(i)].Get();
            if (!row) continue;
            row->gameObject()->SetActive(true);
            if (listener.has_value()) row->SetDelegateListener(listener);
            m_objectPool.emplace_back(row);
            m_objectPoolRectTransforms.emplace_back(RectOf(row));
        }
    } else if (count < inUse) {
        for (int i = inUse - 1; i >= count; --i) {
            if (i >= made) continue;
            ScrollableItem* row = m_objectBuffer[static_cast<std::size_t>(i)].Get();
            // Scrolling rotates the pool, so the row is searched for by identity and not by its
            // number. Both vectors lose the same position to stay parallel.
            for (std::size_t at = 0; at < m_objectPool.size(); ++at) {
                if (m_objectPool[at].Get() != row) continue;
                m_objectPool.erase(m_objectPool.begin() + static_cast<std::ptrdiff_t>(at));
                m_objectPoolRectTransforms.erase(m_objectPoolRectTransforms.begin() +
                                                 static_cast<std::ptrdiff_t>(at));
                break;
            }
            if (row) row->gameObject()->SetActive(false);
        }
    }
}

// Chooses the first element to show after the count changed. m_bottomIndex is provisional here,
// since RefillPool derives it again from m_topIndex for a pool that has rows.
void InfiniteScroller::AdjustWindow(int count) {
    const int old = m_dataCount, buffer = m_itemsBuffer;
    if (count < buffer) {
        m_topIndex = 0;
        // An empty list gives -1, so the window holds no element.
        m_bottomIndex = count - 1;
    } else if (count > old) {
        // Grew: a list read away from its top moves its window down by one element.
        if (m_topIndex >= 1) {
            ++m_topIndex;
            ++m_bottomIndex;
        }
    } else if (count < old) {
        if (m_topIndex >= 1) {
            // The window would run past the end: with 12 rows, top 30 and a new count of 40, the
            // top moves back to 28 and the last row shows element 39.
            if (m_topIndex + buffer > count) {
                m_topIndex = count - buffer;
            } else {
                --m_topIndex;
                --m_bottomIndex;
            }
        }
    }
}

void InfiniteScroller::RefillPool() {
    // Back into creation order, so that the rows in use are the first ones made.
    std::vector<std::size_t> order(m_objectPool.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return ScrollableItem::CompareScrollIndex(m_objectPool[a].Get(), m_objectPool[b].Get()) < 0;
    });
    std::vector<Engine::Ref<ScrollableItem>> pool;
    std::vector<Engine::Ref<Engine::RectTransform>> rects;
    pool.reserve(order.size());
    rects.reserve(order.size());
    for (std::size_t i : order) {
        pool.push_back(m_objectPool[i]);
        rects.push_back(m_objectPoolRectTransforms[i]);
    }
    m_objectPool = std::move(pool);
    m_objectPoolRectTransforms = std::move(rects);

    for (std::size_t i = 0; i < m_objectPool.size(); ++i) {
        m_bottomIndex = m_topIndex + static_cast<int>(i);
        Fill(m_objectPool[i].Get(), m_bottomIndex);
        PlaceRow(m_objectPoolRectTransforms[i].Get(), m_bottomIndex);
    }
}

void InfiniteScroller::Fill(ScrollableItem* row, int index) {
    // An index outside the data leaves the row with its old content.
    if (!row || index < 0 || index >= static_cast<int>(m_data.size())) return;
    row->SetIndex(index);
    row->UpdateData(m_data[static_cast<std::size_t>(index)]);
}

// ---------------------------------------------------------------- recycling

void InfiniteScroller::UpdateScroll(Engine::Vector2 position) {
    if (m_dataCount < 1 || m_objectPool.empty()) return;
    const float y = position.y;
    if (y < m_lastYPosition) {
        // The content moves up: the first row goes to the bottom once it is past the upper margin.
        while (m_bottomIndex < m_dataCount - 1) {
            Engine::RectTransform* first = m_objectPoolRectTransforms.front().Get();
            if (!first || !(first->GetWorldCorners()[1].y > m_topViewCorner + m_marginOffset)) break;
            SendFirstToBottom();
        }
    } else if (y > m_lastYPosition) {
        // m_lastYPosition starts at 0, so a first event at y = 1 lands here; with m_topIndex at 0
        // it only records the position.
        while (m_topIndex >= 1) {
            Engine::RectTransform* last = m_objectPoolRectTransforms.back().Get();
            if (!last || !(last->GetWorldCorners()[0].y < m_bottomViewCorner - m_marginOffset)) break;
            SendLastToTop();
        }
    }
    m_lastYPosition = y;
}

// Moves the window down by one and reuses the row that fell out of it: a window of 0 to 11 becomes
// 1 to 12, and the row of element 0 now shows element 12. The caller makes sure that a next
// element exists.
void InfiniteScroller::SendFirstToBottom() {
    ++m_topIndex;
    ++m_bottomIndex;
    Engine::Ref<ScrollableItem> row = m_objectPool.front();
    Engine::Ref<Engine::RectTransform> rect = m_objectPoolRectTransforms.front();
    m_objectPool.erase(m_objectPool.begin());
    m_objectPoolRectTransforms.erase(m_objectPoolRectTransforms.begin());
    Fill(row.Get(), m_bottomIndex);
    PlaceRow(rect.Get(), m_bottomIndex);
    m_objectPool.push_back(std::move(row));
    m_objectPoolRectTransforms.push_back(std::move(rect));
}

// Mirror of SendFirstToBottom; the caller's check that m_topIndex is at least 1 keeps the new
// index from going below 0.
void InfiniteScroller::SendLastToTop() {
    --m_topIndex;
    --m_bottomIndex;
    Engine::Ref<ScrollableItem> row = m_objectPool.back();
    Engine::Ref<Engine::RectTransform> rect = m_objectPoolRectTransforms.back();
    m_objectPool.pop_back();
    m_objectPoolRectTransforms.pop_back();
    Fill(row.Get(), m_topIndex);
    PlaceRow(rect.Get(), m_topIndex);
    m_objectPool.insert(m_objectPool.begin(), std::move(row));
    m_objectPoolRectTransforms.insert(m_objectPoolRectTransforms.begin(), std::move(rect));
}

// ---------------------------------------------------------------- routines

Engine::Routine InfiniteScroller::ScrollToTop(Engine::Ref<Engine::ScrollRect> scrollRect) {
    co_await Engine::WaitSeconds(SCROLL_TO_TOP_DELAY);
    // Looked up after the wait, as the view may be gone by then. Vertical scrolling is switched on
    // too, which undoes an earlier SetEnabled(false).
    if (Engine::ScrollRect* view = scrollRect.Get()) {
        view->SetVertical(true);
        view->SetVerticalNormalizedPosition(1);
    }
}

void InfiniteScroller::PlayIntro() {
    ZUVManager* host = RoutineHost("intro");
    if (!host) return;
    // A repeated request replaces the waiting intro, so two never prepare the same content.
    if (_introCoroutine) host->StopRoutine(_introCoroutine);
    _introCoroutine = host->StartRoutine(IntroScroll(Engine::Ref<InfiniteScroller>(this)));
}

Engine::Routine InfiniteScroller::IntroScroll(Engine::Ref<InfiniteScroller> self) {
    InfiniteScroller* list = self.Get();
    if (!list) co_return;
    // Hidden while the layout settles over the next frames, so the rows are not seen before the
    // fade.
    if (Engine::RectTransform* content = list->m_scrollContent.Get()) content->gameObject()->SetActive(false);
    if (!list->m_scrollRect) {
        list->_introCoroutine = {};
        co_return;
    }
    co_await Engine::NextFrame{};
    co_await Engine::EndOfFrame{};
    Engine::Canvas::ForceUpdateCanvases();
    co_await Engine::NextFrame{};

    // The list or its view may have disappeared during the waits, so both are fetched again.
    list = self.Get();
    Engine::ScrollRect* view = list ? list->m_scrollRect.Get() : nullptr;
    if (!view) {
        if (list) list->_introCoroutine = {};
        co_return;
    }
    // Must precede the inertia read below: an earlier intro's sequence has this view as its
    // target, and its kill handler puts the saved inertia back. Otherwise the temporary false
    // could be saved as the original value.
    Engine::Tweening::Kill(view);
    Engine::RectTransform* content = list->m_scrollContent.Get();
    Engine::CanvasGroup* group = nullptr;
    if (content) {
        group = content->GetComponent<Engine::CanvasGroup>();
        if (!group) group = content->gameObject()->AddComponent<Engine::CanvasGroup>();
        // Transparent before it is activated, so the content doesn't flash at full opacity.
        group->SetAlpha(0);
        content->gameObject()->SetActive(true);
        Engine::Tweening::Kill(group);
    }
    const bool inertia = view->inertia();
    // Inertia and leftover velocity would move the content against the tween.
    view->SetInertia(false);
    view->SetVelocity({});
    view->SetVerticalNormalizedPosition(INTRO_START_POSITION);

    Engine::Sequence sequence = Engine::Tween::NewSequence();
    // OutBack runs slightly past the top and settles back at 1.
    sequence.Append(Engine::Tween::To(
                        view, [view] { return view->verticalNormalizedPosition(); },
                        [view](float v) { view->SetVerticalNormalizedPosition(v); }, 1.f,
                        INTRO_SCROLL_SECONDS)
                        .SetEase(Engine::Ease::OutBack));
    if (group)
        sequence.Join(Engine::Tween::To(
                          group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                          1.f, INTRO_FADE_SECONDS)
                          .SetEase(Engine::Ease::Linear));
    // Holds Refs because the list or the view may be destroyed while the tween plays.
    auto finish = [self, scroll = Engine::Ref<Engine::ScrollRect>(view), inertia] {
        if (InfiniteScroller* owner = self.Get()) owner->_introCoroutine = {};
        if (Engine::ScrollRect* restored = scroll.Get()) restored->SetInertia(inertia);
    };
    // Registered for both endings, so inertia also returns when the intro is cut short.
    sequence.SetTarget(view).OnComplete(finish).OnKill(finish);
    co_await Engine::NextFrame{};
}

}  // namespace VEDErire

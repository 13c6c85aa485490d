/*
 * Collects recent log lines through a sink on the debug log and hands a copy of them to a back end
 * for display. The lines, the sink's id and the back end live in a per-application state, so
 * without an application there is nothing to collect or show. Prepare() attaches the sink and
 * Open() calls it too, but lines logged before the first of these calls are not kept. Unless
 * another back end is installed, Open() creates one that builds a panel of UI objects.
 */
#include "Engine/Native/LogConsole.h"

#include <deque>
#include <mutex>
#include <string_view>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/ImagePickerPanel.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

constexpr std::size_t SHOWN_CHARACTERS = 110;

// The recent lines in a plain panel; its close button takes it away.
class DesktopConsole final : public LogConsole::Backend {
public:
    void Open(const std::vector<std::string>& lines) override {
        // Opening again replaces the panel, so there is one at most and it shows the current
        // lines. The text does not follow the log while it is open.
        if (GameObject* open = m_root.Get()) Destroy(open);
        GameObject* root = GameObject::CreateUI("StandIn LogConsole");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SetSortingOrder(ImagePickerPanel::SORTING_ORDER);
        root->AddComponent<GraphicRaycaster>();
        canvas->FitToScreen();
        GameObject* panel = GameObject::CreateUI("Panel", root->transform());
        if (auto* rect = dynamic_cast<RectTransform*>(panel->transform())) {
            // With a zero size delta the anchors alone set the size: 92 percent of the parent's
            // width and 84 percent of its height.
            rect->SetAnchors({0.04f, 0.08f}, {0.96f, 0.92f});
            rect->SetSizeDelta({0, 0});
        }
        panel->AddComponent<Image>()->SetColor({0.05f, 0.05f, 0.07f, 0.96f});
        GameObject* body = GameObject::CreateUI("Lines", panel->transform());
        if (auto* rect = dynamic_cast<RectTransform*>(body->transform())) {
            // The lowest 12 percent of the panel stays free of text, which leaves room for the
            // close button.
            rect->SetAnchors({0.03f, 0.12f}, {0.97f, 0.97f});
            rect->SetSizeDelta({0, 0});
        }
        auto* text = body->AddComponent<Text>();
        text->SetRaycastTarget(false);
        text->SetAlignment(TextAnchor::LowerLeft);
        // Log lines can hold angle brackets; with rich text off they appear as written.
        text->SetSupportRichText(false);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(10);
        text->SetResizeTextMaxSize(28);
        std::string shown;
        for (const std::string& line : lines) {
            if (!shown.empty()) shown += "\n";
            // A line of 110 characters is shown whole; one of 111 is cut to its first 110 plus
            // three dots.
            shown += line.size() > SHOWN_CHARACTERS ? line.substr(0, SHOWN_CHARACTERS) + "..." : line;
        }
        text->SetText(shown.empty() ? "THE LOG IS EMPTY" : shown);
        // The button holds a Ref and not a raw pointer, because the panel may already have been
        // destroyed by a later Open().
        Ref<GameObject> self = root;
        Button* button = ImagePickerPanel::AddButton(panel->transform(), "CLOSE", {400, 100}, {0, 0}, [self] {
            if (GameObject* open = self.Get()) Destroy(open);
        });
        if (auto* close = dynamic_cast<RectTransform*>(button->transform())) {
            close->SetAnchors({0.5f, 0}, {0.5f, 0});
            close->SetAnchoredPosition({0, 70});
        }
        m_root = root;
    }

private:
    Ref<GameObject> m_root;
};

struct ConsoleState {
    // The sink's closure holds a raw pointer to this state, so it must be detached before the
    // state goes.
    ~ConsoleState() {
        if (sink) Debug::RemoveSink(sink);
    }
    // Guards lines only, which the sink writes and RecentLines() copies.
    std::mutex mutex;
    std::deque<std::string> lines;
    // Zero means that no sink is attached yet; Prepare() relies on this to attach just one.
    int sink = 0;
    std::shared_ptr<LogConsole::Backend> backend;
};

ConsoleState* State() {
    return Application::Exists() ? &Application::Current().Service<ConsoleState>() : nullptr;
}

}  // namespace

void LogConsole::Prepare() {
    ConsoleState* state = State();
    if (!state || state->sink) return;
    state->sink = Debug::AddSink([state](LogType, std::string_view line) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back(LogText::StripMarkup(line));
        while (state->lines.size() > KEPT_LINES) state->lines.pop_front();
    });
}

void LogConsole::Open() {
    ConsoleState* state = State();
    if (!state) {
        Debug::LogWarning("LogConsole: no application is running; the console stays closed");
        return;
    }
    Prepare();
    if (!state->backend) state->backend = std::make_shared<DesktopConsole>();
    // RecentLines() has released the lock by the time the back end runs, so a back end that logs
    // does not block on the sink's lock.
    state->backend->Open(RecentLines());
}

std::vector<std::string> LogConsole::RecentLines() {
    ConsoleState* state = State();
    if (!state) return {};
    std::lock_guard lock(state->mutex);
    return {state->lines.begin(), state->lines.end()};
}

void LogConsole::SetBackend(std::shared_ptr<Backend> backend) {
    if (ConsoleState* state = State()) state->backend = std::move(backend);
}

}  // namespace Engine

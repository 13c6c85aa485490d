/*
 * Routes shared text through one process-wide back-end pointer and falls back to a log line while
 * that pointer is null.
 */
#include "Engine/Native/ShareSheet.h"

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

ShareSheet::Backend*& SheetInUse() {
    static ShareSheet::Backend* backend = nullptr;
    return backend;
}

}  // namespace

void ShareSheet::Share(const std::string& text) {
    if (Backend* backend = SheetInUse()) {
        backend->Share(text);
        return;
    }
    Debug::Log("ShareSheet: no share sheet on this platform; " + std::to_string(text.size()) +
               " characters not shared");
}

void ShareSheet::SetBackend(Backend* backend) {
    // The pointer is not owned: the back end must outlive its stay here.
    SheetInUse() = backend;
}

}  // namespace Engine

/*
 * Keeps a pool of temporary render targets and the pointer to the active one. GetTemporary sweeps
 * out idle targets, then reuses a free one of equal size and depth or adds a new one.
 * ReleaseTemporary only marks its entry free and stamps the frame; the memory goes in a later
 * sweep. The pool owns the textures, and callers hold plain pointers.
 */
#include "Engine/Media/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/ImageCodec.h"

namespace Engine {
namespace {

// Released targets unused for this many frames are freed.
constexpr int IDLE_FRAMES = 120;

RenderTexture* g_active = nullptr;

struct Pooled {
    // Held by pointer, so the texture keeps its address when the vector grows or erases entries.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
    int releasedFrame = 0;
};

std::vector<Pooled>& Pool() {
    static std::vector<Pooled> pool;
    return pool;
}

int Frame() {
    return Application::Exists() ? Time::frameCount() : 0;
}

// Runs only when a target is taken or given back. One released at frame 100 survives a sweep at
// frame 220 and goes at 221.
void FreeIdle() {
    const int now = Frame();
    std::erase_if(Pool(), [now](const Pooled& p) {
        // A frame count that went back belongs to an earlier run of the app.
        return !p.inUse && (now - p.releasedFrame > IDLE_FRAMES || now < p.releasedFrame);
    });
}

}  // namespace

RenderTexture::~RenderTexture() {
    // ReadPixels follows the active pointer, so it must not outlive the texture.
    if (g_active == this) g_active = nullptr;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth) {
    if (width <= 0 || height <= 0 || width > ImageCodec::MAX_SIDE || height > ImageCodec::MAX_SIDE ||
        static_cast<long long>(width) * height > ImageCodec::MAX_PIXELS) {
        Debug::LogError("RenderTexture.GetTemporary: size " + std::to_string(width) + "x" +
                        std::to_string(height) + " is out of range");
        return nullptr;
    }
    FreeIdle();
    for (Pooled& p : Pool())
        if (!p.inUse && p.texture->width() == width && p.texture->height() == height &&
            p.texture->depth() == depth) {
            p.inUse = true;
            return p.texture.get();
        }
    Pool().push_back({std::make_unique<RenderTexture>(width, height, depth), true, 0});
    return Pool().back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    auto& pool = Pool();
    auto it = std::find_if(pool.begin(), pool.end(),
                           [texture](const Pooled& p) { return p.texture.get() == texture; });
    if (it == pool.end() || !it->inUse) {
        Debug::LogError("RenderTexture.ReleaseTemporary: the texture is not a temporary one in use");
        return;
    }
    if (g_active == texture) g_active = nullptr;
    it->inUse = false;
    it->releasedFrame = Frame();
    // A draw that has not run yet is dropped, or the next user of this texture would get the
    // former producer's picture drawn into it.
    it->texture->SetPendingDraw(nullptr);
    FreeIdle();
}

int RenderTexture::temporaryInUse() {
    return static_cast<int>(
        std::count_if(Pool().begin(), Pool().end(), [](const Pooled& p) { return p.inUse; }));
}

RenderTexture* RenderTexture::active() {
    return g_active;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    g_active = texture;
}

}  // namespace Engine

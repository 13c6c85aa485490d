#include "Engine/Window/CameraImageHook.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"

namespace Engine {
namespace {

// One per application: calls the hooks in the draw phase, behind the UI's pass.
class CameraImagePass {
public:
    CameraImagePass() { Register(); }
    ~CameraImagePass() {
        if (Application::Exists()) Application::Current().RemoveSystem(m_system);
    }

private:
    void Register() {
        m_drawsAfter = UISystem::Find();
        m_system = Application::Current().AddSystem(Application::Phase::Draw, [this] { Run(); });
    }

    void Run() {
        // The UI's pass came after this one was registered: follow it from the next frame, so
        // that a hook sees each frame's layout.
        if (UISystem* ui = UISystem::Find(); ui != m_drawsAfter) {
            Application::Current().RemoveSystem(m_system);
            Register();
        }
        std::vector<Camera*> cameras = Camera::allCameras();
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
        std::vector<Ref<CameraImageHook>> hooks;
        for (Camera* camera : cameras)
            for (CameraImageHook* hook : camera->gameObject()->GetComponents<CameraImageHook>())
                if (hook->isActiveAndEnabled()) hooks.emplace_back(hook);
        if (hooks.empty()) return;
        // One picture for the app's run, which hooks may keep; it follows the screen's size.
        const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
        if (!m_image)
            m_image = std::make_unique<RenderTexture>(w, h, 24);
        else if (m_image->width() != w || m_image->height() != h)
            m_image->Reinitialize(w, h);
        m_image->SetPendingDraw([](Texture2D& image) { Window::Get().UpdateScreenImage(image); });
        for (const Ref<CameraImageHook>& hook : hooks)
            if (hook && hook->isActiveAndEnabled()) hook->OnRenderImage(*m_image, *m_image);
    }

    int m_system = 0;
    const void* m_drawsAfter = nullptr;
    std::unique_ptr<RenderTexture> m_image;
};

}  // namespace

CameraImageHook::CameraImageHook() {
    if (Application::Exists()) Application::Current().Service<CameraImagePass>();
}

Camera* CameraImageHook::camera() const {
    return GetComponent<Camera>();
}

}  // namespace Engine

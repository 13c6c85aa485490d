#include "Code/UI/LoadingBar.h"

#include <cmath>

#include "Code/Core/ZuvEvents.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void LoadingBar::AddEnterZuvEvents() {
    if (m_enterZuv) return;
    m_enterZuv = true;
    ZuvEvents::OnZuvMode.Add(this, &LoadingBar::OnZuvMode);
}

void LoadingBar::OnZuvMode() {
    CloseLoadingBar();
}

void LoadingBar::ShowText(bool isDownloading) {
    m_downloadText = isDownloading;
}

void LoadingBar::SetPercentage(float fraction) {
    m_fraction = fraction;
    m_label = "#DOWNLOADING_GAME " + std::to_string(static_cast<int>(std::lround(fraction * 100.f))) + "%";
}

void LoadingBar::CloseLoadingBar() {
    if (m_closed) return;
    m_closed = true;
    m_fraction = 1;
    if (gameObject()) Engine::Destroy(gameObject());
}

void LoadingBar::OnDestroy() {
    if (m_enterZuv) ZuvEvents::OnZuvMode.Remove(this, &LoadingBar::OnZuvMode);
}

}  // namespace VEDErire

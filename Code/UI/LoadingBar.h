#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace VEDErire {

// The bar the scene switcher shows while the lobby or a downloaded game loads. It keeps what it
// shows; its look comes with the screens.
class LoadingBar : public Engine::Behaviour {
public:
    // The lobby-entry bar: it closes once the lobby is shown.
    void AddEnterZuvEvents();
    // True: the downloading text instead of the percentage.
    void ShowText(bool isDownloading);
    // Shows "#DOWNLOADING_GAME" with the percentage of the fraction.
    void SetPercentage(float fraction);
    // Completes the bar and destroys it.
    void CloseLoadingBar();

    bool IsEnterZuvBar() const { return m_enterZuv; }
    bool IsShowingDownloadText() const { return m_downloadText; }
    float Percentage() const { return m_fraction; }
    const std::string& Label() const { return m_label; }

    void OnDestroy() override;

private:
    void OnZuvMode();

    bool m_enterZuv = false;
    bool m_downloadText = false;
    bool m_closed = false;
    float m_fraction = 0;
    std::string m_label;
};

}  // namespace VEDErire

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Sumtor/TableContracts.h"

namespace Sumtor {

class CustomizePopup;
class SoundsManager;

// The pause popup's actions: play on or end the match here (each after a half-second fade), the
// how-to-play and tips pages, and the customization. The clock keeps running while it is open.
class MessagePopup : public Engine::Behaviour, public IMessagePopup {
public:
    static constexpr float FADE_OUT_ANIMATION_DURATION = 0.5f;

    void Show() override;

    void OnContinueGameButtonPressed();
    void Hide(bool isLeavingGame);
    void OnConfirmLeavingGameButtonPressed();
    void OnTutorialButtonPressed();
    void OnAdvancedTipsPressed();
    void OnCustomizeButtonPressed();
    // The music's own row has nothing to do when tapped.
    void OnVolumeMusicPressed() {}
    void FadeOut(bool isLeavingGame);
    bool IsFading() const { return m_fading; }

    // The popup with its settings menu (effects, music, tracks, vibration, layout) and its buttons,
    // for a 1920 x 1080 canvas; built hidden. The sound controls drive the given manager's sources
    // and the customize button opens the given panel.
    static Engine::Template PlaceholderTemplate(SoundsManager* sounds = nullptr, CustomizePopup* customize = nullptr);

private:
    Engine::Routine FadeOutRoutine(bool isLeavingGame);

    bool m_fading = false;
};

}  // namespace Sumtor

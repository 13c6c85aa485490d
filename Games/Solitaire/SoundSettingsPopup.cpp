/*
 * Lets the player change the music and effects volumes and hear the result while dragging.
 * Enabling the popup loads the stored values into the sliders, Update copies the sliders to the
 * audio sources, and the close button stores them before fading out. Hide runs the same fade
 * without storing. The fade ends by deactivating the object, so the next Show enables it again and
 * reloads the sliders.
 */
#include "Games/Solitaire/SoundSettingsPopup.h"

#include <algorithm>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

// Only the effects slider gets a listener, which plays a sample sound. The music slider needs
// none, because Update changes the volume of the music source itself.
void SoundSettingsPopup::Awake() {
    if (Engine::Slider* slider = m_sfxSlider.Get())
        slider->onValueChanged.Add([this](float) { OnSoundSliderChangedValue(); });
    if (Engine::Button* button = m_closeButton.Get())
        button->onClick.Add(this, &SoundSettingsPopup::OnCloseButtonPressed);
}

void SoundSettingsPopup::OnEnable() {
    // The stored values are put back without a sample sound.
    if (Engine::Slider* slider = m_sfxSlider.Get()) slider->SetValueWithoutNotify(GetStoredSFXVolume());
    // Runs at every enabling, so slider positions that were never stored are replaced by the
    // stored ones.
    if (Engine::Slider* slider = m_musicSlider.Get()) slider->SetValueWithoutNotify(GetStoredMusicVolume());
    Localize();
}

void SoundSettingsPopup::Update() {
    // The change is heard at once.
    if (Engine::Slider* slider = m_sfxSlider.Get()) {
        // One slider drives both the cards and the effects source, matching SoundManager::Start,
        // which gives them the same stored volume.
        if (Engine::AudioSource* cards = m_cardsSfxAudio.Get()) cards->volume = slider->value();
        if (Engine::AudioSource* sfx = m_sfxAudio.Get()) sfx->volume = slider->value();
    }
    if (Engine::Slider* slider = m_musicSlider.Get())
        if (Engine::AudioSource* music = m_musicAudio.Get()) music->volume = slider->value();
}

void SoundSettingsPopup::Show() {
    // On a popup that is already active this does nothing, so OnEnable does not run again and a
    // slider being dragged keeps its value.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void SoundSettingsPopup::Localize() {
    if (Engine::Text* title = m_title.Get())
        title->SetText(Kits::GameLocalizationManager::Instance()->GetLocalizedValue("#SOUND"));
}

// The sample plays on the cards source, whose volume this slider controls. Without a game manager
// or sound manager the slider still works, silently.
void SoundSettingsPopup::OnSoundSliderChangedValue() {
    GameManager* manager = GameManager::SharedManager();
    if (SoundManager* sounds = manager ? manager->SoundManager() : nullptr)
        sounds->PlayPutGraveyardOnDeckSound();
}

void SoundSettingsPopup::OnCloseButtonPressed() {
    // Stored before the fade starts. SoundManager::Start and the next OnEnable read these values
    // back.
    if (Engine::Slider* slider = m_sfxSlider.Get()) StoredVolumes::SetEffects(slider->value());
    if (Engine::Slider* slider = m_musicSlider.Get()) StoredVolumes::SetMusic(slider->value());
    FadeOut();
}

void SoundSettingsPopup::Hide() {
    FadeOut();
}

void SoundSettingsPopup::FadeOut() {
    StartRoutine(FadeOutRoutine());
}

// Fades the popup, then switches it off. Without a CanvasGroup it stays fully visible until the
// time is up and then disappears.
Engine::Routine SoundSettingsPopup::FadeOutRoutine() {
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    float t = 0.01f;
    while (t < sc_fadeOutAnimationDuration) {
        // Clamping makes t land exactly on the duration, which ends the loop.
        t = std::min(t + Engine::Time::deltaTime(), sc_fadeOutAnimationDuration);
        // Alpha falls twice as fast as the time runs: t = 0.1 gives 0.8 and t = 0.25 gives 0. The
        // second half of the 0.5 seconds therefore passes with the popup invisible but still
        // active.
        if (group) group->SetAlpha(1.0f - std::min(2.0f * t, 1.0f));
        co_await Engine::NextFrame{};
    }
    // Full alpha is restored for the next showing. The object is deactivated in the same step, so
    // the popup does not flash back into view.
    if (group) group->SetAlpha(1.0f);
    gameObject()->SetActive(false);
}

namespace {

const Engine::Color TRACK{0.75f, 0.82f, 0.78f, 1};
const Engine::Color FILL{0.95f, 0.76f, 0.22f, 1};

}  // namespace

Engine::Template SoundSettingsPopup::PlaceholderTemplate(SoundManager* sounds) {
    Engine::Ref<SoundManager> soundManager = sounds;
    return Engine::Template(
        "SoundSettingsPopup",
        [soundManager](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // Left inactive at the end too; Show activates it. Awake binds the slider and button,
            // so both must be assigned before the popup first wakes.
            root.SetActive(false);
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                // Anchors at opposite corners with no extra size make the root fill its parent.
                rt->SetAnchors({0, 0}, {1, 1});
                rt->SetSizeDelta({0, 0});
            }
            // FadeOutRoutine looks this component up to change the alpha of the whole popup.
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.5f});
            auto* popup = root.AddComponent<SoundSettingsPopup>();
            Engine::GameObject* box = Element("SoundPanel", root.transform(), {700, 500});
            box->AddComponent<Engine::Image>()->SetColor({0.15f, 0.2f, 0.3f, 1});
            Engine::Transform* t = box->transform();
            popup->m_title = Label("Title", t, {600, 80}, {0, 180});
            popup->m_title->SetText("SOUND");
            popup->m_title->SetFontSize(44);
            popup->m_title->SetColor(Engine::Color::White());
            auto slider = [t](const char* name, const char* caption, float y) {
                Engine::Text* label = Label(std::string(name) + "Label", t, {260, 60}, {-190, y});
                label->SetText(caption);
                label->SetFontSize(36);
                label->SetColor(Engine::Color::White());
                label->SetAlignment(Engine::TextAnchor::MiddleLeft);
                Engine::GameObject* go = Element(std::string(name) + "Slider", t, {320, 40}, {150, y});
                auto* track = go->AddComponent<Engine::Image>();
                track->SetColor(TRACK);
                auto* s = go->AddComponent<Engine::Slider>();
                s->SetTargetGraphic(track);
                // The filled part shows the volume.
                Engine::Image* fill = Picture("Fill", go->transform(), {0, 0});
                fill->SetColor(FILL);
                // Taps pass through the fill to the track beneath, which is the slider's target
                // graphic.
                fill->SetRaycastTarget(false);
                Stretch(fill->gameObject());
                s->SetFillRect(RectOf(fill->gameObject()));
                return s;
            };
            popup->m_musicSlider = slider("Music", "MUSIC", 60);
            popup->m_sfxSlider = slider("Effects", "SOUNDS", -40);
            Engine::Text* close = nullptr;
            popup->m_closeButton = TextButton("CloseButton", t, {300, 90}, {0, -170}, &close);
            close->SetText("CLOSE");
            close->SetFontSize(36);
            close->SetColor(Engine::Color::Black());
            // With no manager the three audio references stay empty: the sliders still move and
            // are stored on closing, but Update has no source to change.
            if (SoundManager* manager = soundManager.Get()) {
                popup->m_cardsSfxAudio = manager->_cardsAudioSource;
                popup->m_sfxAudio = manager->_sfxAudioSource;
                popup->m_musicAudio = manager->_musicAudioSource;
            }
        },
        true);
}

}  // namespace Solitaire

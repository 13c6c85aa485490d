/*
 * Fades the pause popup out and then reports the player's choice to the GameManager, and builds
 * the popup's whole widget tree. Resume and end both go through FadeOut, which starts one routine;
 * when that finishes, the popup is hidden and the manager hears either that the match end is
 * confirmed or that the popup is gone. The template fills the fields of PauseMenu,
 * SoundSettingsPopup and TrackSelectorPopup and wires the buttons. Words are left empty there,
 * since PauseMenu sets them when it is enabled.
 */
#include "Games/Sumtor/MessagePopup.h"

#include <algorithm>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Games/Sumtor/CustomizePopup.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/PauseMenu.h"
#include "Games/Sumtor/SoundSettingsPopup.h"
#include "Games/Sumtor/SoundsManager.h"
#include "Games/Sumtor/SumtorKit.h"
#include "Games/Sumtor/TrackSelectorPopup.h"

namespace Sumtor {

void MessagePopup::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void MessagePopup::OnContinueGameButtonPressed() {
    FadeOut(false);
}

void MessagePopup::Hide(bool isLeavingGame) {
    FadeOut(isLeavingGame);
}

// The tutorial's elements go before the fade starts, so they don't stay up over a match that is
// ending. With no manager, or no tutorial, only the fade runs.
void MessagePopup::OnConfirmLeavingGameButtonPressed() {
    GameManager* manager = GameManager::SharedManager();
    if (ITutorialFlow* tutorial = manager ? manager->Tutorial() : nullptr) tutorial->DisableAllElements();
    FadeOut(true);
}

void MessagePopup::OnTutorialButtonPressed() {
    VedErireAdapter::ShowTutorial();
}

void MessagePopup::OnAdvancedTipsPressed() {
    VedErireAdapter::ShowTutorial();
}

// Only passes the tap on to the gameplay info. The panel itself is opened by the click handler in
// PlaceholderTemplate, right after this call.
void MessagePopup::OnCustomizeButtonPressed() {
    if (GameManager* manager = GameManager::SharedManager()) manager->GameplayInfo().AddCustomizeButton();
}

void MessagePopup::FadeOut(bool isLeavingGame) {
    // One fade at a time: a second tap while it runs changes nothing.
    if (m_fading || !gameObject()->activeInHierarchy()) return;
    m_fading = true;
    StartRoutine(FadeOutRoutine(isLeavingGame));
}

// The popup turns transparent over FADE_OUT_ANIMATION_DURATION, and the manager is told only after
// it is hidden. Without a CanvasGroup the wait is the same, with nothing to see.
Engine::Routine MessagePopup::FadeOutRoutine(bool isLeavingGame) {
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    float t = 0.01f;
    while (t < FADE_OUT_ANIMATION_DURATION) {
        // Capped at the duration, so the last step lands exactly on 0.5 and alpha on 0: t = 0.25
        // gives alpha 0.5, t = 0.5 gives 0. That last frame is still awaited before the loop ends.
        t = std::min(t + Engine::Time::deltaTime(), FADE_OUT_ANIMATION_DURATION);
        if (group) group->SetAlpha(1.0f - std::min(2.0f * t, 1.0f));
        co_await Engine::NextFrame{};
    }
    // Opaque again before hiding, because Show only activates the object and would otherwise bring
    // back an invisible popup.
    if (group) group->SetAlpha(1.0f);
    // Cleared before the manager is called, so a popup shown again from that call can be faded
    // again.
    m_fading = false;
    GameManager* manager = GameManager::SharedManager();
    gameObject()->SetActive(false);
    if (!manager) co_return;
    if (isLeavingGame)
        manager->OnMatchEndConfirmed();
    else
        manager->OnConfirmationMessageHidden();
}

namespace {

using namespace VEDErire::WidgetBuild;

// Colours are red, green, blue and opacity, each from 0 to 1. ACCENT marks the resume button and
// the filled part of the volume sliders.
const Engine::Color PANEL{0.03f, 0.12f, 0.08f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color BUTTON{0.85f, 0.9f, 0.86f, 1};
const Engine::Color ACCENT{0.95f, 0.76f, 0.22f, 1};
const Engine::Color DARK_TEXT{0.05f, 0.2f, 0.12f, 1};
const Engine::Color SWITCH_OFF{0.35f, 0.38f, 0.36f, 1};
const Engine::Color SWITCH_ON{0.3f, 0.8f, 0.4f, 1};
const Engine::Color TRACK{0.75f, 0.82f, 0.78f, 1};

// The left column of a settings row. Rows sit 100 units apart, from 270 for effects down to -130
// for the layout, and a switch or slider placed with the same y lines up with its caption.
Engine::Text* RowCaption(const std::string& name, Engine::Transform* parent, float y) {
    Engine::Text* text = FitLabel(name, parent, {380, 80}, {-430, y}, 42, "", WHITE);
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    return text;
}

// A switch: grey when off, its green knob shown when on.
Engine::Toggle* Switch(const std::string& name, Engine::Transform* parent, Engine::Vector2 position) {
    Engine::Image* box = Picture(name, parent, {130, 64}, position);
    box->SetColor(SWITCH_OFF);
    auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(box);
    Engine::Image* knob = Picture("On", box->transform(), {120, 54});
    knob->SetColor(SWITCH_ON);
    // The knob lies over the box, which is the toggle's tap area, so it must let taps through.
    knob->SetRaycastTarget(false);
    toggle->SetGraphic(knob);
    // No transition: the knob appears and vanishes at once instead of fading.
    toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
    return toggle;
}

// A volume slider whose filled part shows the volume, with its handle at the end.
Engine::Slider* Volume(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                       Engine::GameObject** handle) {
    // The track is both the slider's background and its tap area. Fill and handle are children
    // that the slider moves by their rects, so both ignore taps and leave them to the track.
    Engine::GameObject* go = Element(name, parent, {440, 40}, position);
    auto* track = go->AddComponent<Engine::Image>();
    track->SetColor(TRACK);
    auto* slider = go->AddComponent<Engine::Slider>();
    slider->SetTargetGraphic(track);
    Engine::Image* fill = Picture("Fill", go->transform(), {0, 0});
    fill->SetColor(ACCENT);
    fill->SetRaycastTarget(false);
    Stretch(fill->gameObject());
    slider->SetFillRect(RectOf(fill->gameObject()));
    // The handle travels inside this area, stretched to the track's size, so its range follows the
    // slider's width.
    Engine::GameObject* area = Element("HandleArea", go->transform(), {0, 0});
    Stretch(area);
    Engine::Image* knob = Picture("Handle", area->transform(), {36, 64});
    knob->SetColor(WHITE);
    knob->SetRaycastTarget(false);
    slider->SetHandleRect(RectOf(knob->gameObject()));
    *handle = knob->gameObject();
    return slider;
}

// Hands the label back through text, so that PauseMenu can put the words in later. Best fit
// shrinks long translations from size 40 down to 20 to keep them inside the button.
Engine::Button* MenuButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                           Engine::Vector2 position, Engine::Color color, Engine::Ref<Engine::Text>& text) {
    Engine::Text* label = nullptr;
    Engine::Button* button = LabelledButton(name, parent, size, position, color, "", 40, DARK_TEXT, &label);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(20);
    label->SetResizeTextMaxSize(40);
    text = label;
    return button;
}

}  // namespace

Engine::Template MessagePopup::PlaceholderTemplate(SoundsManager* sounds, CustomizePopup* customize) {
    // The builder keeps these references and may run after this call has returned, so it looks
    // each object up through Get and copes with one that is gone or was never given.
    Engine::Ref<SoundsManager> soundsRef = sounds;
    Engine::Ref<CustomizePopup> customizeRef = customize;
    return Engine::Template(
        "MessagePopup",
        [soundsRef, customizeRef](Engine::GameObject& root) {
            // Hidden before any component is added: PauseMenu's Awake and OnEnable read toggles
            // and texts that are assigned only further down, so they must not run on a half-built
            // tree.
            root.SetActive(false);
            Stretch(&root);
            // This is the group FadeOutRoutine dims; being on the root, it takes the panel and the
            // track choices along.
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.55f});
            auto* popup = root.AddComponent<MessagePopup>();
            const Engine::Ref<MessagePopup> ref = popup;
            Engine::Image* panel = Picture("SettingsPanel", root.transform(), {1400, 960});
            panel->SetColor(PANEL);
            Engine::Transform* t = panel->transform();
            auto* menu = panel->gameObject()->AddComponent<PauseMenu>();
            auto* audio = panel->gameObject()->AddComponent<SoundSettingsPopup>();
            menu->_headerText = FitLabel("Header", t, {1200, 100}, {0, 400}, 60);

            // Effects and music: a switch and a volume each.
            menu->_soundSliderText = RowCaption("SoundCaption", t, 270);
            audio->_sfxToggle = Switch("SoundSwitch", t, {-110, 270});
            Engine::GameObject* handle = nullptr;
            audio->_sfxSlider = Volume("SoundVolume", t, {300, 270}, &handle);
            // Copied before the music slider is built, because the same local variable then
            // receives that slider's handle.
            audio->_sfxHandle = handle;
            menu->_musicSliderText = RowCaption("MusicCaption", t, 170);
            audio->_musicToggle = Switch("MusicSwitch", t, {-110, 170});
            audio->_musicSlider = Volume("MusicVolume", t, {300, 170}, &handle);
            audio->_musicHandle = handle;
            // Without a manager the four sources stay unset and the controls are still built.
            if (SoundsManager* manager = soundsRef.Get()) {
                audio->_cardsSfxAudio = manager->_cardsAudioSource;
                audio->_sfxAudio = manager->_sfxAudioSource;
                audio->_combosAudio = manager->_combosAudioSource;
                audio->_musicAudio = manager->_musicAudioSource;
            }

            // The music track: a button that folds out the choices.
            menu->_pickMusicText = RowCaption("PickMusicCaption", t, 70);
            Engine::Button* pick = MenuButton("PickMusic", t, {560, 84}, {190, 70}, BUTTON, menu->_foldableOptionPickText);

            menu->_hapticText = RowCaption("VibrationCaption", t, -30);
            menu->_hapticToggle = Switch("VibrationSwitch", t, {-110, -30});
            menu->_layoutText = RowCaption("LayoutCaption", t, -130);
            menu->_layoutToggle = Switch("LayoutSwitch", t, {-110, -130});

            Engine::Button* howTo = MenuButton("HowToPlay", t, {400, 100}, {-440, -270}, BUTTON, menu->_howToPlayButtonText);
            Engine::Button* tips = MenuButton("AdvancedTips", t, {400, 100}, {0, -270}, BUTTON, menu->_tipsButtonText);
            Engine::Button* custom = MenuButton("Customize", t, {400, 100}, {440, -270}, BUTTON, menu->_customizeButtonText);
            Engine::Button* resume = MenuButton("Resume", t, {520, 110}, {-300, -395}, ACCENT, menu->_continueButtonText);
            Engine::Button* end = MenuButton("EndNow", t, {520, 110}, {300, -395}, BUTTON, menu->_exitButtonText);

            // The fold-out of tracks over the menu; a tap beside its choices closes it.
            Engine::GameObject* fold = Element("TrackSelector", root.transform(), {0, 0});
            // Added to the root after the panel, so it is drawn over the menu and gets the taps
            // first.
            Stretch(fold);
            fold->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.45f});
            auto* closeFold = fold->AddComponent<Engine::Button>();
            auto* tracks = fold->AddComponent<TrackSelectorPopup>();
            Engine::Image* box = Picture("Choices", fold->transform(), {760, 480}, {190, 0});
            box->SetColor({0.08f, 0.2f, 0.14f, 1});
            // In the order of the loop below: indices 0 to 2 are the tracks, 3 is shuffle. The two
            // must stay in step, or a button would carry another choice's words.
            Engine::Ref<Engine::Text>* optionTexts[] = {&menu->_foldableOptionTrack1Text, &menu->_foldableOptionTrack2Text,
                                                        &menu->_foldableOptionTrack3Text, &menu->_foldableOptionShuffleText};
            const Engine::Ref<TrackSelectorPopup> tracksRef = tracks;
            for (int i = 0; i < 4; ++i) {
                // The choices run down from 150 in steps of 100: 150, 50, -50 and -150.
                const float y = 150.0f - static_cast<float>(i) * 100.0f;
                Engine::Button* option = MenuButton(i < 3 ? "Track" + std::to_string(i + 1) : std::string("Shuffle"),
                                                    box->transform(), {520, 84}, {40, y}, BUTTON, *optionTexts[i]);
                Engine::Image* icon = Picture("Icon", box->transform(), {60, 60}, {-290, y});
                icon->SetRaycastTarget(false);
                // Icons are appended in track order, so index 0 belongs to track 1. The shuffle
                // icon is kept apart from that list.
                if (i < 3)
                    tracks->_trackIcons.push_back(icon);
                else
                    tracks->_shuffleTracksIcon = icon;
                // The index is captured by value, as the loop variable is gone by the time of a
                // tap. Tracks are numbered from 1, so i = 0 selects track 1 and i = 3 selects
                // shuffle.
                option->onClick.Add([tracksRef, i] {
                    TrackSelectorPopup* selector = tracksRef.Get();
                    if (!selector) return;
                    if (i < 3)
                        selector->OnTrackSelected(i + 1);
                    else
                        selector->OnShuffleTracksSelected();
                });
            }
            closeFold->onClick.Add([tracksRef] {
                if (TrackSelectorPopup* selector = tracksRef.Get()) selector->OnClosePopupTapped();
            });
            // Starts folded; the pick button below is what opens it.
            fold->SetActive(false);
            Engine::Ref<Engine::GameObject> foldRef = fold;
            pick->onClick.Add([foldRef] {
                if (Engine::GameObject* f = foldRef.Get()) f->SetActive(true);
            });

            howTo->onClick.Add([ref] {
                if (MessagePopup* p = ref.Get()) p->OnTutorialButtonPressed();
            });
            tips->onClick.Add([ref] {
                if (MessagePopup* p = ref.Get()) p->OnAdvancedTipsPressed();
            });
            // The tap is reported first and the panel opened second. Each half stands alone, so
            // the panel still opens if the popup is gone.
            custom->onClick.Add([ref, customizeRef] {
                if (MessagePopup* p = ref.Get()) p->OnCustomizeButtonPressed();
                if (CustomizePopup* c = customizeRef.Get()) c->gameObject()->SetActive(true);
            });
            resume->onClick.Add([ref] {
                if (MessagePopup* p = ref.Get()) p->OnContinueGameButtonPressed();
            });
            end->onClick.Add([ref] {
                if (MessagePopup* p = ref.Get()) p->OnConfirmLeavingGameButtonPressed();
            });
        },
        true);
}

}  // namespace Sumtor

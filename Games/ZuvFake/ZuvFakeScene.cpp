/*
 * Builds the test game's play screen and rules page in code and registers both builders by scene
 * name. BuildZuvFakeScene sets up cameras, canvas and background, gives GameManager its readouts,
 * input, picture layer and template, and then binds a grid of buttons to its methods. Objects that
 * carry behaviours stay inactive while they are put together, so that they start with their
 * references set. The helpers in the unnamed namespace give captions, fields and buttons a common
 * look and take their words from the localization by key.
 */
#include "Games/ZuvFake/ZuvFakeScene.h"

#include <string>
#include <utility>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"
#include "Games/ZuvFake/EventsPusher.h"
#include "Games/ZuvFake/GameManager.h"
#include "Games/ZuvFake/NiceInputField.h"
#include "Games/ZuvFake/QuickTutorialPage.h"

namespace ZuvFake {

namespace WB = VEDErire::WidgetBuild;

namespace {

constexpr int SCREEN_ORDER = 10;
const Engine::Color BACKGROUND{0.12f, 0.14f, 0.22f, 1};
const Engine::Color PANEL{0.2f, 0.23f, 0.34f, 1};
const Engine::Color FIELD{0.95f, 0.96f, 1, 1};
const Engine::Color INK{0.08f, 0.1f, 0.2f, 1};
const Engine::Color LIGHT{0.92f, 0.94f, 1, 1};
const Engine::Color SCORE_BUTTON{0.95f, 0.78f, 0.25f, 1};
const Engine::Color RECORD_BUTTON{0.55f, 0.8f, 0.95f, 1};
const Engine::Color TOOL_BUTTON{0.75f, 0.9f, 0.6f, 1};
const Engine::Color PICTURE{0.95f, 0.45f, 0.35f, 1};

// Resolved while the scene is being built: the widgets receive finished strings, not keys, so they
// cannot look the words up again themselves.
std::string Text(const char* key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

Engine::Text* Caption(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                      int fontSize, const std::string& words, Engine::Color color = LIGHT) {
    return WB::FitLabel(name, parent, size, at, fontSize, words, color);
}

// A value under its caption, on a panel of its own.
Engine::Text* Readout(const char* name, Engine::Transform* parent, Engine::Vector2 at, const char* captionKey,
                      const std::string& placeholder) {
    Engine::Transform* panel =
        WB::TintedBox(std::string(name) + "Panel", parent, {480, 190}, at, PANEL)->transform();
    // Offsets are from the panel's centre. The caption, 60 high at 50, fills 20 to 80, and the
    // value, 90 high at -35, fills -80 to 10, so the two stay apart inside a panel that reaches
    // from -95 to 95.
    Caption("Caption", panel, {440, 60}, {0, 50}, 40, Text(captionKey));
    return Caption(name, panel, {440, 90}, {0, -35}, 60, placeholder);
}

// The field the tester types a score into.
NiceInputField* ScoreField(Engine::Transform* parent, Engine::Vector2 at) {
    Engine::Image* box = WB::Picture("ScoreInput", parent, {480, 190}, at);
    box->SetColor(FIELD);
    Engine::GameObject* object = box->gameObject();
    // Woken once its label is in place.
    object->SetActive(false);
    auto* field = object->AddComponent<NiceInputField>();
    field->SetTargetGraphic(box);
    field->SetLineType(Engine::InputField::LineType::SingleLine);
    // Nine digits reach 999999999, below the 32-bit limit of 2147483647, so a typed number cannot
    // overflow in GameManager::ParseScore.
    field->SetCharacterLimit(9);
    Caption("Caption", box->transform(), {440, 50}, {0, 60}, 34, Text("#ZUVFAKE_TYPE_SCORE"), INK);
    Engine::Text* typed = WB::Label("Text", box->transform(), {440, 90}, {0, -30});
    typed->SetFontSize(56);
    typed->SetColor(INK);
    field->SetTextComponent(typed);
    object->SetActive(true);
    return field;
}

Engine::Button* Action(const char* name, Engine::Transform* parent, int index, Engine::Color color,
                       const char* key) {
    // Two columns filled row by row, with the integer division giving the row. Index 5 is odd, so
    // x is 270, and 5 / 2 is 2, so y is 170 - 330 = -160. Rows are 165 apart and buttons 135 high,
    // which leaves 30 between them.
    const float x = index % 2 == 0 ? -270.0f : 270.0f;
    const float y = 170.0f - 165.0f * static_cast<float>(index / 2);
    Engine::Text* label = nullptr;
    Engine::Button* button =
        WB::LabelledButton(name, parent, {480, 135}, {x, y}, color, Text(key), 44, INK, &label);
    // Longer translations shrink from 44 down to 26 at the least to fit the label's box, which is
    // set smaller than the button to keep a margin.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(26);
    label->SetResizeTextMaxSize(44);
    label->rectTransform()->SetSizeDelta({440, 120});
    return button;
}

// A plain square: the picture the random-position test places.
Engine::Template PictureTemplate() {
    return Engine::Template(
        "RandomPicture",
        [](Engine::GameObject& root) {
            auto* image = root.AddComponent<Engine::Image>();
            image->SetColor(PICTURE);
            // The pictures are decoration and must not take touches.
            image->SetRaycastTarget(false);
            if (auto* rect = WB::RectOf(&root)) {
                // Both anchors sit at the middle of the top edge. TestRandom counts on this: its y
                // goes from 0 into negative values, which is downward from the top.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetSizeDelta({90, 90});
            }
        },
        true);
}

}  // namespace

GameManager* BuildZuvFakeScene() {
    // An existing main camera is reused, as is an existing event system below, so loading this
    // scene beside another does not add a second one.
    if (!Engine::Camera::main()) {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        object->AddComponent<Engine::Camera>()->SetOrthographic(true);
    }
    // The camera the two-camera recording test switches; it draws over the first one.
    Engine::GameObject* second = Engine::GameObject::Create("SecondCamera");
    auto* secondCamera = second->AddComponent<Engine::Camera>();
    // Clearing nothing keeps what the first camera has drawn; otherwise this camera would wipe it.
    secondCamera->clearFlags = Engine::CameraClearFlags::Nothing;
    secondCamera->SetDepth(1);
    // MultiRec flips the active state, so starting switched off makes the first press turn the
    // camera on.
    second->SetActive(false);
    if (!Engine::EventSystem::current())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("ZuvFakeCanvas", SCREEN_ORDER);
    Engine::Transform* t = canvas->transform();
    WB::Stretch(WB::TintedBox("Background", t, {0, 0}, {0, 0}, BACKGROUND));
    // The random pictures go under the screen's words and buttons.
    Engine::GameObject* pictures = WB::Element("Pictures", t, {0, 0});
    WB::Stretch(pictures);

    Engine::GameObject* managerObject = WB::Element("GameManager", t, {0, 0});
    WB::Stretch(managerObject);
    // Off until the fields and buttons are in place. GameManager::Start writes the seed and score
    // and attaches to the input once, and it skips whatever is still null, so waking it early
    // would leave the input without its listener.
    managerObject->SetActive(false);
    auto* game = managerObject->AddComponent<GameManager>();
    managerObject->AddComponent<EventsPusher>();
    Engine::Transform* m = managerObject->transform();
    Caption("Title", m, {960, 110}, {0, 820}, 70, Text("#ZUVFAKE_TITLE"));
    game->seedTextField = Readout("SeedText", m, {-270, 620}, "#ZUVFAKE_SEED", Text("#ZUVFAKE_NO_MATCH"));
    // The placeholder agrees with the starting value of targetTime, as the "0" below agrees with
    // m_score.
    game->timeText = Readout("TimeText", m, {270, 620}, "#ZUVFAKE_TIME", "60");
    game->scoreTextField = Readout("ScoreText", m, {-270, 390}, "#ZUVFAKE_SCORE", "0");
    game->scoreInput = ScoreField(m, {270, 390});
    // This is the pictures layer and not the canvas itself. TestRandom measures it for the random
    // range and also makes the copies its children, which keeps them behind the buttons.
    game->canvasRect = WB::RectOf(pictures);
    game->imageTemplate = PictureTemplate();
    game->cam = second;

    struct Entry {
        const char* name;
        const char* key;
        Engine::Color color;
        // A member pointer of this type takes only methods without arguments that return void, so
        // a method with parameters needs a wrapper before it can have a button here.
        void (GameManager::*action)();
    };
    // The order is the layout: Action turns each index into a column and a row, so an entry put in
    // the middle moves all the later buttons. Ten entries fill five rows, the last at y = 170 -
    // 660 = -490.
    const std::vector<Entry> entries = {
        {"SendScoreButton", "#ZUVFAKE_SEND_SCORE", SCORE_BUTTON, &GameManager::SendScore},
        {"RandomScoreButton", "#ZUVFAKE_RANDOM_SCORE", SCORE_BUTTON, &GameManager::generateScore},
        {"EndGameButton", "#ZUVFAKE_END_GAME", SCORE_BUTTON, &GameManager::endGame},
        {"RulesButton", "#ZUVFAKE_RULES", SCORE_BUTTON, &GameManager::openQT},
        {"PauseButton", "#ZUVFAKE_PAUSE_RECORDING", RECORD_BUTTON, &GameManager::Pause},
        {"ResumeButton", "#ZUVFAKE_RESUME_RECORDING", RECORD_BUTTON, &GameManager::Resume},
        {"StartRecButton", "#ZUVFAKE_START_RECORDING", RECORD_BUTTON, &GameManager::StartRec},
        {"StopRecButton", "#ZUVFAKE_STOP_RECORDING", RECORD_BUTTON, &GameManager::StopRec},
        {"SecondCameraButton", "#ZUVFAKE_SECOND_CAMERA", TOOL_BUTTON, &GameManager::MultiRec},
        {"RandomImageButton", "#ZUVFAKE_RANDOM_IMAGE", TOOL_BUTTON, &GameManager::TestRandom},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Engine::Button* button =
            Action(entries[i].name, m, static_cast<int>(i), entries[i].color, entries[i].key);
        // The listener is bound to the one GameManager built above, so every button works on the
        // same score and end flag.
        button->onClick.Add(game, entries[i].action);
    }
    managerObject->SetActive(true);
    return game;
}

void BuildQuickTutorialScene() {
    Engine::Template page(
        "ZuvFakeRulesPage",
        [](Engine::GameObject& root) {
            // Off while the page is filled, because QuickTutorialPage::Start adds its click
            // listener only if TestButton is already assigned.
            root.SetActive(false);
            auto* rules = root.AddComponent<QuickTutorialPage>();
            Engine::Text* next = nullptr;
            Engine::Transform* box = Kits::QuickTutorialPageFrame(root, *rules, &next, false);
            // This is the tutorial's single page, so the frame's next label is given the accept
            // text.
            next->SetText(Text("#ACCEPT"));
            WB::FitLabel("TitleText", box, {760, 110}, {0, 520}, 60, Text("#ZUVFAKE_RULES_TITLE"), INK);
            Engine::Text* words =
                WB::FitLabel("TopText", box, {820, 640}, {0, 120}, 44, Text("#ZUVFAKE_RULES_TEXT"), INK);
            // Lowers the limit for shrinking to 28, so that a long rules text can still fit its
            // box.
            words->SetResizeTextMinSize(28);
            Engine::Text* label = nullptr;
            rules->TestButton =
                WB::LabelledButton("TestButton", box, {620, 130}, {0, -330}, {0.55f, 0.8f, 0.95f, 1},
                                   Text("#ZUVFAKE_PLAY_TEST"), 44, INK, &label);
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(26);
            label->SetResizeTextMaxSize(44);
            root.SetActive(true);
        },
        true);
    Kits::BuildQuickTutorialCanvas({std::move(page)});
}

// Has to run before either scene is loaded by name. It only stores the builders; the objects are
// made when a load calls them.
void RegisterScenes() {
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { BuildZuvFakeScene(); });
    Engine::SceneManager::Register(RULES_SCENE, [](Engine::Scene&) { BuildQuickTutorialScene(); });
}

}  // namespace ZuvFake

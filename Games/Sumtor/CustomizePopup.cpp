/*
 * Lets the player try out a table background and a card back in a preview, and stores the pair
 * only on saving. Enabling the popup loads the stored indices, fills the preview and the texts and
 * opens the scene tab. Taps on the choices then change the preview and the two indices in memory,
 * while saving writes both to the preferences and tells the gameplay display. Closing writes
 * nothing, so the next opening starts from the stored pair again. Buttons and sprites are matched
 * by index throughout, so their lists must be filled in the same order.
 */
#include "Games/Sumtor/CustomizePopup.h"

#include <cmath>
#include <map>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorKit.h"

namespace Sumtor {

namespace {

// Where the selection mark sits on the button it marks: along its lower edge.
Engine::Vector2 MarkPosition(Engine::Button* button) {
    // Measured from the button's centre: a button 130 high gives y = -65 - 14 = -79, one 168 high
    // gives -98. Without a RectTransform the height counts as 0 and the mark sits at -14.
    const auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform());
    const float height = rect ? rect->sizeDelta().y : 0.0f;
    return {0, -height / 2 - 14};
}

int IndexOf(const std::vector<Engine::Ref<Engine::Button>>& buttons, const Engine::Button* button) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].Get() == button) return static_cast<int>(i);
    // -1 stands for a button outside the list; the range checks of both selection handlers turn it
    // away.
    return -1;
}

// Null only for an empty list. A player who has stored nothing gets entry 0, and so does an index
// the list no longer covers: with three sprites, a stored 3 or -1 gives the first. The pointer
// leads into the given vector and holds only while that is left unchanged.
const Engine::Sprite* StoredEntry(const std::vector<Engine::Sprite>& sprites, const std::string& key) {
    if (sprites.empty()) return nullptr;
    const int index = Engine::Preferences::GetInt(key, 0);
    if (index < 0 || index >= static_cast<int>(sprites.size())) return &sprites.front();
    return &sprites[static_cast<std::size_t>(index)];
}

}  // namespace

// The nickname makes the choice each player's own on a shared device. It is read at every call, so
// a choice stored under one nickname is not found under another. Loading and saving must both
// build the key here.
std::string CustomizePopup::BackgroundKey() {
    return PLAYER_PREFS_BACKGROUND_SPRITE_STRING + VedErireAdapter::GetPlayerNickname();
}

std::string CustomizePopup::CardKey() {
    return PLAYER_PREFS_CARD_SPRITE_STRING + VedErireAdapter::GetPlayerNickname();
}

void CustomizePopup::OnEnable() {
    // Drops whatever was tried and not saved at the last opening, since both indices are read
    // afresh.
    _backgroundSelected = Engine::Preferences::GetInt(BackgroundKey(), 0);
    _cardSelected = Engine::Preferences::GetInt(CardKey(), 0);
    const Engine::Sprite* back = GetStoredCardReverseSprite();
    for (const Engine::Ref<Engine::Image>& card : _reverseCards)
        if (Engine::Image* image = card.Get()) image->SetSprite(back);
    if (Engine::Image* image = _backgroundImage.Get()) image->SetSprite(GetStoredBackgroundSprite());
    // Runs the stored choice through the tap handler, which also puts the selection mark on its
    // button. That button belongs to the scene choices, the tab opened next.
    ShowSelectedBackground();
    ShowSceneTab(true);
    GameLocalizationManager* texts = GameLocalizationManager::Instance();
    // Each tab has two buttons, one per look, so its key appears twice; both must carry the text
    // because either may be the one on show.
    const std::pair<Engine::Ref<Engine::Text>*, const char*> labels[] = {
        {&_titleText, "#CUSTOMIZATION_PREVIEW"},  {&_sceneOnButtonText, "#CUSTOMIZATION_SCENE"},
        {&_sceneOffButtonText, "#CUSTOMIZATION_SCENE"}, {&_cardsOnButtonText, "#CUSTOMIZATION_CARDS"},
        {&_cardsOffButtonText, "#CUSTOMIZATION_CARDS"}, {&_cancelButtonText, "#CUSTOMIZATION_CANCEL"},
        {&_saveButtonText, "#CUSTOMIZATION_SAVE"},
    };
    for (const auto& [label, key] : labels)
        if (Engine::Text* text = label->Get()) text->SetText(texts->GetLocalizedValue(key));
}

void CustomizePopup::OnBackgroundButtonSelected(Engine::Button* bgButton) {
    const int index = IndexOf(_backgroundButtons, bgButton);
    // Covers a button that isn't in the list as well as one with no sprite at its index. Either
    // leaves the choice, the preview and the mark as they were.
    if (index < 0 || index >= static_cast<int>(_backgroundSprites.size())) return;
    _backgroundSelected = index;
    if (Engine::Image* image = _backgroundImage.Get()) image->SetSprite(_backgroundSprites[static_cast<std::size_t>(index)]);
    if (Engine::Image* mark = _selectedImage.Get()) {
        // There is a single mark for both tabs, and it becomes a child of the button chosen last.
        // It therefore hides together with that button's tab. The false keeps its local placement
        // instead of its place on screen, and the anchored position is then set for the new
        // parent.
        mark->transform()->SetParent(bgButton->transform(), false);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(mark->transform())) rect->SetAnchoredPosition(MarkPosition(bgButton));
    }
}

void CustomizePopup::OnCardButtonSelected(Engine::Button* cardButton) {
    const int index = IndexOf(_cardButtons, cardButton);
    if (index < 0 || index >= static_cast<int>(_cardSprites.size())) return;
    _cardSelected = index;
    // All the preview cards show the same back, so one choice repaints every one of them.
    for (const Engine::Ref<Engine::Image>& card : _reverseCards)
        if (Engine::Image* image = card.Get()) image->SetSprite(_cardSprites[static_cast<std::size_t>(index)]);
    if (Engine::Image* mark = _selectedImage.Get()) {
        mark->transform()->SetParent(cardButton->transform(), false);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(mark->transform())) rect->SetAnchoredPosition(MarkPosition(cardButton));
    }
}

void CustomizePopup::ShowSelectedBackground() {
    // An index outside the button list, as an old stored value may be, selects nothing, and the
    // mark stays where it is.
    if (_backgroundSelected >= 0 && _backgroundSelected < static_cast<int>(_backgroundButtons.size()))
        if (Engine::Button* button = _backgroundButtons[static_cast<std::size_t>(_backgroundSelected)].Get())
            OnBackgroundButtonSelected(button);
}

void CustomizePopup::ShowSelectedReverse() {
    if (_cardSelected >= 0 && _cardSelected < static_cast<int>(_cardButtons.size()))
        if (Engine::Button* button = _cardButtons[static_cast<std::size_t>(_cardSelected)].Get())
            OnCardButtonSelected(button);
}

// Of each pair of tab buttons exactly one is active. With scene true these are the chosen look of
// the scene tab and the choosable look of the cards tab, with the scene choices below. The
// selected indices are not touched, so switching tabs loses no choice.
void CustomizePopup::ShowSceneTab(bool scene) {
    const std::pair<Engine::Ref<Engine::GameObject>*, bool> shown[] = {
        {&_sceneOnButton, scene}, {&_sceneOffButton, !scene}, {&_cardsOnButton, !scene},
        {&_cardsOffButton, scene}, {&_sceneChoices, scene},   {&_cardChoices, !scene}};
    for (const auto& [object, active] : shown)
        if (Engine::GameObject* go = object->Get()) go->SetActive(active);
}

void CustomizePopup::SaveAndUpdateGameplay() {
    // Both values are written before the display is told, so anything it reads from the
    // preferences is already new. Without a manager or display the choice is still stored.
    Engine::Preferences::SetInt(BackgroundKey(), _backgroundSelected);
    Engine::Preferences::SetInt(CardKey(), _cardSelected);
    GameManager* manager = GameManager::SharedManager();
    if (GameplayUI* display = manager ? manager->GetGameplayUI() : nullptr) display->UpdateCustomization();
}

void CustomizePopup::Cancel() {
    // Only hides the popup. The indices stay in memory until OnEnable overwrites them, which is
    // why the save button can use this to close as well.
    gameObject()->SetActive(false);
}

const Engine::Sprite* CustomizePopup::GetStoredBackgroundSprite() const {
    return StoredEntry(_backgroundSprites, BackgroundKey());
}

const Engine::Sprite* CustomizePopup::GetStoredCardReverseSprite() const {
    return StoredEntry(_cardSprites, CardKey());
}

Engine::Sprite CustomizePopup::PlainChoice(const std::string& name, Engine::Color color) {
    // Never destroyed: images may hold the picture until the very end of the run.
    static auto& textures = *new std::map<std::string, Engine::Texture2D*>;
    // A new name gets a null entry, and the reference lets the assignment below fill it in the
    // map. The name alone is the key: a second call with the same name and another colour gets the
    // first colour back, so names must differ between felts and card backs.
    Engine::Texture2D*& texture = textures[name];
    if (!texture) {
        texture = new Engine::Texture2D(1, 1);
        // Clamping keeps the cast within a byte, and rounding picks the nearest level: 0.33 * 255
        // = 84.15 becomes 84, while 1.2 becomes 255.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        texture->SetPixel(0, 0, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    }
    // The sprite is 64 by 64 over a texture of one pixel, which is enough for a flat colour at any
    // size.
    Engine::Sprite sprite = Engine::Sprite::Create(name, {64, 64});
    sprite.texture = texture;
    return sprite;
}

namespace {

const Engine::Color PANEL{0.03f, 0.12f, 0.08f, 1};
const Engine::Color TAB_ON{0.95f, 0.76f, 0.22f, 1};
const Engine::Color TAB_OFF{0.35f, 0.42f, 0.38f, 1};
const Engine::Color BUTTON{0.85f, 0.9f, 0.86f, 1};
const Engine::Color DARK_TEXT{0.05f, 0.2f, 0.12f, 1};
const Engine::Color MARK{1.0f, 0.85f, 0.3f, 1};

// The name serves both as the button's object name and as the key of PlainChoice's texture, so it
// has to be unique. Captions may repeat, as RED does for a felt and a card back.
struct Choice {
    const char* name;
    // What the player sees the choice as.
    const char* caption;
    Engine::Color color;
};
// The table's felts and the card backs the placeholder offers.
const Choice BACKGROUNDS[] = {{"GreenFelt", "GREEN", {0.06f, 0.33f, 0.22f, 1}},
                              {"BlueFelt", "BLUE", {0.08f, 0.2f, 0.42f, 1}},
                              {"RedFelt", "RED", {0.42f, 0.1f, 0.12f, 1}}};
const Choice CARD_BACKS[] = {{"RedBack", "RED", {0.62f, 0.12f, 0.14f, 1}},
                             {"BlueBack", "BLUE", {0.14f, 0.24f, 0.6f, 1}},
                             {"BlackBack", "BLACK", {0.12f, 0.12f, 0.14f, 1}}};

Engine::Button* ChoiceButton(const Choice& choice, Engine::Transform* parent, Engine::Vector2 size, float x,
                             const Engine::Sprite& look) {
    Engine::Text* label = nullptr;
    Engine::Button* button = VEDErire::WidgetBuild::TextButton(choice.name, parent, size, {x, 0}, &label);
    // The button wears the very sprite it stands for, so the player sees the colour before
    // choosing it.
    button->GetComponent<Engine::Image>()->SetSprite(look);
    label->SetText(choice.caption);
    label->SetFontSize(30);
    label->SetColor(Engine::Color::White());
    return button;
}

}  // namespace

Engine::Template CustomizePopup::PlaceholderTemplate() {
    return Engine::Template(
        "CustomizePopup",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // Switched off before the popup component is added, so that OnEnable waits for an
            // opening, when the widgets and references it fills are in place.
            root.SetActive(false);
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* popup = root.AddComponent<CustomizePopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {1500, 920});
            panel->SetColor(PANEL);
            Engine::Transform* t = panel->transform();
            popup->_titleText = FitLabel("Title", t, {1300, 100}, {0, 390}, 60);

            // The preview: the table's felt with three card backs on it.
            Engine::Image* preview = Picture("Preview", t, {640, 380}, {-380, 60});
            // White leaves the sprite's own colour unchanged, so the preview shows the felt as
            // chosen.
            preview->SetColor(Engine::Color::White());
            popup->_backgroundImage = preview;
            for (int i = 0; i < 3; ++i) {
                // i - 1 centres the row: the cards stand at x = -150, 0 and 150, and being 120
                // wide they leave gaps of 30.
                Engine::Image* back = Picture("PreviewCard" + std::to_string(i + 1), preview->transform(), {120, 168},
                                              {static_cast<float>(i - 1) * 150.0f, 0});
                back->SetColor(Engine::Color::White());
                popup->_reverseCards.push_back(back);
            }

            // The two tabs, each in its chosen and choosable look.
            const Engine::Ref<CustomizePopup> ref = popup;
            // Builds one look of a tab and hands its label back through text. It captures by
            // reference because it is called only within this builder; the click handler inside it
            // copies what it needs. The label starts empty, as OnEnable fills it, and shrinks from
            // 40 down to 20 to fit longer translations.
            auto tab = [&](const char* name, float x, bool on, Engine::Ref<Engine::Text>& text, bool scene) {
                Engine::Text* label = nullptr;
                Engine::Button* button =
                    LabelledButton(name, t, {260, 90}, {x, 270}, on ? TAB_ON : TAB_OFF, "", 40, DARK_TEXT, &label);
                label->SetResizeTextForBestFit(true);
                label->SetResizeTextMinSize(20);
                label->SetResizeTextMaxSize(40);
                text = label;
                button->onClick.Add([ref, scene] {
                    if (CustomizePopup* p = ref.Get()) p->ShowSceneTab(scene);
                });
                return button->gameObject();
            };
            // Both looks of a tab share one place, 230 for scene and 530 for cards, so
            // ShowSceneTab seems to recolour a single button. Tapping the chosen look just shows
            // the same tab again.
            popup->_sceneOnButton = tab("SceneTabOn", 230, true, popup->_sceneOnButtonText, true);
            popup->_sceneOffButton = tab("SceneTabOff", 230, false, popup->_sceneOffButtonText, true);
            popup->_cardsOnButton = tab("CardsTabOn", 530, true, popup->_cardsOnButtonText, false);
            popup->_cardsOffButton = tab("CardsTabOff", 530, false, popup->_cardsOffButtonText, false);

            // Both groups fill the same area, which works because ShowSceneTab shows only one of
            // them at a time.
            Engine::GameObject* scenes = Element("SceneChoices", t, {660, 260}, {380, 60});
            Engine::GameObject* cards = Element("CardChoices", t, {660, 260}, {380, 60});
            popup->_sceneChoices = scenes;
            popup->_cardChoices = cards;
            // 3 is the length of both choice tables and has to change with them. Each pass adds
            // one sprite and one button to each pair of lists, which keeps their indices matched.
            for (int i = 0; i < 3; ++i) {
                const float x = static_cast<float>(i - 1) * 220.0f;
                popup->_backgroundSprites.push_back(PlainChoice(BACKGROUNDS[i].name, BACKGROUNDS[i].color));
                Engine::Button* felt =
                    ChoiceButton(BACKGROUNDS[i], scenes->transform(), {190, 130}, x, popup->_backgroundSprites.back());
                popup->_backgroundButtons.push_back(felt);
                Engine::Ref<Engine::Button> feltRef = felt;
                felt->onClick.Add([ref, feltRef] {
                    if (CustomizePopup* p = ref.Get()) p->OnBackgroundButtonSelected(feltRef.Get());
                });
                popup->_cardSprites.push_back(PlainChoice(CARD_BACKS[i].name, CARD_BACKS[i].color));
                Engine::Button* back =
                    ChoiceButton(CARD_BACKS[i], cards->transform(), {120, 168}, x, popup->_cardSprites.back());
                popup->_cardButtons.push_back(back);
                Engine::Ref<Engine::Button> backRef = back;
                back->onClick.Add([ref, backRef] {
                    if (CustomizePopup* p = ref.Get()) p->OnCardButtonSelected(backRef.Get());
                });
            }
            Engine::Image* mark = Picture("SelectionMark", t, {150, 14});
            mark->SetColor(MARK);
            // The mark must not take taps, as it becomes part of whichever button is chosen.
            mark->SetRaycastTarget(false);
            popup->_selectedImage = mark;

            Engine::Text* cancelLabel = nullptr;
            Engine::Button* cancel =
                LabelledButton("Cancel", t, {400, 100}, {-250, -360}, BUTTON, "", 44, DARK_TEXT, &cancelLabel);
            popup->_cancelButtonText = cancelLabel;
            Engine::Text* saveLabel = nullptr;
            Engine::Button* save =
                LabelledButton("Save", t, {400, 100}, {250, -360}, TAB_ON, "", 44, DARK_TEXT, &saveLabel);
            popup->_saveButtonText = saveLabel;
            cancel->onClick.Add([ref] {
                if (CustomizePopup* p = ref.Get()) p->Cancel();
            });
            save->onClick.Add([ref] {
                if (CustomizePopup* p = ref.Get()) {
                    // Saving does not close the popup by itself, so the handler hides it
                    // afterwards; the stored values are not affected by that.
                    p->SaveAndUpdateGameplay();
                    p->Cancel();
                }
            });
        },
        true);
}

}  // namespace Sumtor

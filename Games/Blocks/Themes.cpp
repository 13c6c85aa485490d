/*
 * Keeps the current colour theme of the block puzzle, paints tagged objects with it and builds the
 * screen where the player picks another. The manager reads the themes from a settings asset,
 * restores the stored choice and announces it; a later choice is stored and announced the same
 * way. Tag components listen while enabled and, on either event, look their tag up in the
 * manager's current theme, so that theme has to be in place before an event goes out. The cards of
 * the selection screen hand a chosen theme to the manager and redraw themselves from the same
 * change event.
 */
#include "Games/Blocks/Themes.h"

#include <functional>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/Feedback.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/Screens/UIController.h"
#include "Games/Blocks/TweenManager.h"

namespace QNU {

using Engine::Preferences;
using namespace VEDErire::WidgetBuild;

namespace {

// Gives -1 for a character that is no hex digit, on which ParseColour rejects the whole text.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The first tag of that name wins when there are duplicates. The pointer leads into the caller's
// vector, so it is good only while that vector stays unchanged.
template <class Tag>
const Tag* FindTag(const std::vector<Tag>& tags, const std::string& name) {
    for (const Tag& tag : tags)
        if (tag.tagName == name) return &tag;
    return nullptr;
}

// True implies that a manager exists, which is why the setters below use Instance() after it
// without another null check.
bool ThemesOn() {
    const ThemeManager* themes = ThemeManager::Instance();
    return themes && themes->UIThemeEnabled;
}

}  // namespace

// Reads "#RRGGBB" or "#RRGGBBAA" in either letter case. "#FF8000" has 7 characters, so the loop
// runs three times and gives 1, 128 / 255 (about 0.5) and 0, while alpha keeps its preset 1; a
// fourth pair would replace that alpha.
std::optional<Engine::Color> ParseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = Hex(text[1 + i * 2]);
        const int lo = Hex(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// A missing or damaged asset is logged and yields default settings, so callers get an object in
// every case and need no error path of their own.
UIThemeSettings UIThemeSettings::Load() {
    std::optional<std::string> text = Engine::BuildSettings::Load(ASSET_NAME);
    if (!text) {
        Engine::Debug::LogError("Blocks: the settings asset \"UIThemeSettings\" is missing; no themes");
        return {};
    }
    std::string error;
    std::optional<UIThemeSettings> settings = Engine::Json::FromJson<UIThemeSettings>(*text, &error);
    if (!settings) {
        Engine::Debug::LogError("Blocks: the settings asset \"UIThemeSettings\" is damaged (" + error + "); no themes");
        return {};
    }
    return std::move(*settings);
}

void ThemeManager::Awake() {
    // A second manager removes its own object and leaves the registered one in place.
    if (_instance && _instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    if (!uiThemeSettings) uiThemeSettings = UIThemeSettings::Load();
    if (uiThemeSettings->useUIThemes) {
        // The flag goes up before Initialise, because the event sent there makes tags paint at
        // once and the setters do nothing while the flag is down.
        UIThemeEnabled = true;
        Initialise();
    }
}

void ThemeManager::OnDestroy() {
    // A duplicate destroyed in Awake also comes through here and must not clear the pointer to the
    // registered manager.
    if (_instance == this) _instance = nullptr;
}

// Runs its work once; later calls return at the guard. The steps are to find the theme's name,
// find its colours, set hasInitialised and then tell the listeners.
void ThemeManager::Initialise() {
    if (hasInitialised || !uiThemeSettings) return;
    currentThemeName = Preferences::GetString(CURRENT_THEME_KEY, "");
    if (currentThemeName.empty()) {
        int count = 0;
        for (const ThemeConfig& config : uiThemeSettings->allThemeConfigs) {
            if (!config.IsUsable() || config.defaultStatus != 1) continue;
            // defaultTheme counts only the usable themes with defaultStatus 1, not all the
            // entries. With usable themes of status 1, 0, 1 and defaultTheme 1, the first is
            // number 0, the second is skipped and the third is chosen. If the index is past the
            // last such theme, the name stays empty and nothing is stored.
            if (count++ == uiThemeSettings->defaultTheme) {
                currentThemeName = config.themeName;
                Preferences::SetString(CURRENT_THEME_KEY, currentThemeName);
                break;
            }
        }
    }
    // A stored name may match no theme in the asset. The name is then kept, currentUITheme is left
    // as it was, and initialising still completes and sends its event.
    bool found = false;
    for (const ThemeConfig& config : uiThemeSettings->allThemeConfigs)
        if (config.themeName == currentThemeName && config.HasTheme()) {
            currentUITheme = config.uiTheme;
            found = true;
            break;
        }
    if (!found) Engine::Debug::LogWarning("Blocks: no theme named \"" + currentThemeName + "\"; the board keeps its own colours");
    hasInitialised = true;
    OnThemeInitializedEvent.Invoke(currentThemeName);
}

// The colours and the name are replaced before the event, since listeners read them back from the
// manager while it runs. Whether the theme is unlocked is not checked here; ThemeButton does that
// before it calls.
void ThemeManager::SetTheme(const ThemeConfig& themeSetting) {
    currentUITheme = themeSetting.uiTheme;
    currentThemeName = themeSetting.themeName;
    Preferences::SetString(CURRENT_THEME_KEY, currentThemeName);
    OnThemeChangedEvent.Invoke(currentThemeName);
}

std::optional<Engine::Color> ThemeManager::GetBlockSpriteWithTag(const std::string& spriteTag) const {
    return GetThemeSpriteWithTag(spriteTag);
}

// The tag's sprite entry is read as colour text, not as the name of a picture. An unknown tag and
// unreadable text both give no value, and the setters then leave the object's colour alone.
std::optional<Engine::Color> ThemeManager::GetThemeSpriteWithTag(const std::string& spriteTag) const {
    const SpriteThemeTag* tag = FindTag(currentUITheme.spriteTags, spriteTag);
    return tag ? ParseColour(tag->tagSprite) : std::nullopt;
}

std::optional<Engine::Color> ThemeManager::GetThemeColorWithTag(const std::string& colorTag) const {
    const ColorThemeTag* tag = FindTag(currentUITheme.colorTags, colorTag);
    return tag ? ParseColour(tag->tagColor) : std::nullopt;
}

void ThemeManager::SetColorWithThemeId(Engine::Image* image, const std::string& tag) const {
    if (!UIThemeEnabled || !image) return;
    if (std::optional<Engine::Color> colour = GetThemeColorWithTag(tag)) image->SetColor(*colour);
}

// Works without a manager too and then gives no colour, so the caller needs a colour of its own to
// fall back on. UIThemeEnabled plays no part in this lookup.
std::optional<Engine::Color> ThemeManager::BlockColour(const std::string& spriteTag) {
    const ThemeManager* themes = Instance();
    return themes ? themes->GetBlockSpriteWithTag(spriteTag) : std::nullopt;
}

// The manager's own method tests UIThemeEnabled and the image, so this overload needs only the
// manager; the other overloads make those tests themselves.
void ThemeManagerExtentions::SetColorWithThemeId(Engine::Image* image, const std::string& colorTag) {
    if (ThemeManager* themes = ThemeManager::Instance()) themes->SetColorWithThemeId(image, colorTag);
}

void ThemeManagerExtentions::SetColorWithThemeId(Engine::SpriteRenderer* renderer, const std::string& colorTag) {
    if (!ThemesOn() || !renderer) return;
    if (auto colour = ThemeManager::Instance()->GetThemeColorWithTag(colorTag)) renderer->color = *colour;
}

void ThemeManagerExtentions::SetColorWithThemeId(Engine::Text* text, const std::string& colorTag) {
    if (!ThemesOn() || !text) return;
    if (auto colour = ThemeManager::Instance()->GetThemeColorWithTag(colorTag)) text->SetColor(*colour);
}

// Tints the image with the theme's colour and leaves its picture unchanged.
void ThemeManagerExtentions::SetSpriteWithThemeId(Engine::Image* image, const std::string& spriteTag) {
    if (!ThemesOn() || !image) return;
    if (auto colour = ThemeManager::Instance()->GetThemeSpriteWithTag(spriteTag)) image->SetColor(*colour);
}

void ThemeManagerExtentions::SetSpriteWithThemeId(Engine::SpriteRenderer* renderer, const std::string& spriteTag) {
    if (!ThemesOn() || !renderer) return;
    if (auto colour = ThemeManager::Instance()->GetThemeSpriteWithTag(spriteTag)) renderer->color = *colour;
}

// Serves a tag created after the manager has initialised, which has missed that event. An earlier
// tag skips this and is painted when the event arrives.
void ThemeTag::Awake() {
    const ThemeManager* themes = ThemeManager::Instance();
    if (themes && themes->hasInitialised) Apply();
}

void ThemeTag::OnEnable() {
    // A second subscription would overwrite the two ids, and the first pair of handlers could then
    // no longer be removed.
    if (_listening) return;
    _listening = true;
    _initialised = ThemeManager::OnThemeInitializedEvent.Add([this](const std::string&) { Apply(); });
    _changed = ThemeManager::OnThemeChangedEvent.Add([this](const std::string&) { Apply(); });
}

// The handlers hold a bare pointer to this tag, so they have to be gone before the tag is.
void ThemeTag::OnDisable() {
    if (!_listening) return;
    _listening = false;
    ThemeManager::OnThemeInitializedEvent.Remove(_initialised);
    ThemeManager::OnThemeChangedEvent.Remove(_changed);
}

// The component may be absent: the setter ignores a null image, and the same holds for the other
// Apply methods below.
void ImageColorTag::Apply() {
    ThemeManagerExtentions::SetColorWithThemeId(gameObject()->GetComponent<Engine::Image>(), tag);
}

void ImageSpriteTag::Apply() {
    ThemeManagerExtentions::SetSpriteWithThemeId(gameObject()->GetComponent<Engine::Image>(), tag);
}

void SpriteRendererColorTag::Apply() {
    ThemeManagerExtentions::SetColorWithThemeId(gameObject()->GetComponent<Engine::SpriteRenderer>(), tag);
}

void SpriteRendererSpriteTag::Apply() {
    ThemeManagerExtentions::SetSpriteWithThemeId(gameObject()->GetComponent<Engine::SpriteRenderer>(), tag);
}

void TextColorTag::Apply() {
    ThemeManagerExtentions::SetColorWithThemeId(gameObject()->GetComponent<Engine::Text>(), tag);
}

// Looks for the same Engine::Text component as TextColorTag.
void TextMeshColorTag::Apply() {
    ThemeManagerExtentions::SetColorWithThemeId(gameObject()->GetComponent<Engine::Text>(), tag);
}

// Builds one card in code, without a parent and without theme data; SetTheme fills it in. The
// border is 20 units larger than the background in both directions, which leaves a rim of 10 on
// each side.
Engine::GameObject* ThemeButton::PlaceholderTemplate() {
    Engine::GameObject* root = Element("ThemeCard", nullptr, {520, 300});
    auto* card = root->AddComponent<ThemeButton>();
    Engine::Transform* t = root->transform();
    card->imgBorder = Picture("Border", t, {520, 300});
    card->imgBorder->SetColor({1, 0.85f, 0.3f, 1});
    card->imgBg = Picture("Background", t, {500, 280});
    card->imgBg->SetColor({0.14f, 0.17f, 0.3f, 1});
    card->txtThemeName = Label("ThemeName", t, {460, 70}, {0, 95});
    card->txtThemeName->SetFontSize(40);
    card->txtThemeName->SetColor(Engine::Color::White());
    card->imgBlockSample = Picture("SampleBlock", t, {90, 90}, {0, 10});
    // All three buttons get the same size and place, so no more than one of them should be active
    // at a time.
    auto button = [t](const char* name, const char* word, Engine::Color colour) {
        return LabelledButton(name, t, {300, 70}, {0, -90}, colour, word, 34, Engine::Color{0.1f, 0.1f, 0.15f, 1});
    };
    card->btnSelect = button("SelectButton", "SELECT", {0.9f, 0.9f, 0.9f, 1});
    card->btnActive = button("ActiveButton", "IN USE", {0.35f, 0.8f, 0.4f, 1});
    card->btnUnlock = button("UnlockButton", "LOCKED", {0.6f, 0.6f, 0.65f, 1});
    // The icon and the price are children of the unlock button and so appear and vanish with it.
    card->gemsIcon = Picture("GemsIcon", card->btnUnlock->transform(), {30, 30}, {-120, 0});
    card->gemsIcon->SetColor({0.4f, 0.85f, 0.95f, 1});
    card->txtUnlockPrice = Label("Price", card->btnUnlock->transform(), {80, 50}, {115, 0});
    card->txtUnlockPrice->SetFontSize(28);
    card->txtUnlockPrice->SetColor({0.1f, 0.1f, 0.15f, 1});
    // The buttons and the border start hidden, because which of them belongs on the card is known
    // only once SetTheme runs.
    for (Engine::Button* b : {card->btnSelect.Get(), card->btnActive.Get(), card->btnUnlock.Get()})
        b->gameObject()->SetActive(false);
    card->imgBorder->gameObject()->SetActive(false);
    return root;
}

void ThemeButton::Start() {
    if (Engine::Button* select = btnSelect.Get())
        select->onClick.Add(std::function<void()>([this] { OnThemeButtonPressed(); }));
}

void ThemeButton::OnEnable() {
    if (_listening) return;
    _listening = true;
    _changed = ThemeManager::OnThemeChangedEvent.Add([this](const std::string& name) { OnThemeChanged(name); });
}

void ThemeButton::OnDisable() {
    if (!_listening) return;
    _listening = false;
    ThemeManager::OnThemeChangedEvent.Remove(_changed);
}

// Paints the card in the colours of the theme it offers, not of the theme in use, so the lookups
// go to settings and not to the manager. A colour that is missing or unreadable leaves the
// placeholder's colour in place.
void ThemeButton::SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive) {
    // The card keeps the theme for a later press, by which time the settings that
    // SelectTheme::Start loaded are gone.
    currentSelectedTheme = settings;
    isUnlockedTheme = unlockStatus;
    isActiveTheme = isActive;
    const UITheme& theme = settings.uiTheme;
    auto colour = [&theme](const char* name) -> std::optional<Engine::Color> {
        const ColorThemeTag* tag = FindTag(theme.colorTags, name);
        return tag ? ParseColour(tag->tagColor) : std::nullopt;
    };
    auto tint = [](Engine::Graphic* graphic, std::optional<Engine::Color> c) {
        if (graphic && c) graphic->SetColor(*c);
    };
    tint(imgBg.Get(), colour("GPBG"));
    tint(txtThemeName.Get(), colour("PopUpText"));
    auto buttonImage = [](const Engine::Ref<Engine::Button>& b) {
        return b ? b->GetComponent<Engine::Image>() : nullptr;
    };
    tint(buttonImage(btnSelect), colour("PopUpButton"));
    tint(buttonImage(btnUnlock), colour("UnlockThemeButton"));
    tint(buttonImage(btnActive), colour("PopUpTitle"));
    if (Engine::Text* name = txtThemeName.Get()) name->SetText(settings.themeName);
    if (Engine::Image* sample = imgBlockSample.Get())
        if (auto c = ParseColour(settings.demoSprite)) sample->SetColor(*c);
    if (Engine::Text* price = txtUnlockPrice.Get()) price->SetText(std::to_string(settings.unlockCost));
    if (Engine::Image* border = imgBorder.Get()) border->gameObject()->SetActive(isActive);
    auto show = [](const Engine::Ref<Engine::Button>& b, bool on) {
        if (b) b->gameObject()->SetActive(on);
    };
    // One button is shown for each state: unlocked and active gives btnActive, unlocked and not
    // active gives btnSelect, and locked gives btnUnlock whatever isActive says.
    show(btnActive, unlockStatus && isActive);
    show(btnSelect, unlockStatus && !isActive);
    show(btnUnlock, !unlockStatus);
    // Has to follow the sample's colouring above, which sets an alpha of its own; a locked theme's
    // sample is then faded to 0.1.
    if (!unlockStatus)
        if (Engine::Image* sample = imgBlockSample.Get()) sample->SetColor(ColorUtils::WithNewA(sample->color(), 0.1f));
}

// Without an InputManager the press goes through ungated. The press effect comes before the unlock
// test, so a theme with no stored unlock key still gives feedback but changes nothing.
void ThemeButton::OnThemeButtonPressed() {
    InputManager* gate = InputManager::Instance();
    if (gate && !gate->canInput(0.25f, true)) return;
    UIFeedback::PlayButtonPressEffect();
    if (!Preferences::HasKey(ThemeManager::UNLOCK_STATUS_KEY + currentSelectedTheme.themeName)) return;
    // The card's look is not touched here: SetTheme sends the change event, and OnThemeChanged
    // updates this card and the one that was active.
    if (ThemeManager* themes = ThemeManager::Instance()) themes->SetTheme(currentSelectedTheme);
}

// Shows the select button in place of the unlock button and brings the sample back from the faded
// alpha that SetTheme gave it.
void ThemeButton::UpdateUIAfterUnlock() {
    if (btnUnlock) btnUnlock->gameObject()->SetActive(false);
    if (btnSelect) btnSelect->gameObject()->SetActive(true);
    if (Engine::Image* sample = imgBlockSample.Get()) sample->SetColor(ColorUtils::WithNewA(sample->color(), 1));
}

// Each listening card gets every change and works out its own part. When the choice moves from A
// to B, card B takes the first branch and gains the border, card A takes the second and offers
// selection again, and a third unlocked card matches neither. Locked cards keep their unlock
// button.
void ThemeButton::OnThemeChanged(const std::string& themeName) {
    if (!isUnlockedTheme) return;
    auto show = [](auto& ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    if (themeName == currentSelectedTheme.themeName) {
        isActiveTheme = true;
        show(imgBorder, true);
        show(btnActive, true);
        show(btnSelect, false);
    } else if (isActiveTheme) {
        isActiveTheme = false;
        show(imgBorder, false);
        show(btnActive, false);
        show(btnSelect, true);
    }
}

Engine::GameObject* SelectTheme::PlaceholderTemplate() {
    Engine::GameObject* root = Element(SCREEN_NAME, nullptr, {1920, 1080});
    Stretch(root);
    root->AddComponent<Engine::Image>()->SetColor({0.05f, 0.06f, 0.12f, 0.95f});
    Engine::Text* title = Label("Title", root->transform(), {900, 90}, {0, 430});
    title->SetText("THEMES");
    title->SetFontSize(56);
    title->SetColor(Engine::Color::White());
    Engine::GameObject* list = Element("ThemeList", root->transform(), {1700, 320}, {0, 0});
    auto* screen = root->AddComponent<SelectTheme>();
    screen->themeListContent = list->transform();
    // The component only stores the button here; its click handler is added in Start.
    screen->btnClose = LabelledButton("CloseButton", root->transform(), {100, 100}, {860, 440},
                                      {0.85f, 0.3f, 0.25f, 1}, "X", 48, Engine::Color::White());
    return root;
}

// Stretch is called again after parenting, since the call inside PlaceholderTemplate ran while the
// screen had no parent to fill.
SelectTheme* SelectTheme::Open(Engine::Transform* parent) {
    Engine::GameObject* screen = PlaceholderTemplate();
    if (parent) {
        screen->transform()->SetParent(parent, false);
        Stretch(screen);
    }
    return screen->GetComponent<SelectTheme>();
}

void SelectTheme::OnEnable() {
    if (UIController* stack = UIController::Existing()) stack->EnableCurrencyBalanceButton();
}

// The balance button is hidden after a delay, when this screen may no longer exist, so the
// callback captures the controller's Ref and not the screen. The Ref is asked again when the call
// fires, as the controller may have gone by then.
void SelectTheme::OnDisable() {
    UIController* stack = UIController::Existing();
    if (!stack) return;
    Engine::Ref<UIController> kept = stack;
    Engine::Tween::DelayedCall(BALANCE_HIDE_DELAY, [kept] {
        if (UIController* live = kept.Get()) live->DisableCurrencyBalanceButton();
    }, false);
}

// With a controller the screen closes through the window stack, so that its name leaves the stack
// too; without one it is simply hidden.
void SelectTheme::Close() {
    UIFeedback::PlayButtonPressEffect();
    if (UIController::Existing())
        UIExtentions::Deactivate(gameObject());
    else
        gameObject()->SetActive(false);
}

void SelectTheme::Start() {
    // Hooked up before the early return below, so the screen can be closed even when no cards are
    // built.
    if (Engine::Button* close = btnClose.Get()) close->onClick.Add(std::function<void()>([this] { Close(); }));
    const ThemeManager* themes = ThemeManager::Instance();
    Engine::Transform* content = themeListContent.Get();
    if (!themes || themes->currentThemeName.empty() || !content) return;
    const UIThemeSettings settings = UIThemeSettings::Load();
    // These pointers lead into the local settings, which must therefore stay alive and unchanged
    // until the loop over the cards is done.
    std::vector<const ThemeConfig*> offered;
    for (const ThemeConfig& config : settings.allThemeConfigs)
        if (config.IsUsable()) offered.push_back(&config);
    const float step = 560;
    // Centres the row on the list's middle: three themes start at -560 and continue at 0 and 560,
    // and a single one sits at 0. Cards are 520 wide, so a step of 560 leaves gaps of 40. With no
    // themes the loop does not run and x goes unused.
    float x = -step * static_cast<float>(offered.size() - 1) / 2;
    for (const ThemeConfig* config : offered) {
        Engine::GameObject* card = ThemeButton::PlaceholderTemplate();
        // The card's object keeps a name of its own, apart from the theme's name it shows.
        card->SetName("ThemeCard-" + config->themeName);
        card->transform()->SetParent(content, false);
        if (Engine::RectTransform* rect = RectOf(card)) rect->SetAnchoredPosition({x, 0});
        x += step;
        const std::string key = ThemeManager::UNLOCK_STATUS_KEY + config->themeName;
        // Themes that are open from the start get their unlock key here, before the next lines
        // read it and before a press on the card looks for it.
        if (config->defaultStatus == 1) Preferences::SetInt(key, 1);
        auto* button = card->GetComponent<ThemeButton>();
        button->SetTheme(*config, Preferences::GetInt(key, 0) == 1, config->themeName == themes->currentThemeName);
        cards.emplace_back(button);
    }
}

}  // namespace QNU

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace QNU {

// Colours travel as a hash and six or eight hex digits (red, green, blue, alpha); anything else reads as none.
std::optional<Engine::Color> ParseColour(const std::string& text);

struct ColorThemeTag {
    std::string tagName;
    std::string tagColor;
    ZUV_RECORD(ColorThemeTag, tagName, tagColor)
};

// A block picture drawn as a plain shape: the colour it is filled with.
struct SpriteThemeTag {
    std::string tagName;
    std::string tagSprite;
    ZUV_RECORD(SpriteThemeTag, tagName, tagSprite)
};

struct UITheme {
    std::vector<ColorThemeTag> colorTags;
    std::vector<SpriteThemeTag> spriteTags;
    ZUV_RECORD(UITheme, colorTags, spriteTags)
};

struct ThemeConfig {
    bool isEnabled = true;
    std::string themeName;
    // The sample block on the theme's card, as a colour.
    std::string demoSprite;
    // A theme without any tag stands for a config that has no theme asset.
    UITheme uiTheme;
    // 1: available from the start.
    int defaultStatus = 0;
    int unlockCost = 0;
    ZUV_RECORD(ThemeConfig, isEnabled, themeName, demoSprite, uiTheme, defaultStatus, unlockCost)

    // Enabled, named and with a theme: only such configs are offered.
    bool HasTheme() const { return !uiTheme.colorTags.empty() || !uiTheme.spriteTags.empty(); }
    bool IsUsable() const { return isEnabled && !themeName.empty() && HasTheme(); }
};

// The settings asset "UIThemeSettings".
struct UIThemeSettings {
    static constexpr const char* ASSET_NAME = "UIThemeSettings";

    bool useUIThemes = true;
    int defaultTheme = 0;
    std::vector<ThemeConfig> allThemeConfigs;
    ZUV_RECORD(UIThemeSettings, useUIThemes, defaultTheme, allThemeConfigs)

    // Missing or damaged: a log line and no themes.
    static UIThemeSettings Load();
};

// The current theme: its name, its colour and block tags, and the change events.
class ThemeManager final : public Engine::Behaviour {
public:
    static constexpr const char* CURRENT_THEME_KEY = "currentThemeName";
    static constexpr const char* UNLOCK_STATUS_KEY = "ThemeUnlockStatus_";

    static inline Engine::Event<const std::string&> OnThemeInitializedEvent;
    static inline Engine::Event<const std::string&> OnThemeChangedEvent;

    std::string currentThemeName;
    std::optional<UIThemeSettings> uiThemeSettings;
    UITheme currentUITheme;
    bool hasInitialised = false;
    bool UIThemeEnabled = false;

    static ThemeManager* Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;

    void Initialise();
    void SetTheme(const ThemeConfig& themeSetting);
    std::optional<Engine::Color> GetBlockSpriteWithTag(const std::string& spriteTag) const;
    std::optional<Engine::Color> GetThemeSpriteWithTag(const std::string& spriteTag) const;
    std::optional<Engine::Color> GetThemeColorWithTag(const std::string& colorTag) const;
    const UITheme& GetCurrentTheme() const { return currentUITheme; }
    const std::string& GetCurrentThemeName() const { return currentThemeName; }
    void SetColorWithThemeId(Engine::Image* image, const std::string& tag) const;

    // The current theme's fill of a block tag, when a theme manager lives and has it.
    static std::optional<Engine::Color> BlockColour(const std::string& spriteTag);

private:
    static inline ThemeManager* _instance = nullptr;
};

// One theme colour or sprite per kind of target, only while themes are on.
struct ThemeManagerExtentions {
    static void SetColorWithThemeId(Engine::Image* image, const std::string& colorTag);
    static void SetColorWithThemeId(Engine::SpriteRenderer* renderer, const std::string& colorTag);
    static void SetColorWithThemeId(Engine::Text* text, const std::string& colorTag);
    static void SetSpriteWithThemeId(Engine::Image* image, const std::string& spriteTag);
    static void SetSpriteWithThemeId(Engine::SpriteRenderer* renderer, const std::string& spriteTag);
};

// Keeps one element of its own object in the theme: applied at once and again at every change.
class ThemeTag : public Engine::Behaviour {
public:
    std::string tag;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Apply() = 0;

private:
    Engine::Event<const std::string&>::Id _initialised = 0;
    Engine::Event<const std::string&>::Id _changed = 0;
    bool _listening = false;
};

class ImageColorTag final : public ThemeTag {
public:
    void Apply() override;
};
class ImageSpriteTag final : public ThemeTag {
public:
    void Apply() override;
};
class SpriteRendererColorTag final : public ThemeTag {
public:
    void Apply() override;
};
class SpriteRendererSpriteTag final : public ThemeTag {
public:
    void Apply() override;
};
class TextColorTag final : public ThemeTag {
public:
    void Apply() override;
};
// The engine draws its world texts as texts.
class TextMeshColorTag final : public ThemeTag {
public:
    void Apply() override;
};

// One theme's card on the selection screen.
class ThemeButton final : public Engine::Behaviour {
public:
    ThemeConfig currentSelectedTheme;
    Engine::Ref<Engine::Text> txtThemeName;
    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::Image> imgBlockSample;
    Engine::Ref<Engine::Button> btnSelect;
    Engine::Ref<Engine::Button> btnUnlock;
    Engine::Ref<Engine::Button> btnActive;
    Engine::Ref<Engine::Image> imgBorder;
    Engine::Ref<Engine::Image> gemsIcon;
    Engine::Ref<Engine::Text> txtUnlockPrice;
    bool isActiveTheme = false;
    bool isUnlockedTheme = false;

    static Engine::GameObject* PlaceholderTemplate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive);
    void OnThemeButtonPressed();
    void UnlockTheme() {}
    void UpdateUIAfterUnlock();
    void OnThemeChanged(const std::string& themeName);

private:
    Engine::Event<const std::string&>::Id _changed = 0;
    bool _listening = false;
};

// The theme selection screen's content: one card per offered theme. The window stack opens it.
class SelectTheme final : public Engine::Behaviour {
public:
    static constexpr const char* SCREEN_NAME = "SelectTheme";
    static constexpr float BALANCE_HIDE_DELAY = 0.1f;

    Engine::Ref<Engine::Transform> themeListContent;
    Engine::Ref<Engine::Button> btnClose;
    std::vector<Engine::Ref<ThemeButton>> cards;

    static Engine::GameObject* PlaceholderTemplate();
    // Opens the selection over a parent (the screen's place in the window stack).
    static SelectTheme* Open(Engine::Transform* parent);

    // The cards, once the content's place is set.
    void Start() override;
    // Shown, the gems balance fades in; hidden, it goes a moment later.
    void OnEnable() override;
    void OnDisable() override;
    void Close();
};

}  // namespace QNU

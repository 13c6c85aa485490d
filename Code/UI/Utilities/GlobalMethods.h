#pragma once

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

struct ImgUrl;

// Layout rectangles made and copied by the screens' deployment.
class UIUtilities {
public:
    UIUtilities() = delete;

    // A new object whose rectangle exactly fills the parent's.
    static Engine::GameObject* GetEmptySceneObject(Engine::RectTransform* parent);
    // The target takes the source's anchors, anchored position, size change, pivot, scale and rotation.
    static void CopyRectTransformProperties(const Engine::RectTransform* source,
                                            Engine::RectTransform* target);
};

class GeneralUtilities {
public:
    GeneralUtilities() = delete;

    // Every active image in the object and its active children takes the material.
    static void AssignMaterialToSprites(Engine::GameObject* parentObject, const std::string& material);
    // The address of the first picture of that status; the empty text when none has it, which the
    // picture loaders take as no picture.
    static std::string GetUrlByStatus(const std::string& status, const std::vector<ImgUrl>& imgUrls);
};

class GlobalMethods {
public:
    GlobalMethods() = delete;

    // The device back key on the lobby: Android sends the app to the background, the iPhone and
    // desktop players quit. It never steps back through screens; their own back buttons do.
    static void BackButtonAction();
};

// The names the text-style set is looked up by.
struct StyleTypes {
    static constexpr const char* BLACK_GREY_OUTLINE = "Black Grey Outline";
    static constexpr const char* BLACK_ORANGE_OUTLINE = "Black Orange Outline";
    static constexpr const char* BLACK_GREEN_OUTLINE = "Black Green Outline";
    static constexpr const char* BRONZE_LEVEL = "Bronze Level";
    static constexpr const char* SILVER_LEVEL = "Silver Level";
    static constexpr const char* GOLD_LEVEL = "Gold Level";
    static constexpr const char* ZUVGAMER_LEVEL = "zUvGamer Level";
    static constexpr const char* UNCHECKED_LEVEL = "Unchecked Level";
    static constexpr const char* UNCHECKED_MULTIPLIER = "Unchecked Multiplier";
    static constexpr const char* UNCHECKED_SCORE = "Unchecked Score";
    static constexpr const char* BLOCKED_PRIZE = "Blocked Prize";
    static constexpr const char* MONEY_PRIZE = "Money Prize";
    static constexpr const char* GG_PRIZE = "GG Prize";
    static constexpr const char* START_PRIZE = "Star Prize";
    static constexpr const char* MONEY_ENTRY = "Money Entry Fee";
    static constexpr const char* GG_ENTRY = "GG Entry Fee";
    static constexpr const char* START_ENTRY = "Star Entry Fee";
    static constexpr const char* VIDEO_ENTRY = "Video Entry Fee";
    static constexpr const char* BLOCKED_VIDEO_ENTRY = "Blocked Video Entry Fee";
    static constexpr const char* MATCH_TITLE = "Match Title";
    static constexpr const char* BLOCKED_MATCH_TITLE = "Blocked Match Title";
    static inline const std::string VIDEO_TIMER = "Video Timer";
    static inline const std::string MONEY_TIMER = "Money Timer";
    static inline const std::string GG_TIMER = "GG Timer";
    static inline const std::string START_TIMER = "Star Timer";
    static inline const std::string BLUE_BUTTON = "Blue Button";
    static inline const std::string BLOCKED_BUTTON = "Blocked Button";
    static inline const std::string PROFILE_NORMAL = "Normal Profile Info";
    static inline const std::string PROFILE_GOLD = "Gold Profile Info";
    static inline const std::string BLOCKED_EVENT = "Blocked Event Title";
    static inline const std::string GREEN_LEAGUE_BUTTON = "Green League Button";
    static inline const std::string BLUE_LEAGUE_BUTTON = "Blue League Button";
};

// Notes for the editing tools on a field; they change nothing at run time.
struct EnumFlagAttribute {
    std::string enumName;
};

struct HidePropertiesInInspectorAttribute {
    std::vector<std::string> _props;
    const std::vector<std::string>& HiddenProperties() const { return _props; }
};

struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

}  // namespace VEDErire

#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
class GameObject;
}

namespace Tests {

// A fault a person would see on a screen as drawn: texts piled on each other, texts out of their
// box or the screen, internal names drawn as text, buttons with nothing on them, lost glyphs.
struct ScreenFinding {
    std::string kind;  // "overlap", "spill", "cut", "off screen", "internal name", "no caption", "lost glyph"
    std::string path;  // the object's path from its root
    std::string text;  // the text as shown (tags stripped), or empty for a button
    std::string detail;  // what is wrong, with the other object where there is one

    std::string Describe() const;
};

// What the checks compare texts against. Names are kept in lower case.
struct ScreenCheckNames {
    std::set<std::string> sprites;
    std::set<std::string> objects;
    std::set<std::string> screens;  // views, popups, side menus
    // The texts the text tables give a player, in any language: a word there is a caption even
    // when an object happens to carry the same name ("Play", "Wallet").
    std::set<std::string> playerWords;

    void AddScreen(const std::string& name);
    void AddPlayerWord(const std::string& word);
    // The names of every object and every image's sprite in the loaded scenes, hidden ones too.
    void AddSceneNames();
    // Every text of a text table among the assets (a header line, then a key and a text a
    // language on each line) as a player word; false where there is no such table.
    bool AddTableWords(const std::string& table);
};

struct ScreenCheckOptions {
    Engine::Vector2 screenSize;
    // Screen pixels a glyph may stand past its box or the screen edge.
    float tolerance = 2;
};

// Every finding over the draw list of one frame, in draw order.
std::vector<ScreenFinding> CheckScreen(const std::vector<Engine::UIDrawItem>& items,
                                       const ScreenCheckNames& names, const ScreenCheckOptions& options);

// "Root/Child/Grandchild".
std::string ObjectPath(const Engine::GameObject* object);
// Lower case (ASCII), without rich-text tags, inline sprites and surrounding white space.
std::string NormalizedText(const std::string& text);
// A text-table key drawn as it stands: "#PLAY_NOW", or such a key cut with "…".
bool LooksLikeTextKey(const std::string& shown);

}  // namespace Tests

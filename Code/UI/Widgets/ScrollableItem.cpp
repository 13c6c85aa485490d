/*
 * Orders list rows by the integer their object names spell, so "10" comes after "9", where a plain
 * text comparison would put it before.
 */
#include "Code/UI/Widgets/ScrollableItem.h"

#include <charconv>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

int ScrollableItem::NameIndex(const Engine::Object* object) {
    if (!object) return 0;
    const std::string& name = object->name();
    int value = 0;
    // Both results are checked: from_chars stops at the first character that is not a digit
    // without an error, so "12a" would read as 12 if the end were not compared.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return value;
}

int ScrollableItem::CompareIndex(int a, int b) {
    if (a > b) return 1;
    if (a < b) return -1;
    return 0;
}

int ScrollableItem::CompareScrollIndex(const ScrollableItem* a, const ScrollableItem* b) {
    return CompareIndex(NameIndex(a ? a->gameObject() : nullptr), NameIndex(b ? b->gameObject() : nullptr));
}

int ScrollableItem::CompareScrollIndex(const Engine::RectTransform* a, const Engine::RectTransform* b) {
    return CompareIndex(NameIndex(a ? a->gameObject() : nullptr), NameIndex(b ? b->gameObject() : nullptr));
}

}  // namespace VEDErire

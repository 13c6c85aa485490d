#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kits {

// A screen canvas laid out for a 1080 x 1920 phone, whole on any screen: matched on its width on a
// screen narrower than 9:16, on its height on a wider one; it takes pointer hits.
Engine::GameObject* PortraitScreenCanvas(const char* name, int sortingOrder);
// The same made of an existing interface object (a template's root, say), wherever it sits.
void MakePortraitScreenCanvas(Engine::GameObject& object, int sortingOrder);

}  // namespace Kits

/*
 * Adds up frame time since the last enable and hides the object once Delay is reached.
 */
#include "Games/Bubble/Effects/MyAutoKillPooled.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Bubble {

void MyAutoKillPooled::Update() {
    _accTime += Engine::Time::deltaTime();
    if (_accTime >= Delay) gameObject()->SetActive(false);
}

}  // namespace Bubble

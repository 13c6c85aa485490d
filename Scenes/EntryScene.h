#pragma once

namespace Scenes {

inline constexpr const char* ENTRY_SCENE = "Entry";

// Registers every scene builder of the app with the engine.
void RegisterAll();

}  // namespace Scenes

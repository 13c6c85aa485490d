#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace Kits {

using ToneClipMap = std::map<std::string, std::shared_ptr<Engine::AudioClip>>;

// A game's placeholder sounds: a file of named tones (notes one after the other, each a fading
// sine), made into clips by name. A missing or damaged file gives none, logged with the game's
// name, and the game plays silent; a damaged entry is left out.
ToneClipMap ParseToneClips(const std::string& text, const std::string& source, const std::string& game);
// The same from a game asset; a file already made into clips whole gives the same clips again.
ToneClipMap LoadToneClips(const std::string& assetPath, const std::string& game);

// Plays a clip on one of a game's sources, after a delay when one is given; a source that is
// gone plays nothing.
void PlayOn(const Engine::Ref<Engine::AudioSource>& source, const std::shared_ptr<Engine::AudioClip>& clip,
            float delay = 0);

}  // namespace Kits

#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {
struct AudioClip;
}

namespace Kits {

using ToneClipMap = std::map<std::string, std::shared_ptr<Engine::AudioClip>>;

// A game's placeholder sounds: a file of named tones (notes one after the other, each a fading
// sine), made into clips by name. A missing or damaged file gives none, logged with the game's
// name, and the game plays silent; a damaged entry is left out.
ToneClipMap ParseToneClips(const std::string& text, const std::string& source, const std::string& game);
ToneClipMap LoadToneClips(const std::string& assetPath, const std::string& game);

}  // namespace Kits

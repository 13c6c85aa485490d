#pragma once

namespace Engine {

struct AudioClip;

// The speaker. Closed unless the app opens it, so tests and headless runs touch no device; open,
// it plays the clips that carry samples and nothing for the rest (clips are mostly names here).
class AudioOutput {
public:
    // Opens the default device; false with a log line when there is none.
    static bool Open();
    static void Close();
    static bool isOpen();
    // Queues a clip's samples at a gain; does nothing when closed or the clip has no samples.
    static void Submit(const AudioClip& clip, float gain);
};

}  // namespace Engine

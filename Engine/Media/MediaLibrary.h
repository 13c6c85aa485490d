#pragma once

#include <string>

namespace Engine::Media {

// FFmpeg speaks on its own console; once quietened, its last complaint on this thread is kept to
// say why something failed, and nothing is printed. Call before each use of the library.
void QuietLibrary();
// An FFmpeg error code in words, with the library's last complaint when it says more.
std::string DescribeError(int code);

}  // namespace Engine::Media

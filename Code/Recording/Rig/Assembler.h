#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace VEDErire::RecordScreen {

class Movie;

// Turns a recording's frame files into its "video.mp4" with the video encoder, on a background
// job, and tells the queue how it went.
class Assembler : public Engine::Behaviour {
public:
    // The background job: copies of its inputs only, UTF-8 paths.
    struct AssemblyVideoJob {
        std::vector<int> info_data;  // width, height, frame rate
        std::string paths_data;      // the frame paths joined by ";"
        std::string videoPath_data;
        std::string dirPath_data;
        // Frames committed; set by Execute.
        int committed = 0;
        void Execute();
    };

    void Assemby(Movie* movie, std::function<void(Movie*)> onFinish, std::function<void()> onFail);
    void SuccessAssembly(Movie* movie);
    void FailAssembly(const std::string& error, const std::string& stackTrace, Movie* movie);

private:
    Engine::Routine AssemblyVideo(Engine::Ref<Movie> movie);

    std::function<void(Movie*)> onFinished;
    std::function<void()> onFail;
};

// Writes the frame files (width x height RGBA each, missing ones skipped) as an MP4 at the frame
// rate into a file of the encoder's own; its path, or "" when no frame was committed or the
// encoder wrote nothing. `committed` gets the number of frames written.
std::string EncodeFrameFiles(const std::vector<std::string>& paths, int width, int height, int frameRate,
                             int& committed);

}  // namespace VEDErire::RecordScreen

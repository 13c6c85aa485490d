/*
 * Encodes a movie's frame files into a video on a background job and reports the outcome through
 * callbacks. Assemby stores the callbacks and starts the routine, which copies what the job needs
 * out of the movie, waits, and then asks the movie whether it finished. A failed movie is handed
 * back through onFinished for another try until its tries run out.
 */
#include "Code/Recording/Rig/Assembler.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "Code/Recording/Rig/Constants.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Recording/Rig/RigFiles.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Engine/Core/BackgroundJob.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire::RecordScreen {

using namespace Constants;
namespace fs = std::filesystem;

void Assembler::Assemby(Movie* movie, std::function<void(Movie*)> onFinish, std::function<void()> fail) {
    if (!movie) return;
    ++movie->GetInfo()->assemblyTries;
    movie->transform()->SetParent(transform(), false);
    // There is one pair of callbacks per assembler, so a call made before the last movie is done
    // replaces that movie's callbacks.
    onFinished = std::move(onFinish);
    onFail = std::move(fail);
    StartRoutine(AssemblyVideo(Engine::Ref<Movie>(movie)));
}

Engine::Routine Assembler::AssemblyVideo(Engine::Ref<Movie> ref) {
    Movie* movie = ref.Get();
    if (!movie) co_return;
    AssemblyVideoJob job;
    // The job gets plain copies, so it never touches the movie from its thread. The paths are
    // joined by ';', so no path may contain one.
    for (const std::string& frame : movie->GetFrames()) {
        if (!job.paths_data.empty()) job.paths_data += ';';
        job.paths_data += frame;
    }
    const auto* info = movie->GetInfo();
    job.info_data = {info->width, info->height, static_cast<int>(std::nearbyint(info->framesPerSecond))};
    job.videoPath_data = movie->GetDesiredVideoPath();
    job.dirPath_data = movie->GetDirPath();
    const Engine::JobHandleOf<AssemblyVideoJob> handle = Engine::BackgroundJobs::Schedule(std::move(job));
    Engine::WaitForJob done(handle);
    co_await done;
    // The movie may have been destroyed during the wait, so the earlier pointer must not be used
    // again.
    movie = ref.Get();
    if (!movie || movie->IsDestroyed()) co_return;
    if (movie->Finish())
        SuccessAssembly(movie);
    else
        FailAssembly("Fail assembly", handle.error(), movie);
}

void Assembler::SuccessAssembly(Movie* movie) {
    if (onFinished) onFinished(movie);
    // The frames go only after a success; a failed try needs them again.
    movie->DestroyPathOfFrames();
}

void Assembler::FailAssembly(const std::string& error, const std::string& stackTrace, Movie* movie) {
    // Tries 1 to 10 fall through to a retry; the eleventh failure destroys the movie and calls
    // onFail instead of onFinished.
    if (movie->GetInfo()->assemblyTries > 10) {
        movie->AddLog(ErrorCodes::FERS002,
                      StringUtilities::FormatPlaceholders("{0} - {1}", {ErrorMessages::FERS002, error}),
                      stackTrace);
        movie->Destroy();
        if (onFail) onFail();
        return;
    }
    movie->AddLog(ErrorCodes::ERS002,
                  StringUtilities::FormatPlaceholders("{0} - {1}", {ErrorMessages::ERS002, error}),
                  stackTrace);
    movie->SetHighPriority();
    movie->SetWaitStep(10);
    if (onFinished) onFinished(movie);
}

void Assembler::AssemblyVideoJob::Execute() {
    std::vector<std::string> paths;
    // Empty text gives no paths at all, not one empty path.
    for (std::size_t start = 0; !paths_data.empty();) {
        const std::size_t end = paths_data.find(';', start);
        paths.push_back(paths_data.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (info_data.size() < 3) return;
    const std::string written = EncodeFrameFiles(paths, info_data[0], info_data[1], info_data[2], committed);
    if (written.empty()) return;
    std::error_code error;
    // With no frame written, or the movie's folder gone meanwhile, the encoded file is of no use
    // and is removed.
    if (committed == 0 || !RigFiles::IsFolder(dirPath_data)) {
        fs::remove(RigFiles::Utf8Path(written), error);
        return;
    }
    if (!RigFiles::Exists(written)) return;
    // By default copy_file fails if the target exists, so an earlier video is removed first.
    // Errors go into the error code and do not throw.
    fs::remove(RigFiles::Utf8Path(videoPath_data), error);
    fs::copy_file(RigFiles::Utf8Path(written), RigFiles::Utf8Path(videoPath_data), error);
    fs::remove(RigFiles::Utf8Path(written), error);
}

}  // namespace VEDErire::RecordScreen

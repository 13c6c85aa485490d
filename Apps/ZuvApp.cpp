/*
 * Starts the app from the command line, runs its frame loop and shuts it down. The options are
 * read first, so a bad one ends the run before a log, window or scene exists. Then come logging,
 * the Application object, the trusted authorities, the scenes and, if one can be opened, a window.
 * The loop steps one frame at a time until a signal, a quit request or the frame limit ends it; a
 * screenshot is saved before the window closes.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Browser.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Window/Window.h"
#include "Scenes/EntryScene.h"

namespace {

// The signal handler does nothing but set this flag, since little else is allowed inside one; the
// loop reads it before each frame, so an interrupt lets the current frame finish.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

// Extra certificate authorities the app trusts besides the system store (a local back end's own
// authority, named in the settings override). Verification itself is never turned off.
struct TlsAuthorities {
    std::vector<std::string> files;
    ZUV_RECORD(TlsAuthorities, files)
};

void TrustConfiguredAuthorities() {
    std::optional<std::string> text = Engine::BuildSettings::Load("TlsAuthorities");
    TlsAuthorities authorities;
    // Having no such setting is an ordinary case and not an error, so nothing is logged.
    if (!text) return;
    if (!Engine::Json::FromJsonOverwrite(*text, authorities)) {
        Engine::Debug::LogError("zuv: the setting TlsAuthorities could not be read");
        return;
    }
    for (const std::string& file : authorities.files) {
        if (file.empty()) continue;
        std::error_code ec;
        // The error_code overload reports a bad path as false instead of throwing, so one unusable
        // entry does not keep the rest from being added.
        if (!std::filesystem::is_regular_file(file, ec)) {
            // A missing file must not read as trusted: the connections it was meant for fail visibly.
            Engine::Debug::LogError("zuv: the certificate authority file " + file +
                                    " (setting TlsAuthorities) does not exist; it is not trusted");
            continue;
        }
        Engine::TlsSettings::AddTrustedAuthorityFile(file);
        Engine::Debug::Notice("zuv: trusting the certificate authority in " + file);
    }
}

void Usage(FILE* out = stderr) {
    std::fprintf(
        out,
        "usage: ZuvApp [--frames N] [--headless] [--screenshot FILE] [--scene NAME] [--verbose] [--help]\n"
        "  --frames N   stop after N frames (default: run until interrupted or the window closes)\n"
        "  --headless   do not open a window even when a display is present\n"
        "  --screenshot FILE  on the way out, write the last frame (drawn off screen) as a PNG\n"
        "  --scene NAME  start in that scene instead of the platform (SolitaireScene, Bubble, SumtorScene, BlocksScene,\n"
        "               BingoSceneSelector, Logic, PoolScene, BowlingScene, BowlingTutorial, BrickBreaker,\n"
        "               CannonBlast, Cooking, VokatScene, ZuvFake: a game by itself)\n"
        "  --verbose    every log line on the console too; by default it shows warnings, errors and\n"
        "               the start-up lines, and every line goes to zuv.log in the data folder\n");
}

}  // namespace

int main(int argc, char** argv) {
    long maxFrames = -1;
    bool headless = false;
    bool verbose = false;
    std::string screenshot;
    std::string scene = Scenes::ENTRY_SCENE;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value matches only when another argument follows; a trailing
        // --frames falls through to the last branch, which prints the usage and returns 2.
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            maxFrames = std::strtol(argv[++i], &end, 10);
            // The number must take up the whole argument: 12x leaves end at the x and is refused.
            // Negative values are refused too, as -1 stands for no limit; 0 is valid and runs no
            // frame.
            if (!end || *end || maxFrames < 0) {
                Usage();
                return 2;
            }
        } else if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            verbose = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
            scene = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Usage(stdout);
            return 0;
        } else {
            Usage();
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine::Debug::SetConsoleVerbose(verbose);
    if (Engine::Debug::OpenLogFile()) {
        Engine::Debug::Notice("zuv: every log line goes to " + Engine::Debug::LogFilePath() +
                              (verbose ? "" : "; --verbose shows them all here as well"));
    }
    Engine::Application app;
    Engine::Browser::SetLaunchesSystemBrowser(true);
    TrustConfiguredAuthorities();
    Scenes::RegisterAll();
    Engine::SceneManager::LoadScene(scene);
    if (Engine::Window::Get().Open({.title = "Zuv", .headless = headless})) {
        // Only a run someone watches takes the speaker.
        Engine::AudioOutput::Open();
        Engine::Debug::Notice("zuv: window open; close it or press Ctrl+C to quit");
    } else {
        Engine::Debug::Notice("zuv: running headless; press Ctrl+C to quit");
    }

    using Clock = std::chrono::steady_clock;
    for (long frame = 0; !g_stop && !app.isQuitRequested() && (maxFrames < 0 || frame < maxFrames); ++frame) {
        auto begin = Clock::now();
        app.Step();
        // At 60 frames a second the budget is 1000000 / 60 = 16666 microseconds, counted from the
        // start of the step, so the time the step took comes off the wait. The max keeps a rate of
        // 0 from dividing by zero; it then gives one frame a second.
        auto budget = std::chrono::microseconds(1000000 / std::max(1, app.targetFrameRate));
        // Transfers move on while the loop waits; their handlers run in the next frame.
        app.WaitForNextFrame(begin + budget);
    }
    // A failed shot does not cut the shutdown short; it only turns the exit code into 1.
    bool shotFailed = !screenshot.empty() && !Engine::Window::Get().SaveScreenshot(screenshot);
    if (!screenshot.empty() && !shotFailed) Engine::Debug::Notice("zuv: the last frame is in " + screenshot);
    Engine::Window::Get().Close();
    Engine::AudioOutput::Close();
    app.Quit();
    Engine::Debug::Notice("zuv: stopped");
    return shotFailed ? 1 : 0;
}

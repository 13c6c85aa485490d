#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Native/FileDialogs.h"
#include "Engine/Native/LogConsole.h"
#include "Engine/Native/NativeQueue.h"

namespace Tests {

// The file picker as a test sets it: each pick answers on the main loop in a later frame with
// `path` (empty: cancelled), or stays open while `holdOpen` (busy) until Answer.
class FakeFilePicker final : public Engine::FilePicker::Backend {
public:
    void PickFile(const std::string& extension, Engine::FilePicker::PathAnswer answer) override {
        extensions.push_back(extension);
        m_open = std::move(answer);
        if (!holdOpen) Answer(path);
    }
    bool IsBusy() const override { return busy || static_cast<bool>(m_open); }

    // Closes the open sheet with that path.
    void Answer(const std::string& picked) {
        Engine::NativeQueue::Post([answer = std::move(m_open), picked] {
            if (answer) answer(picked);
        });
        m_open = nullptr;
    }

    std::string path;
    bool holdOpen = false;
    // Busy as if another app's pick were open.
    bool busy = false;
    std::vector<std::string> extensions;

    static std::shared_ptr<FakeFilePicker> Install() {
        auto fake = std::make_shared<FakeFilePicker>();
        Engine::FilePicker::SetBackend(fake);
        return fake;
    }

private:
    Engine::FilePicker::PathAnswer m_open;
};

// The export dialog: records the files handed over and answers on the main loop.
class FakeFileExport final : public Engine::FileExport::Backend {
public:
    void ExportFile(const std::string& path, Engine::FileExport::DoneAnswer answer) override {
        exported.push_back(path);
        Engine::NativeQueue::Post([answer = std::move(answer), done = complete] {
            if (answer) answer(done);
        });
    }

    bool complete = true;
    std::vector<std::string> exported;

    static std::shared_ptr<FakeFileExport> Install() {
        auto fake = std::make_shared<FakeFileExport>();
        Engine::FileExport::SetBackend(fake);
        return fake;
    }
};

// The log console: counts its openings and keeps the lines it was opened with.
class FakeLogConsole final : public Engine::LogConsole::Backend {
public:
    void Open(const std::vector<std::string>& shown) override {
        ++opened;
        lines = shown;
    }

    int opened = 0;
    std::vector<std::string> lines;

    static std::shared_ptr<FakeLogConsole> Install() {
        auto fake = std::make_shared<FakeLogConsole>();
        Engine::LogConsole::SetBackend(fake);
        return fake;
    }
};

}  // namespace Tests

/*
 * Lets the player pick a saved file or save a copy of one, through back ends held by the running
 * application. The default ones show an ImagePickerPanel whose buttons carry the answer. Both work
 * on the same export folder, so what an export saves is what a later pick offers. A pick is
 * refused while another is open.
 */
#include "Engine/Native/FileDialogs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/ImagePickerPanel.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/Storage/DataFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The panel offers this many of the newest saved files.
constexpr std::size_t OFFERED_FILES = 4;

// Newest first, and empty when the folder does not exist, since the error code takes the place of
// an exception there.
std::vector<fs::path> SavedFiles(const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FileExport::ExportFolder(), error)) {
        const std::string name = entry.path().filename().string();
        // The size test comes first because the subtraction would wrap for a name shorter than the
        // extension. "save.json" with ".json" compares from 9 - 5 = 4 and matches. The comparison
        // is case-sensitive, and the dot counts only if the caller passes it.
        if (entry.is_regular_file(error) && name.size() >= extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code ignored;
        // A file whose time cannot be read gets the earliest possible time and so sorts last.
        return fs::last_write_time(a, ignored) > fs::last_write_time(b, ignored);
    });
    // Cut only after sorting, or the files left out would not be the oldest. Of seven matches the
    // newest four stay.
    if (files.size() > OFFERED_FILES) files.resize(OFFERED_FILES);
    return files;
}

// A panel is open while its object lives: a scene change that takes it away frees the picker.
class DesktopPicker final : public FilePicker::Backend {
public:
    void PickFile(const std::string& extension, FilePicker::PathAnswer answer) override {
        // Each button's action needs the answer but it can be moved only once, so all of them
        // share this one copy.
        auto shared = std::make_shared<FilePicker::PathAnswer>(std::move(answer));
        std::vector<ImagePickerPanel::Outcome> outcomes;
        for (const fs::path& file : SavedFiles(extension))
            outcomes.push_back({file.filename().string(), [shared, path = file.string()] {
                                    if (*shared) (*shared)(path);
                                }});
        // An empty path tells the caller that nothing was picked.
        outcomes.push_back({"CANCEL", [shared] {
                                if (*shared) (*shared)(std::string());
                            }});
        // The cancel button is always in the list, so a size of 1 means no files. The size must be
        // read before the list is moved into the panel.
        const char* title = outcomes.size() > 1 ? "CHOOSE A FILE" : "NO SAVED FILES YET";
        m_panel = ImagePickerPanel::Show(title, std::move(outcomes));
    }
    bool IsBusy() const override { return static_cast<bool>(m_panel.Get()); }

private:
    Ref<GameObject> m_panel;
};

class DesktopExport final : public FileExport::Backend {
public:
    void ExportFile(const std::string& path, FileExport::DoneAnswer answer) override {
        auto shared = std::make_shared<FileExport::DoneAnswer>(std::move(answer));
        ImagePickerPanel::Show("SAVE A COPY?", {{"SAVE",
                                                 [shared, path] {
                                                     const bool saved = CopyOut(path);
                                                     if (*shared) (*shared)(saved);
                                                 }},
                                                {"CANCEL", [shared] {
                                                     if (*shared) (*shared)(false);
                                                 }}});
    }

private:
    // Only the file name is carried over: "a/b/save.json" lands as "save.json" in the export
    // folder and replaces a copy of that name already there.
    static bool CopyOut(const std::string& path) {
        std::error_code error;
        const fs::path folder = FileExport::ExportFolder();
        fs::create_directories(folder, error);
        // copy_file sets the error code afresh, so a folder that could not be created shows up
        // here as a failed copy.
        fs::copy_file(path, folder / fs::path(path).filename(), fs::copy_options::overwrite_existing, error);
        if (error) {
            Debug::LogError("FileExport: the copy could not be saved: " + error.message());
            return false;
        }
        return true;
    }
};

struct DialogState {
    std::shared_ptr<FilePicker::Backend> picker;
    std::shared_ptr<FileExport::Backend> exporter;
};

// Null while no application is running; callers must test it.
DialogState* State() {
    return Application::Exists() ? &Application::Current().Service<DialogState>() : nullptr;
}

// Returns a shared pointer by value, so the back end stays alive through a call even if SetBackend
// replaces it meanwhile.
std::shared_ptr<FilePicker::Backend> Picker() {
    DialogState* state = State();
    if (!state) return nullptr;
    if (!state->picker) state->picker = std::make_shared<DesktopPicker>();
    return state->picker;
}

}  // namespace

// False means the answer was dropped and will not be called; true means the back end has taken it.
bool FilePicker::PickFile(const std::string& extension, PathAnswer answer) {
    std::shared_ptr<Backend> backend = Picker();
    if (!backend) {
        Debug::LogWarning("FilePicker: no application is running; nothing is picked");
        return false;
    }
    if (backend->IsBusy()) {
        Debug::LogWarning("FilePicker: a pick is already open");
        return false;
    }
    backend->PickFile(extension, std::move(answer));
    return true;
}

bool FilePicker::IsBusy() {
    std::shared_ptr<Backend> backend = Picker();
    return backend && backend->IsBusy();
}

void FilePicker::SetBackend(std::shared_ptr<Backend> backend) {
    if (DialogState* state = State()) state->picker = std::move(backend);
}

void FileExport::ExportFile(const std::string& path, DoneAnswer answer) {
    DialogState* state = State();
    if (!state || !DataFolder::Exists(path)) {
        Debug::LogWarning("FileExport: there is no file to hand over");
        // Unlike a refused pick, a refused export still answers, with false. It goes through the
        // queue so that the caller's answer does not run inside this call.
        NativeQueue::Post([answer = std::move(answer)] {
            if (answer) answer(false);
        });
        return;
    }
    if (!state->exporter) state->exporter = std::make_shared<DesktopExport>();
    state->exporter->ExportFile(path, std::move(answer));
}

std::string FileExport::ExportFolder() {
    return DataFolder::Resolve("Exports");
}

// Null empties the slot, and the next export of an existing file creates the desktop one again.
void FileExport::SetBackend(std::shared_ptr<Backend> backend) {
    if (DialogState* state = State()) state->exporter = std::move(backend);
}

}  // namespace Engine

#include "Code/DevTools/EditorMode.h"

#if ZUV_DEVELOPER_TOOLS

#include <optional>
#include <string>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace VEDErire {

namespace {
struct EditorModeSetting {
    bool editor = false;
    ZUV_RECORD(EditorModeSetting, editor)
};
}  // namespace

bool EditorMode::IsOn() {
    const std::optional<std::string> text = Engine::BuildSettings::Load("EditorMode");
    EditorModeSetting setting;
    if (text && !Engine::Json::FromJsonOverwrite(*text, setting)) {
        Engine::Debug::LogWarning("EditorMode: the setting could not be read; the editor mode stays off");
        return false;
    }
    return setting.editor;
}

}  // namespace VEDErire

#endif

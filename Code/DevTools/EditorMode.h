#pragma once

#if ZUV_DEVELOPER_TOOLS

namespace VEDErire {

// Whether the app runs as the editor would run it: the setting "EditorMode" ({"editor": true}),
// off in the shipped settings; a local settings override turns it on.
class EditorMode {
public:
    EditorMode() = delete;
    static bool IsOn();
};

}  // namespace VEDErire

#endif

#pragma once

#if ZUV_DEVELOPER_TOOLS

namespace VEDErire::DevTools {

// The developer tools of the lobby: the QA menu's hidden button and panel, the debugger and its
// button. Each removes itself where its build or environment keeps it away.
void PlaceInLobby();

}  // namespace VEDErire::DevTools

#endif

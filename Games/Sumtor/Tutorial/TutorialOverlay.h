#pragma once

namespace Engine {
class Transform;
}

namespace Sumtor {

struct SceneTable;
class NewTutorialManager;

// The scripted tutorial over a built table: the column shades on the table, the panels, the
// text, the hand and the skip button on the canvas given, and the manager the match asks. The
// manager wakes here, before the match's first frame.
NewTutorialManager* BuildTutorial(const SceneTable& table, Engine::Transform* canvas);

}  // namespace Sumtor

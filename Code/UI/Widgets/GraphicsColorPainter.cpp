/*
 * Applies each configured colour assignment once, when the component starts.
 */
#include "Code/UI/Widgets/GraphicsColorPainter.h"

namespace VEDErire {

void GraphicsColorPainter::Start() {
    for (const GraphicsColorAssignment& assignment : _colorAsigments) assignment.Colorize();
}

}  // namespace VEDErire

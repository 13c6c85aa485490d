/*
 * Lists each database's entries as pointers into its own vector, so a result stays valid only
 * until that vector is changed or destroyed.
 */
#include "Code/UI/Core/ScreenDatabases.h"

namespace VEDErire {

std::vector<const IConstant*> ViewsDatabase::GetConstants() const {
    std::vector<const IConstant*> out;
    out.reserve(ViewIds.size());
    for (const ViewId& id : ViewIds) out.push_back(&id);
    return out;
}

std::vector<const IConstant*> PopupsDatabase::GetConstants() const {
    std::vector<const IConstant*> out;
    out.reserve(PopupIds.size());
    for (const PopupId& id : PopupIds) out.push_back(&id);
    return out;
}

}  // namespace VEDErire

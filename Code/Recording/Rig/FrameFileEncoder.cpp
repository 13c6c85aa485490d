#include "Code/Recording/Rig/Assembler.h"

namespace VEDErire::RecordScreen {

std::string EncodeFrameFiles(const std::vector<std::string>&, int, int, int, int& committed) {
    committed = 0;
    return {};
}

}  // namespace VEDErire::RecordScreen

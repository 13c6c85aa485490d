#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// Tutorial video addresses by level.
struct TutorialUrlVideos {
    std::string beginner;
    std::string intermediate;
    std::string pro;
    ZUV_RECORD(TutorialUrlVideos, beginner, intermediate, pro)
};

// The reply of "games/protips".
struct ProTipsData {
    std::vector<std::string> proTipsUrls;
    std::string tutorialUrlVideo;
    TutorialUrlVideos tutorialUrlVideos;
    ZUV_RECORD(ProTipsData, proTipsUrls, tutorialUrlVideo, tutorialUrlVideos)
};

}  // namespace VEDErire

#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

// The body of a word-list file and of each built-in list: {"words": [...]}.
struct Words {
    std::vector<std::string> words;

    ZUV_RECORD(Words, words)
};

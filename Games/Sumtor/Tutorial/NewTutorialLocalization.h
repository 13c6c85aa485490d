#pragma once

#include <array>
#include <string>

namespace Sumtor {

// The scripted tutorial's eleven texts, in the order the steps show them, with the text widget's
// colour tags as they stand.
struct NewTutorialLocalization {
    static constexpr int TEXTS = 11;
    using Texts = std::array<const char*, TEXTS>;

    static const Texts InfoPanelTextES;
    // Another English wording, kept and not shown.
    static const Texts InfoPanelTextFR;
    static const Texts InfoPanelTextEN;

    // Spanish for "es"; English for every other language, French included.
    static const Texts& TextsFor(const std::string& languageCode);
};

}  // namespace Sumtor

#pragma once

namespace Bubble::RulesTexts {

// The keys of the four pages of rules, shared by the rules pages and the quick tutorial.
inline constexpr const char* PAGE1_TITLE = "#tutPage1Title";
inline constexpr const char* PAGE1_DESC = "#tutPage1Desc";
inline constexpr const char* PAGE2_DESC = "#tutPage2Desc";
inline constexpr const char* PAGE3_TITLE = "#tutPage3Title";
inline constexpr const char* PAGE3_TIME_TITLE = "#tutPage3TimeTitle";
inline constexpr const char* PAGE3_TIME_DESC = "#tutPage3TimeDesc";
inline constexpr const char* PAGE3_X2_TITLE = "#tutPage3x2Title";
inline constexpr const char* PAGE3_X2_DESC = "#tutPage3x2Desc";
inline constexpr const char* PAGE3_MULTI_TITLE = "#tutPage3MultiTitle";
inline constexpr const char* PAGE3_MULTI_DESC = "#tutPage3MultiDesc";
inline constexpr const char* PAGE4_TITLE = "#tutPage4Title";
inline constexpr const char* PAGE4_SUPER_TITLE = "#tutPage4SuperTitle";
inline constexpr const char* PAGE4_SUPER_DESC = "#tutPage4SuperDesc";
inline constexpr const char* PAGE4_GOLD_TITLE = "#tutPage4GoldTitle";
inline constexpr const char* PAGE4_GOLD_DESC = "#tutPage4GoldDesc";
// The next buttons, and the last page's done.
inline constexpr const char* NEXT = "#pauseText3";

}  // namespace Bubble::RulesTexts

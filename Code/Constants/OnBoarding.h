/*
 * Holds the texts of the onboarding analytics event in one place, so that code sending the event
 * and code reading it can agree on the spelling. All are compile-time character pointers and no
 * object is needed to use them. The texts are data rather than labels: changing one changes what
 * is sent wherever the constant is used.
 */
#pragma once

namespace VEDErire {

// The names of the onboarding analytics event and of its properties and values.
struct OnBoarding {
    // The struct serves as a named scope; declaring a variable of it does not compile.
    OnBoarding() = delete;

    static constexpr const char* NameEvent = "Onboarding";
    static constexpr const char* Variant = "Variant";
    static constexpr const char* Status = "Status";
    static constexpr const char* Start = "Start";
    static constexpr const char* End = "End";
    static constexpr const char* Step = "Step";
    static constexpr const char* PromptPushSent = "PromptPushSent";
    // Text, not a bool: the value is the word with a capital T, which differs from "true".
    static constexpr const char* TrueValue = "True";
    static constexpr const char* FalseValue = "False";
    static constexpr const char* PromptPushStatus = "PromptPushStatus";
    static constexpr const char* Declined = "Declined";
    static constexpr const char* Accepted = "Accepted";
    static constexpr const char* Nothing = "N/A";
    static constexpr const char* SoftPromptPushSent = "SoftPromptPushSent";
    // The text is shorter than the constant's name, with no "Push" in it, so take it from the
    // constant and do not retype it from the name.
    static constexpr const char* SoftPromptPushStatus = "SoftPromptStatus";
    // Starts with a small letter, unlike the other texts here.
    static constexpr const char* CompletedType = "completed";
    static constexpr const char* NewUser = "New User";
    static constexpr const char* RegisterUser = "Registered User";
    static constexpr const char* Button = "Button";
    static constexpr const char* Game_Rules = "Game_Rules";
    static constexpr const char* Type = "Type";
    static constexpr const char* LiveEvents = "LiveEvents";
    static constexpr const char* RealMatches = "RealMatches";
    static constexpr const char* PracticeMatches = "PracticeMatches";
    static constexpr const char* QuickTutorial = "QuickTutorial";
    static constexpr const char* CongratsYouWon = "CongratsYouWon";
    static constexpr const char* KeepPlaying = "KeepPlaying";
    static constexpr const char* GreyPlayLayoutGGExpanded = "GreyPlayLayoutGGExpanded";
    static constexpr const char* GreyPlayLayoutEURExpanded = "GreyPlayLayoutEURExpanded";
    // This is the text of a separate constant; the event's own name is NameEvent.
    static constexpr const char* Event = "Event";
    static constexpr const char* OnEnter = "On Enter";
    static constexpr const char* OnExit = "On Exit";
    static constexpr const char* Google = "Google";
    static constexpr const char* Facebook = "Facebook";
    static constexpr const char* Apple = "Apple";
    static constexpr const char* Login = "Login";
    static constexpr const char* Play = "Play";
    static constexpr const char* VedErire = "Vederire";
    static constexpr const char* ForgotPassword = "ForgotPassword";
    static constexpr const char* MatchMaking = "MatchMaking";
    static constexpr const char* MatchResults = "MatchResults";
};

}  // namespace VEDErire

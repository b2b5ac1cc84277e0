/*
 * Decides which entries of the prisoner menu are lit, what a dark one says and what a chosen one
 * costs. IsUsable and Refusal test the same PrisonerDay separately, so a rule changed in one needs
 * its match in the other. OutcomeOf reads a fixed table, and SanityAfter takes the loss off down
 * to exactly 0, the value that unlocks kBringToSchool.
 */
#include "home/house/prisoner_options.h"

#include <algorithm>
#include <array>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

constexpr std::string_view kAtNight = "This option is unavailable at nighttime.";
constexpr std::string_view kWhenLate = "This option is unavailable if you are late for school.";
constexpr std::string_view kInDaytime = "This option is unavailable in the daytime.";
constexpr std::string_view kOnFriday = "This option is unavailable on Friday.";
constexpr std::string_view kUntilBroken = "This option is unavailable until your prisoner's Sanity has reached zero.";

// Indexed by option number; options start at 1, so slot 0 is a filler that OutcomeOf refuses to
// return.
constexpr std::array<PrisonerOutcome, kPrisonerOptionCount + 1> kOutcomes{{
    {},
    {.SanityLoss = 2.5f, .Late = true, .Scene = "SchoolScene"},
    {.SanityLoss = 10, .ReputationLoss = 20, .Scene = "CalendarScene"},
    {.SanityLoss = 30, .ReputationLoss = 20, .Night = true, .Scene = "HomeScene"},
    {.SanityLoss = 45, .ReputationLoss = 20, .Scene = "CalendarScene"},
    {.Scene = "LoadingScene"},
}};

bool IsPressure(int option) {
    return option >= kQuestion && option <= kThreat;
}

}  // namespace

bool IsUsable(const PrisonerDay& day, int option) {
    // The exact test for 0 suits sanity that SanityAfter has clamped: 25 less the 30 of kSilence
    // gives 0, not -5.
    if (option == kBringToSchool) return day.Sanity == 0 && !day.Night;
    if (day.Sanity == 0) return false;
    if (day.Night) return option == kLamp;
    switch (option) {
        case kQuestion:
            return !day.LateForSchool;
        case kLamp:
            return false;
        default:
            return !day.Friday;
    }
}

// Can be empty for an entry that IsUsable turns down, such as kQuestion by day at Sanity 0, so it
// can't stand in for that test.
std::string_view Refusal(const PrisonerDay& day, int option) {
    if (day.Night) return option == kLamp ? std::string_view() : kAtNight;
    if (option == kBringToSchool) return day.Sanity > 0 ? kUntilBroken : std::string_view();
    if (option == kQuestion && day.LateForSchool) return kWhenLate;
    if (option == kLamp) return kInDaytime;
    if ((option == kSilence || option == kThreat) && day.Friday) return kOnFriday;
    return {};
}

const PrisonerOutcome& OutcomeOf(int option) {
    if (option < kQuestion || option > kBringToSchool) throw Error("there is no prisoner option {}", option);
    return kOutcomes[option];
}

float SanityAfter(float sanity, int option) {
    return IsPressure(option) ? std::max(sanity - OutcomeOf(option).SanityLoss, 0.0f) : sanity;
}

}  // namespace zv

#pragma once

#include <string_view>

namespace zv {

/// The prisoner menu's entries, from 1.
enum PrisonerOption { kQuestion = 1, kLamp, kSilence, kThreat, kBringToSchool, kPrisonerOptionCount = kBringToSchool };

/// What decides which entries can be chosen.
struct PrisonerDay {
    bool Night = false;
    bool LateForSchool = false;
    bool Friday = false;
    float Sanity = 100;
};

/// What an entry does once its scene at the prisoner has played.
struct PrisonerOutcome {
    float SanityLoss = 0;
    float ReputationLoss = 0;
    /// She goes to school late, or stays home until night.
    bool Late = false, Night = false;
    const char* Scene = "";
};

/// Whether the entry is lit.
bool IsUsable(const PrisonerDay& day, int option);
/// Why the entry can't be chosen, in place of its description; empty if it says nothing.
std::string_view Refusal(const PrisonerDay& day, int option);
/// For the four that press her; the last one only fades.
const PrisonerOutcome& OutcomeOf(int option);
/// The stored sanity that an entry leaves, never below 0.
float SanityAfter(float sanity, int option);

}  // namespace zv

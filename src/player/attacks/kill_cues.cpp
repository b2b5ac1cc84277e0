/*
 * Lists, for four weapons, the effects that go with each kill clip, and picks the list for a
 * weapon, sanity and stealth. The caller walks a list by index and fires its cues in turn, so each
 * list must run in order of time.
 */
#include "player/attacks/kill_cues.h"

#include <vector>

namespace zv {
namespace {

using enum KillCue::Effect;
constexpr int kBlow = kBlood | kBurst;

/// The clips are timed in thirtieths of a second.
constexpr float At(float frame) {
    // At(45.5f) is about 1.517 seconds; half frames are allowed.
    return frame / 30;
}

// The lists live as long as the program, so the spans that CuesOf returns stay valid.
struct WeaponCues {
    std::vector<KillCue> Stealth, High, Medium, Low;
};

// clang-format off
const WeaponCues kKnife{
    {{At(29), kBurst, 0.1f}},
    {{At(32), kBlow, 0.1f}},
    {{At(65), kBurst, 0.1f}, {At(91), kBurst, 0.1f}},
    {{At(83), kBurst, 0.1f}, {At(106), kBurst, 0.1f}, {At(125), kBurst, 0.1f}},
};
constexpr float kTip = 0.6666667f;
// A frenzy resumes from a cue by its index in the Low list, here 5 for the burst at 106, so adding
// a cue before it means changing kFrenzies too.
const WeaponCues kKatana{
    {{At(11), kBlow, kTip}, {At(30), kBurst, 0.3333333f}},
    {{At(14.5f), kBlow, 0.5f}},
    {{At(16.5f), kBlow, 0.5f}, {At(45.5f), kBurst, 0.5f}},
    {{At(15), kBlow, kTip}, {At(30), kReverseGrip}, {At(70), kBurst, kTip}, {At(82), kBurst, kTip},
     {At(94), kBurst, kTip}, {At(106), kBurst, kTip}, {At(124), kBurst, kTip}, {At(150), kForwardGrip}},
};
// An empty list is allowed: a stealth kill with the bat fires nothing.
const WeaponCues kBat{
    {},
    {{At(22), kBlow, 0.5f}},
    {{At(30), kBlow, 0.5f}, {At(89), kBurst, 0.5f}},
    {{At(21), kBlow, 0.5f}, {At(93), kBurst, 0.5f}, {At(113), kBurst, 0.5f}, {At(132), kBurst, 0.5f}},
};
const WeaponCues kSaw{
    {{At(30), kBlow, -0.0666667f, 0.2f}},
    {{0, kSpinOn}, {At(22), kBlood | kSprayOn}, {At(43), kSpinOff | kSprayOff}},
    {{0, kSpinOn}, {At(33), kBlood | kSprayOn}, {At(43), kSprayOff}, {At(71), kSprayOn}, {At(72), kSpinOn | kSprayOff}},
    {{0, kSpinOn}, {At(20), kBlood | kSprayOn}, {At(22), kSprayOff}, {At(90), kSprayOn}, {At(146), kSpinOff | kSprayOff}},
};
// clang-format on

}  // namespace

std::span<const KillCue> CuesOf(WeaponType weapon, SanityType sanity, bool stealth) {
    const WeaponCues* cues = weapon == WeaponType::Knife    ? &kKnife
                             : weapon == WeaponType::Katana ? &kKatana
                             : weapon == WeaponType::Bat    ? &kBat
                             : weapon == WeaponType::Saw    ? &kSaw
                                                            : nullptr;
    // A weapon with no table, such as the syringe, gets an empty span.
    if (!cues) return {};
    if (stealth) return cues->Stealth;
    return sanity == SanityType::High ? cues->High : sanity == SanityType::Medium ? cues->Medium : cues->Low;
}

}  // namespace zv

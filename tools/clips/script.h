#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "clips/key.h"
#include "clips/source.h"

namespace zv::clips {

/// Motion added on top of the keys for a while.
struct Wave {
    enum Shape { Sine, Tremble, Speech };
    Shape Form = Sine;
    float From = 0.0f;
    float To = 0.0f;
    float Rate = 1.0f;   ///< Cycles per second.
    float Phase = 0.0f;  ///< In cycles.
    Dials Amount;
};

/// The style of a walk or run. Lengths are in centimetres and angles in degrees.
struct Gait {
    float Speed = 0.0f;  ///< Metres per second; negative walks backwards.
    float Cycles = 1.0f;
    float Contact = 0.0f;  ///< The share of a cycle that a foot spends on the ground.
    float Lift = 0.0f;
    float Bounce = 0.0f;
    float Sway = 0.0f;
    float Twist = 0.0f;
    float Roll = 0.0f;  ///< How far a foot rolls from heel to toe.
    float RightSwing = 0.0f;
    float LeftSwing = 0.0f;
    float Crawl = 0.0f;  ///< How high the hands lift when they step too.
};

/// The other figure of a paired clip, and where it stands in this one's space.
struct Partner {
    std::string Clip;
    Vec3 Position{};
    float Yaw = 0.0f;
};

/// A clip as written, with its poses looked up and its `like` followed.
struct Script {
    std::vector<std::string> Names;
    float Length = 0.0f;
    WrapMode Wrap = WrapMode::Once;
    std::vector<Key> Keys;  ///< At least one, in order of time.
    std::vector<Wave> Waves;
    std::optional<Gait> Walk;
    std::optional<Partner> With;
    std::bitset<kBoneCount> Keyed;
    float Life = 1.0f;  ///< Scales the breathing and sway; 0 also stops the blinking.
    bool Reversed = false;
    bool MovesFigure = false;
    /// Stand-in props and furniture for contact sheets.
    std::vector<std::string> Shown;
};

/// Throws "FILE:LINE: message" at the first mistake.
Script ReadScript(const Source& source, const Block& clip);

}  // namespace zv::clips

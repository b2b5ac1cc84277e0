/*
 * Holds the shared palette as plain 0xRRGGBB numbers, and Assorted, which picks from seven of the
 * stronger colours by index.
 */
#pragma once

#include <array>
#include <cstdint>

/// The colours that furniture and buildings are painted in.
namespace zv::paint {

// Picture frames and bush flowers take a colour of 0 to mean none. No colour here is 0, so each
// can be passed to them.
inline constexpr uint32_t kInk = 0x23263A;
inline constexpr uint32_t kPaper = 0xF6EFE0;
inline constexpr uint32_t kChalk = 0xFCFAF4;
inline constexpr uint32_t kTeal = 0x2F7F86;
inline constexpr uint32_t kVermilion = 0xD9482B;
inline constexpr uint32_t kGold = 0xE7B13F;
inline constexpr uint32_t kBlossom = 0xF2B8C6;
inline constexpr uint32_t kLeaf = 0x6FA35B;
inline constexpr uint32_t kSky = 0xA9D3E8;
inline constexpr uint32_t kWood = 0xB98A5A;
inline constexpr uint32_t kPaleWood = 0xE0BB87;
inline constexpr uint32_t kDarkWood = 0x75503A;
inline constexpr uint32_t kSteel = 0xAEB8C0;
inline constexpr uint32_t kSlate = 0x4C5670;
inline constexpr uint32_t kStone = 0xC4BDB0;
inline constexpr uint32_t kMint = 0xA9CFC0;
inline constexpr uint32_t kPlum = 0x6A4C7D;
inline constexpr uint32_t kNavy = 0x3B5488;
inline constexpr uint32_t kClay = 0xC4734F;
inline constexpr uint32_t kSoil = 0x6E4F3A;
inline constexpr uint32_t kWater = 0x62BBD8;
inline constexpr uint32_t kLamp = 0xFFF6D8;

/// A bright colour for the n-th of many small things: books, jars, flowers.
constexpr uint32_t Assorted(int n) {
    constexpr std::array<uint32_t, 7> kColors{kVermilion, kTeal, kGold, kNavy, kBlossom, kLeaf, kPlum};
    // The colours repeat after seven: n = 9 gives index 2, kGold. The cast keeps the index in
    // range for a negative n as well.
    return kColors[static_cast<unsigned>(n) % kColors.size()];
}

}  // namespace zv::paint

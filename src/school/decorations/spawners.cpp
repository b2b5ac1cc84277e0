/*
 * Makes copies of template nodes: roses thrown at intervals, a grid of tiles laid once, and balls
 * that are then moved to the music.
 */
#include "school/decorations/spawners.h"

#include <bit>
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kRoseInterval = 0.1f;
constexpr float kRowHalfWidth = 5;
constexpr float kGridScale = 4;
const Vec3 kGridCorner{-52, 0, -52};
constexpr float kListenInterval = 1.0f / 30;
constexpr float kBounceHeight = 32;

float AnyAngle() {
    return Random::Range(0.0f, 360.0f);
}

}  // namespace

void RoseSpawnerScript::Update() {
    if (TimerPassed(Timer, kRoseInterval)) SpawnRose();
}

void RoseSpawnerScript::SpawnRose() {
    Node& thrower = GetNode();
    Node& rose = Instantiate(*Rose, thrower.Position(), Euler({AnyAngle(), AnyAngle(), AnyAngle()}));
    rose.Get<Rigidbody>()->AddForce(thrower.Forward() * ForwardForce + thrower.Up() * UpwardForce);
    // The thrower moves and turns after the throw, ready for the next one. The first rose
    // therefore leaves from where the scene put the thrower.
    thrower.SetLocalX(Random::Range(-kRowHalfWidth, kRowHalfWidth));
    thrower.LookAt(DramaGirl->Position());
    Timer = 0;
}

void GridScript::Start() {
    // ID counts the tiles, 25 x 25 = 625 by default, while Row runs from 1 to Rows and then starts
    // again in the next Column.
    for (; ID < Rows * Columns; ++ID) {
        Instantiate(*Tile, Vec3(Row, 0, Column), kNoRotation, GetNode());
        if (++Row <= Rows) continue;
        Row = 1;
        ++Column;
    }
    GetNode().SetLocalScale(kGridScale).SetPosition(kGridCorner);
}

void MusicTest::Start() {
    const int bands = static_cast<int>(std::bit_width(FreqData.size()));
    for (int band = 0; band < bands; ++band) Spheres.Add(Instantiate(*Sphere, Vec3(band, 0, 0)));
    // The balls must exist before this, since ShowBands indexes them.
    StartRoutine(Listen());
}

Routine MusicTest::Listen() {
    while (true) {
        ShowBands();
        co_await WaitSeconds(kListenInterval);
    }
}

void MusicTest::ShowBands() {
    MainSong->GetSpectrum(FreqData);
    // Each band is twice as wide as the one before.
    int band = 0;
    // With 7 values, the widths 1, 2 and 4 cover bins 0, 1 to 2 and 3 to 6. Values that do not
    // fill a whole band are left out.
    for (size_t width = 1; 2 * width - 1 <= FreqData.size(); width *= 2) {
        const std::span bins = std::span(FreqData).subspan(width - 1, width);
        Spheres[band++]->SetY(kBounceHeight * std::ranges::max(bins));
    }
}

}  // namespace zv

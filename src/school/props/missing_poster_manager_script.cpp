/*
 * Pins up posters once, at the start: each missing student's ID fixes a place along the boards,
 * while height and tilt are random, so students who aren't missing leave gaps.
 */
#include "school/props/missing_poster_manager_script.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr int kLastID = 100;
constexpr float kFirstX = -16300, kStepX = 500;
/// The entrance lies between the boards.
constexpr float kLeftBoardEnd = -3700, kGapWidth = 7300, kRightBoardEnd = 15800;
constexpr float kLowestY = 1300, kHighestY = 2000;
constexpr float kMostTilt = 15;

}  // namespace

void MissingPosterManagerScript::Start() {
    for (; ID <= kLastID; ++ID) {
        if (!StudentGlobals::GetStudentMissing(ID)) continue;
        float x = kFirstX + kStepX * static_cast<float>(ID);
        // ID 25 lands at -3800, on the left board. ID 26 would land at -3300, so it moves across
        // the entrance to 4000. ID 49 is the last that fits, at 15500, as ID 50 comes to 16000.
        if (x > kLeftBoardEnd) x += kGapWidth;
        if (x > kRightBoardEnd) continue;

        Node& poster = Instantiate(*MissingPoster, GetNode());
        poster.SetEulerAngles({0, 0, Random::Range(-kMostTilt, kMostTilt)});
        poster.SetLocalPosition({x, Random::Range(kLowestY, kHighestY), 0});
        if (const TexturePtr portrait = Texture::Load(fmt::format("Portraits/Student_{}.png", ID)))
            poster.Find("Portrait")->Get<Renderer>()->GetMaterial().MainTexture = portrait;
    }
}

}  // namespace zv

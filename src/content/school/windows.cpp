#include <map>
#include <tuple>

#include "content/props/paints.h"
#include "content/school/walls.h"

namespace zv::school {
namespace {

using namespace paint;

constexpr float kBarsFlatFrom = 14;
constexpr float kOpaqueFrom = 42;
constexpr float kReveal = kHalfWall + 0.02f;
constexpr Color kGlint{0.9f, 0.96f, 1, 0.13f};

constexpr uint32_t kBlindSlat = 0x4A3D63;
constexpr float kSlatStep = 0.16f, kSlatHeight = 0.02f, kSlatLift = 0.012f;

uint32_t PaneOf(Glazing glazing) {
    if (glazing == Glazing::Curtained) return 0x6E5F8C;
    return glazing == Glazing::Frosted ? 0xDCEEF2 : 0x8FBAD2;
}

void BothSides(MeshBuilder& b, Vec3 centre, Vec2 size) {
    b.MirrorZ([&] { b.Panel(centre, size, kForward); });
}

/// `detail` 2 has a solid frame, 1 a flat one, and 0 is only a pane that hides the room.
std::shared_ptr<Mesh> Window(Glazing glazing, Vec2 size, int detail) {
    const bool has_glass = glazing != Glazing::Open;
    const bool is_clear = glazing == Glazing::Clear || glazing == Glazing::High;
    const float middle = size.y / 2;
    MeshBuilder b;
    if (has_glass && (!is_clear || detail == 0)) {
        b.Paint(PaneOf(glazing)).Glow(glazing == Glazing::Frosted ? 0.6f : 0);
        BothSides(b, {0, middle, detail == 0 ? kHalfWall : 0}, size);
        b.Glow(0);
    }
    if (glazing == Glazing::Curtained && detail > 0) {
        // Slats say that the blinds are down; a plain dark pane reads as night outside.
        b.Paint(kBlindSlat);
        for (float y = kSlatStep; y < size.y - kSlatStep / 2; y += kSlatStep)
            BothSides(b, {0, y, kSlatLift}, {size.x, kSlatHeight});
    }
    b.Paint(kChalk);
    if (has_glass && detail == 0) {
        b.Panel({0, middle, kReveal + 0.02f}, {0.12f, size.y}, kForward);
        return b.Build("Window");
    }

    if (detail == 2) {
        b.Box({0, 0, 0}, {size.x + 0.16f, 0.07f, 0.36f}).Box({0, size.y, 0}, {size.x + 0.08f, 0.08f, 2 * kReveal});
        b.MirrorX([&] { b.Box({size.x / 2, middle, 0}, {0.08f, size.y - 0.08f, 2 * kReveal}); });
    } else {
        b.Panel({}, {size.x, 2 * kReveal}, kUp).Panel({0, size.y, 0}, {size.x, 2 * kReveal}, -kUp);
        b.MirrorX([&] { b.Panel({size.x / 2, middle, 0}, {2 * kReveal, size.y}, -kRight); });
    }
    if (!has_glass) return b.Build("Parapet");

    const auto bar = [&](Vec3 centre, Vec2 extent, float depth) {
        if (detail == 2) {
            b.Box(centre, {extent, depth * 2});
        } else {
            BothSides(b, centre + kForward * depth, extent);
        }
    };
    bar({0, middle, 0}, {0.07f, size.y}, 0.03f);
    if (size.y > 1.5f) bar({0, size.y * 0.72f, 0}, {size.x, 0.06f}, 0.025f);
    if (is_clear && detail == 2 && size.y > 1.5f) {
        // Two glints say that there is glass, at less cost than a whole blended pane. Faint and short, and high in
        // the pane, or against a bright view they read as shafts of light that went wrong.
        b.Use({.Shader = Shader::UnlitTransparent, .TwoSided = true}).Paint(kGlint);
        b.At({size.x * 0.3f, size.y * 0.62f, 0}, {0, 0, -35}, [&] {
            b.Panel({}, {0.07f, 0.42f}).Panel({0.1f, 0, 0}, {0.025f, 0.28f});
        });
    }
    return b.Build("Window");
}

}  // namespace

const SetPiece& WindowProp(Glazing glazing, Vec2 size) {
    static std::map<std::tuple<Glazing, long, long>, SetPiece> made;
    SetPiece& prop = made[{glazing, std::lround(size.x * 100), std::lround(size.y * 100)}];
    if (!prop.Model) {
        const auto mesh = Window(glazing, size, 2);
        mesh->AddLod(kBarsFlatFrom, Window(glazing, size, 1));
        mesh->AddLod(kOpaqueFrom, Window(glazing, size, 0));
        prop = SetPiece{mesh}.Within(500);
    }
    return prop;
}

}  // namespace zv::school

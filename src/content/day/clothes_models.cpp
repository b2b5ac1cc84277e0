/*
 * Models a set of clothes in two states, folded and bloodstained, each as one mesh in the cloth
 * and trim colours that the caller passes. Nothing here keeps the result, so a caller that needs a
 * mesh twice should hold on to it.
 */
#include "content/day/clothes_models.h"

#include "content/effects/particles.h"
#include "content/props/paints.h"

namespace zv {

MeshPtr FoldedClothesMesh(ClothesColors colors) {
    MeshBuilder b;
    // This lower layer is darker and 0.02 wider and deeper than the one above, so its rim shows.
    // They meet at height 0.05 and end at 0.1.
    b.Paint(Color::Hex(colors.Cloth).Shaded(0.7f)).BevelBox({0, 0.025f, 0}, {0.34f, 0.05f, 0.3f}, 0.018f);
    b.Paint(colors.Cloth).BevelBox({0, 0.075f, 0}, {0.32f, 0.05f, 0.28f}, 0.018f);
    b.Paint(paint::kChalk).MirrorX([&] { b.Beam({0.07f, 0.105f, -0.12f}, {0.01f, 0.105f, -0.04f}, {0.04f, 0.014f}); });
    b.Paint(colors.Trim)
        .Box({0, 0.102f, 0.05f}, {0.04f, 0.01f, 0.185f})
        .Box({0, 0.08f, 0.141f}, {0.04f, 0.045f, 0.006f});
    return b.Build("Folded Clothes");
}

MeshPtr BloodyClothesMesh(ClothesColors colors) {
    MeshBuilder b;
    // The paint holds until the next Paint call, so the two sleeves below take the cloth colour
    // too.
    b.Flat().Paint(colors.Cloth).Ellipsoid({}, {0.2f, 0.06f, 0.16f}, 7);
    b.Tube({{0.1f, 0, 0.05f}, {0.24f, -0.02f, 0.1f}, {0.27f, -0.03f, 0.24f}}, 0.035f, 5);
    b.Tube({{-0.1f, 0, 0}, {-0.25f, -0.02f, -0.03f}, {-0.2f, -0.03f, 0.16f}}, 0.035f, 5);
    b.Paint(colors.Trim).Beam({0, 0.06f, -0.06f}, {0.05f, 0.02f, 0.17f}, {0.04f, 0.012f});
    b.Paint(paint::kChalk).Torus({0, 0.045f, -0.08f}, 0.055f, 0.016f, 7, 3);
    b.Paint(particles::kBlood).Ellipsoid({-0.07f, 0.025f, 0.04f}, {0.095f, 0.04f, 0.085f}, 6);
    b.Ellipsoid({0.11f, 0.02f, -0.03f}, {0.06f, 0.035f, 0.07f}, 5).Sphere({0.26f, -0.025f, 0.2f}, 0.04f, 5);
    return b.Build("Bloody Clothes");
}

}  // namespace zv

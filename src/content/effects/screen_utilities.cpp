// The small camera and screen behaviours, on the scenes that carry them.

#include "content/effects/screen_utilities.h"

#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "modes/effects/screen_shot_component.h"
#include "modes/effects/screen_utilities.h"

namespace zv {
namespace {

constexpr int kGrainSize = 64;
/// Ink specks on nothing: each pixel is a speck by this chance.
constexpr float kSpecks = 0.06f;
constexpr uint8_t kSpeckAlpha = 70;
/// Just beyond the near plane, wide enough to cover a 21:9 picture at the promo camera's field of view.
constexpr float kGrainDistance = 0.31f;
const Vec2 kGrainSize2{1.2f, 0.5f};

constexpr float kDomeRadius = 120, kDomeTurnRate = 0.6f, kDomeLift = -10, kDomeDamping = 0.5f;
constexpr int kClouds = 26;

TexturePtr GrainTexture() {
    Image grain(kGrainSize, kGrainSize);
    RandomSource specks(7);
    const Pixel ink = Pixel::From(palette::kInk);
    for (int y = 0; y < kGrainSize; ++y) {
        for (int x = 0; x < kGrainSize; ++x) {
            if (specks.Value() < kSpecks) grain.At(x, y) = {ink.r, ink.g, ink.b, kSpeckAlpha};
        }
    }
    TexturePtr texture = Texture::From(std::move(grain), "FilmGrain");
    texture->Mipmaps = false;
    return texture;
}

/// Flat paper clouds of round puffs on the inside of a dome, over the scene's own sky.
MeshPtr CloudDome() {
    MeshBuilder b;
    b.Use({.Shader = Shader::Unlit});
    RandomSource place(11);
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        const float yaw = glm::radians(360.0f * static_cast<float>(cloud) / kClouds + place.Range(-6.0f, 6.0f));
        const float rise = glm::radians(place.Range(8.0f, 30.0f));
        const Vec3 toward{std::sin(yaw) * std::cos(rise), std::sin(rise), std::cos(yaw) * std::cos(rise)};
        const float size = place.Range(5.0f, 9.0f);
        // Puffs in a row along the horizon, the middle one the largest, over a flat underside.
        const Vec3 centre = toward * (kDomeRadius - 2);
        const Vec3 along = glm::normalize(glm::cross(kUp, toward));
        for (int puff = -2; puff <= 2; ++puff) {
            const float radius = size * (1 - 0.18f * static_cast<float>(std::abs(puff)));
            // Each nearer the middle lies a little nearer the viewer, so that none flickers through another.
            const Vec3 at = centre + along * (static_cast<float>(puff) * size * 0.8f) + kUp * (radius * 0.35f) -
                            toward * (0.3f * static_cast<float>(3 - std::abs(puff)));
            b.Paint(puff % 2 == 0 ? palette::kPaper : kWhite).Disc(at, radius, -toward, 20);
        }
        b.Paint(palette::kPaper).Panel(centre, {size * 4, size * 0.7f}, -toward);
    }
    return b.Build("CloudDome");
}

}  // namespace

void AddFilmLook(Scene& scene, Node& camera) {
    Material grain{.Shader = Shader::UnlitTransparent, .MainTexture = GrainTexture()};
    Node& overlay = camera.AddChild("FilmGrain", {0, 0, kGrainDistance});
    Renderer& renderer =
        overlay.Add<MeshRenderer>(MeshBuilder().Use(grain).Panel({}, kGrainSize2, -kForward).Build("FilmGrain"));
    renderer.CastShadows = false;
    renderer.CullBySize = false;
    overlay.Add<CheapFilmGrainScript>().MyRenderer = renderer;

    auto& fade = scene.NewNode("FadeInOut").Add<FadeInOut>();
    fade.fadeOutTexture = Texture::Solid(palette::kInk);
}

void AddCloudDome(Scene& scene, Node& player) {
    Node& dome = scene.NewNode("CloudDome", player.Position() + Vec3(0, kDomeLift, 0));
    Renderer& sky = dome.Add<MeshRenderer>(CloudDome());
    sky.CastShadows = false;
    auto& clouds = dome.Add<SCS>();
    clouds.Player = player;
    clouds.CloudsSpeed = kDomeTurnRate;
    clouds.height = kDomeLift;
    clouds.heightDamping = kDomeDamping;
}

void AddOrbitCamera(Node& camera, Node& target) {
    auto& orbit = camera.Add<MouseOrbitAndZoom>();
    orbit.target = target;
    orbit.distance = Distance(camera.Position(), target.Position());
    camera.Add<esc>();
}

void AddPortraitCaptures(Scene& scene, Node& subject) {
    subject.Add<ScreenShotComponent>();
    scene.NewNode("VanillaScreenshot").Add<VanillaScreenshot>();
}

void AddHeadBob(Node& camera) {
    camera.Add<walk>().midpoint = camera.LocalPosition().y;
}

}  // namespace zv

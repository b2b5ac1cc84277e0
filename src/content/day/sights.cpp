/*
 * Builds four things to see at school: the missing posters, the peek hole with the broker behind
 * it, the rhythm game on a computer, and the static that covers the screen at the school's
 * boundary. AddSights calls one builder for each, and the builders share nothing but the
 * SchoolDay. Each makes its nodes, meshes and pictures, then fills in the fields of the scripts
 * that run them later. What is to appear later is left switched off or transparent. The peek hole
 * reads the depth of the player's main camera while it is built, so that camera must be in place
 * beforehand.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/figure.h"
#include "content/figures/hair.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/boundary_script.h"
#include "school/props/missing_poster_manager_script.h"
#include "school/props/osu_script.h"
#include "school/props/peek_script.h"
#include "social/subtitles/speaker.h"
#include "social/subtitles/subtitle_lines.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

using namespace paint;

constexpr int kRhythmGamerID = 14;

void AddMissingPosters(SchoolDay& day) {
    Node& poster = day.GetScene().NewTemplate("MissingPoster");
    MeshBuilder b;
    // Tilted, so that neighbours which overlap don't lie in one plane.
    const auto sheet = [&](std::string_view picture, Vec3 centre, Vec2 size) {
        // The sheet and the portrait are turned about the same origin, so they stay parallel and
        // keep the gap of 4 between their depths of -10 and -14. The turn of 2 degrees sets the
        // two sides of a sheet 450 wide about 16 units apart in depth (450 × sin 2°).
        return b.Use(Material::Textured(picture)).Push({}, {0, 2, 0}).Panel(centre, size).Pop().Build("Poster");
    };
    poster.Add<MeshRenderer>(sheet("objects/missing_poster", {0, 0, -10}, {450, 620}));
    poster.AddChild("Portrait").Add<MeshRenderer>(sheet("objects/unknown_face", {0, 0, -14}, {340, 340}));
    day.World.Place("MissingPosters").Add<MissingPosterManagerScript>().MissingPoster = poster;
}

/// The dark rim of the hole, just in front of the lens.
MeshPtr PeekMaskMesh() {
    // The depth goes with the camera's field of 34 degrees: half the view there is 0.15 × tan 17°,
    // about 0.046, so the ring at 0.045 turns opaque just inside the edge. Change one and the
    // radii below must follow.
    constexpr float kDepth = 0.15f;
    MeshBuilder b;
    b.Use({.Shader = Shader::UnlitTransparent, .TwoSided = true});
    const auto ring = [](float radius, float alpha) {
        LoftRing circle = LoftRing::Around(kForward * kDepth, kForward, radius, 40);
        circle.Tint = Color::Hex(0x0C0D16, alpha);
        return circle;
    };
    // Alpha climbs from 0 to 0.45 to 1, which gives the hole a soft edge. The last ring, at 0.3,
    // carries the opaque part far out past the corners of the view.
    return b.Loft({ring(0.028f, 0), ring(0.036f, 0.45f), ring(0.045f, 1), ring(0.3f, 1)}, false, false)
        .Build("Peek Mask");
}

void AddPeekHole(SchoolDay& day) {
    Node& node = day.World.Place("PeekHole").AddChild("PeekHole");
    MeshBuilder b;
    // Both discs face backwards, so the ink at 0.043 lies 0.002 in front of the stone at 0.045 and
    // is not hidden by it. A stone rim 0.025 wide is left showing.
    b.Paint(kStone).Disc({0, 0, 0.045f}, 0.06f, -kForward, 7).Paint(kInk).Disc({0, 0, 0.043f}, 0.035f, -kForward, 9);
    node.Add<MeshRenderer>(b.Build("Peek Hole"));
    auto& peek = node.Add<PeekScript>();
    peek.Prompt = AddPrompt(node, {.A = "Peek", .Offset = {0, 0.2f, 0}, .Reach = 1.7f});
    peek.PromptBar = InterfaceOf(day.GetScene()).PromptBar;
    day.Link(peek.Zelvire, peek.Subtitle, peek.Jukebox);
    const auto remark = day.The<SubtitleScript>().Lines->All(SubtitleType::DaroNotice);
    // The voice speaks the first DaroNotice line. With no such line, the node gets no audio
    // source.
    if (!remark.empty()) node.Add<AudioSource>(Speech(Speaker::Broker, remark.front().Text));

    Node& lens = day.World.Place("PeekCamera").AddChild("PeekCamera");
    Camera& camera = lens.Add<Camera>();
    // Taken from the main camera's depth once, at build time, so the two differ by one; a later
    // change to the main camera does not carry over.
    camera.Depth = Facet<ZelvireScreen>(day.The<ZelvireScript>()).MainCamera->Depth + 1;
    camera.FieldOfView = 34;
    lens.Add<MeshRenderer>(PeekMaskMesh()).CastShadows = false;

    // Nobody sees the broker but from behind, through the hole.
    Node& broker = lens.AddChild("Broker");
    broker.PlaceAt(day.World.Place("Broker"));
    const Figure figure = BuildFigure(broker, {.Hair = &GirlsHairdos()[24], .HairColor = {0.5f, 0, 1}, .SkinTone = 7});
    figure.CharacterAnimation->Play("f02_gaming_00");
    // Turning the lens would swing a child of it around too, so the broker is let go while the
    // lens is aimed at a point one unit above her position, then taken back. This relies on
    // SetParent keeping her place in the world.
    broker.SetParent(nullptr);
    lens.LookAt(broker.Position() + kUp);
    broker.SetParent(lens);
    // The broker is a child of the lens, so switching the lens off puts away camera, mask and
    // figure together.
    peek.PeekCamera = lens.SetActive(false);
}

Node& BeatTemplate(Scene& scene, std::string_view picture, Vec2 size) {
    Node& node = scene.NewTemplate("Beat");
    node.Add<Picture>(Texture::Named(picture), size);
    return node;
}

void AddRhythmGame(SchoolDay& day) {
    Scene& scene = day.GetScene();
    Node& computer = day.World.Place("MemberComputer");
    // At this scale the stage of 438 by 295 comes to about 0.49 by 0.33 in the world.
    const Ui screen = Ui(computer).InWorld({0, 0.3f, -0.088f}, 0.00112f);
    screen->SetLocalYaw(180);
    screen.Picture("objects/beat_stage", {}, {438, 295});
    Node& game = screen.Group("Osu").GetNode();
    for (int beat = 0; beat < 4; ++beat) {
        auto& track = game.Add<OsuScript>();
        // The four tracks sit on one node and start at 0, 0.625, 1.25 and 1.875.
        track.StartTime = 0.625f * static_cast<float>(beat);
        track.OsuButton = BeatTemplate(scene, "objects/beat_button", Vec2(70));
        track.OsuCircle = BeatTemplate(scene, "objects/beat_circle", Vec2(80));
        track.Osu300 = BeatTemplate(scene, "objects/beat_score", {100, 40});
        track.ButtonTexture = Texture::Named("objects/beat_button");
        track.CircleTexture = Texture::Named("objects/beat_circle");
    }
    // This takes the stage picture and the tracks with it. The Osu group's own switch stays on, so
    // nothing in it runs until the screen above it is switched on.
    screen->SetActive(false);

    Node& seat = day.World.Place("GamerSeat");
    auto& player = seat.Add<ActivateOsuScript>();
    player.PlayerID = kRhythmGamerID;
    player.Osu = game;
    // Switched off before its looping source is added, so the music does not start with the day.
    player.Music = computer.AddChild("Music").SetActive(false);
    player.Music->Add<AudioSource>("music/rhythm_game").Looping().At(1, 3.8f).WithVolume(0.4f);
    MeshBuilder b;
    b.Paint(kPaper)
        .Ellipsoid({}, {0.032f, 0.02f, 0.052f}, 8)
        .Paint(kVermilion)
        .Box({0, 0.017f, 0.022f}, {0.008f, 0.008f, 0.02f});
    // Hung from the seat's parent, not from the seat, so the seat must have one and the position
    // is in that parent's space.
    player.Mouse = seat.Parent()->AddChild("Mouse", {0.3f, 0.775f, 0.38f});
    player.Mouse->Add<MeshRenderer>(b.Build("Mouse"));
    day.Link(player.StudentManager);
}

TexturePtr NoiseTexture() {
    constexpr int kSide = 256;
    // The fixed seed makes the same grain on every run.
    RandomSource random(1);
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) image.At(x, y) = Pixel::From(kWhite.Shaded(random.Value()));
    }
    return Texture::From(std::move(image), "noise");
}

void AddBoundary(SchoolDay& day) {
    const Ui screen = InterfaceOf(day.GetScene()).Backdrop.Group("Boundary");
    auto& boundary = screen->Add<BoundaryScript>();
    screen->Add<AudioSource>("boundary_static").Looping().WithVolume(0);
    boundary.Zelvire = Facet<Behaviour>(day.The<ZelvireScript>()).GetNode();
    Picture& noise = screen.Picture("", {}, {2600, 1100});
    noise.Texture = NoiseTexture();
    // The texture repeats 2.4 times across 2600 and 1.2 times down 1100, so a pixel of the 256
    // covers about 4.2 by 3.6 units and the grain stays nearly square.
    noise.UvMax = {2.4f, 1.2f};
    noise.SetAlpha(0);
    boundary.Static = noise;
    boundary.AnimatedGif = noise.GetNode().Add<StaticNoiseScript>();
    boundary.AnimatedGif->Noise = noise;
    // Volume, picture and label all start at zero strength, and the flicker is off as well, so the
    // boundary costs and shows nothing until BoundaryScript brings it up.
    boundary.AnimatedGif->SetEnabled(false);
    boundary.Label = screen.Text("He is still at school.\nGo back to him.", {},
                                 text::kBanner.Colored(palette::kVermilion.WithAlpha(0)));
}

}  // namespace

void AddSights(SchoolDay& day) {
    AddMissingPosters(day);
    AddPeekHole(day);
    AddRhythmGame(day);
    AddBoundary(day);
}

}  // namespace zv

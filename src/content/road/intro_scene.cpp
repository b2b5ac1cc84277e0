/*
 * Builds the opening: a lane where two figures meet, and over it the narration with its pictures,
 * chapters, logos and skip panel. Cues and tableaux are timed in seconds of the narration, and the
 * chapter table lines up with them, so a change to one set of times usually needs a change to the
 * others. TableauScript reads the narration's clock itself, while IntroScript receives the cues as
 * parallel lists. The narration source must exist before the tableaux are added, since each of
 * them is given it.
 */
#include "content/figures/zelvire_figure.h"
#include "content/props/outdoors.h"
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/tween.h"
#include "home/road/intro_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/stored_uniform_script.h"
#include "social/subtitles/speaker.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

struct Cue {
    float Time;
    const char* Line;
};

// Kept in ascending time. An empty line marks a pause: it still takes a place in the lists but
// gets no voice.
const std::vector<Cue> kNarration{
    {1.5f, "When I was small, the doctor listened to my chest for a very long time."},
    {7.5f, "He said there was nothing wrong with my heart. It simply had nothing to say."},
    {14, "Other children laughed, and cried, and wanted things. I watched them through a pane of glass."},
    {21, "So I studied their faces, and made copies out of paper."},
    {27, "One for birthdays. One for funerals. Nobody could tell the difference."},
    {33.5f, "I thought that was all there would ever be. And then, one morning in April..."},
    {41, "I turned a corner without looking, and fell."},
    {46.5f, "He asked if I was hurt. He held out his hand."},
    {52, "The sky was blue. Had it always been blue?"},
    {57.5f, "Something knocked inside my chest, like a guest who had been kept waiting for years."},
    {64.5f, "His name is Ravoza. When he is near, I am a real girl."},
    {71, ""},
    {75, "But I am not the only one who has noticed him."},
    {81, "She walks beside him. She scolds him, and packs his lunch, and he smiles at her."},
    {88, "And each time he does, the colour drains out of the world again."},
    {94.5f, "She has so many things to feel. I have only one."},
    {100.5f, "And she wants to take it from me."},
    {106, "No."},
    {109.5f, "I will not go back behind the glass."},
    {115, "I can be kind, if kindness works. I can be patient, until Friday."},
    {122, "And if neither is enough, I know which face to wear at a funeral."},
    {129, "I have practised."},
    {135.5f, "He need never know what it cost."},
    {141, "He only has to be mine."},
    {146, ""},
};

/// A paper-theatre scene that shows over the darkness for a stretch of the narration.
struct Tableau {
    const char* Picture;
    float From, Until;
};

// The stretches do not overlap, and from 38.5 to 74.5 no picture is up while the narrator tells of
// the meeting.
constexpr Tableau kTableaux[] = {{"road/story-alone", 1, 19.5f},
                                 {"road/story-masks", 20.5f, 38.5f},
                                 {"road/story-rival", 74.5f, 104},
                                 {"road/story-week", 105.5f, 133}};

// Follows the narration's own time rather than counting frames, so a picture stays with the voice
// even when a frame takes long. Narration has to be wired before the first Update.
class TableauScript : public Behaviour {
public:
    explicit TableauScript(const Tableau& tableau) : tableau_(tableau) {}

    WIRED(AudioSource, Narration);

    void Update() override {
        const float time = Narration->Time();
        // The smaller distance to either end is the opacity, so a picture fades in and out over
        // one second: for 1 to 19.5, time 1.25 gives 0.25, 10 gives 1 and 19 gives 0.5. Outside
        // the stretch the value is negative and is clamped to 0.
        GetNode().Get<Picture>()->SetAlpha(Clamp01(std::min(time - tableau_.From, tableau_.Until - time)));
        GetNode().SetLocalScale(1 + 0.12f * InverseLerp(tableau_.From, tableau_.Until, time));
    }

private:
    Tableau tableau_;
};

void BuildMeeting(Scene& scene) {
    Camera& camera = AddMainCamera(scene, kZero, {2, 0, 0});
    camera.FieldOfView = 36;
    camera.GetNode().Add<Tween>(Tween::Position, Vec3(-0.3f, 0.7f, -4.4f), Vec3(0, 0.8f, -3.4f), 36.0f, Tween::Once,
                                39.0f);
    scene.NewNode("Sun", kZero, {42, 25, 0}).Add<Light>().ShadowRange = 25;

    Node& lane = scene.NewNode("Lane");
    MeshBuilder b;
    b.Paint(0x8DB872).Block({-80, -0.2f, -10}, {80, -0.02f, 80});
    // The path's top is at y 0, where the figures stand, and 0.02 above the grass, so the two
    // surfaces do not fight for the same depth.
    b.Paint(0xEBD9B4).Block({-2.2f, -0.1f, -10}, {2.2f, 0, 80});
    lane.Add<MeshRenderer>(b.Build("Lane"));
    for (int i = 0; i < 12; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // The last tree stands at z 33.6, past the default draw distance of 30 that a SetPiece
        // starts with, hence the larger one.
        PlaceProp(lane, props::CherryTree(i % 3).Within(90), {side * 4.2f, 0, 5 + i * 2.6f}, i * 65.0f);
        PlaceProp(lane, props::Bush(paint::kBlossom).Within(60), {side * -3, 0, 3 + i * 2.6f}, i * 40.0f);
    }
    AddFallingPetals(lane, {0.8f, 2.6f, 1}, {7, 7}, 70);

    // She faces +x and he, at yaw 255, faces -x, each turned 15 degrees further towards the camera
    // at negative z.
    const ZelvireFigure girl = BuildZelvireFigure(scene.NewNode("Zelvire", {-0.45f, 0, 0}, {0, 105, 0}));
    girl.CharacterAnimation->Play("f02_introFallen_00");
    auto& dress = girl.Root->Add<StoredUniformScript>();
    dress.MyRenderer = girl.MyRenderer;
    dress.FemaleUniforms = UniformMeshes(Wearer::Protagonist);
    dress.FemaleUniformTextures = UniformTextures(Wearer::Protagonist, Footwear::Outdoor);
    dress.FaceTexture = girl.FaceTexture;
    auto& bend = girl.Root->Add<IntroZelvireScript>();
    // Listed from the hips upwards; the legs below go from thigh to foot, right side first.
    bend.Trunk = {girl[Bone::Hips],   girl[Bone::Spine], girl[Bone::Spine1], girl[Bone::Spine2],
                  girl[Bone::Spine3], girl[Bone::Neck],  girl[Bone::Head]};
    bend.Legs = {girl[Bone::RightUpLeg], girl[Bone::RightLeg], girl[Bone::RightFoot],
                 girl[Bone::LeftUpLeg],  girl[Bone::LeftLeg],  girl[Bone::LeftFoot]};
    bend.X = -1;
    const Figure boy = BuildRavozaFigure(scene.NewNode("Ravoza", {0.55f, 0, 0.1f}, {0, 255, 0}));
    boy.Cosmetic->JSON = scene.NewNode("JSON").Add<JsonScript>();
    boy.CharacterAnimation->Play("introOffer_00");
}

// StartTime, Duration and Text belong together by position and need one entry per chapter. Start
// plus duration ends shortly before the next start: 41 + 33 is 74, and the next chapter begins at
// 75.
void AddChapters(Ui corner) {
    auto& chapters = corner->Add<IntroCircleScript>();
    chapters.Sprite = corner.Sprite("Ring", {70, -70}, Vec2(48), palette::kGold);
    chapters.Sprite->SetFill(0);
    chapters.Label = corner.Text("", {112, -70}, text::kHud.Sized(32).Left());
    chapters.StartTime = {1, 41, 75, 106.5f};
    chapters.Duration = {39, 33, 31, 40};
    chapters.Text = {"I. The paper heart", "II. April", "III. The other girl", "IV. Five days"};
}

}  // namespace

void BuildIntroScene(Scene& scene) {
    BuildMeeting(scene);
    const Interface& screen = InterfaceOf(scene);
    auto& intro = scene.NewNode("Intro").Add<IntroScript>();
    intro.Narration = scene.NewNode("Narration").Add<AudioSource>("music/prologue");
    // Cue, Lines and Voices grow together, so one index finds the time, text and voice of a cue.
    for (const auto& [time, line] : kNarration) {
        intro.Cue.Add(time);
        intro.Lines.Add(line);
        // An empty line begins with its terminating zero and gets a blank clip, which keeps the
        // lists equally long. The test reads the first character, so a line must not be null.
        intro.Voices.Add(*line ? Speech(Speaker::Protagonist, line) : AudioClip());
    }

    intro.Darkness = screen.Backdrop.Fade();
    for (const Tableau& tableau : kTableaux) {
        screen.Hud.Picture(tableau.Picture, {0, 70}, {1000, 622}).GetNode().Add<TableauScript>(tableau).Narration =
            intro.Narration;
    }
    intro.Logo = screen.Hud.Picture("road/logo", {0, 30}, {860, 361});
    intro.LoveSickLogo = screen.Hud.Picture("road/logo-love-sick", {0, 30}, {1000, 420});
    // Both logos share one place and start invisible.
    intro.Logo->SetAlpha(0);
    intro.LoveSickLogo->SetAlpha(0);
    intro.Label = screen.Hud.Text("", {0, -330}, text::kSubtitle.Top());
    AddChapters(screen.Hud.Anchored(Edge::TopLeft));

    intro.SkipPanel = screen.Hud.Anchored(Edge::TopRight).Panel("SkipPanel", {-300, -70});
    const Ui skip = *intro.SkipPanel;
    intro.Circle = skip.Sprite("Disc", {}, Vec2(88), palette::kVermilion);
    skip.Hint(Control::X, " Hold to skip", {}, text::kHud.Sized(32));
    // Starts transparent, so it covers nothing until it is faded in.
    intro.FadeOutDarkness = screen.Overlay.Fade(kTransparent);
}

}  // namespace zv

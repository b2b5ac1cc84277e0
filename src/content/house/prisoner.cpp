#include "content/figures/figure.h"
#include "content/house/house.h"
#include "content/props/equipment.h"
#include "content/props/furniture.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "home/house/home_prisoner_chan_script.h"
#include "home/house/home_prisoner_script.h"
#include "home/house/home_video_camera_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/looks/cosmetic_script.h"
#include "social/subtitles/speaker.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr uint32_t kRope = 0xC9AE7C;
constexpr float kRopeThickness = 0.011f;
/// In the chair's space: two turns round its back posts and her waist, and a tie from each ankle to the nearer front
/// leg. Her feet rest together before the seat.
constexpr float kWaistTurns[] = {0.51f, 0.57f};
constexpr Vec2 kWaistHull[] = {{0.165f, -0.21f}, {0.08f, 0.04f}, {-0.08f, 0.04f}, {-0.165f, -0.21f}};
constexpr float kWaistRounding = 0.03f, kAnkleTieY = 0.1f, kAnkleTieRounding = 0.035f;
constexpr Vec2 kFrontLeg{0.165f, 0.16f}, kAnkle{0.05f, 0.3f};
/// The lamp stands close before her on the side away from the camera, so that the shot holds both it and her face.
constexpr Vec3 kLampFromChair{-0.65f, 0, 0.3f};
constexpr float kGlareIntensity = 2.5f, kGlareRange = 1.6f;

struct Entry {
    const char* Label;
    const char* Description;
};

/// By option, from 1. Pressure on her mind only: what the player sees is the camera, her and the dark.
constexpr Entry kEntries[] = {
    {"", ""},
    {"Question Her",
     "Ask her the same questions over and over until her answers stop making sense. It doesn't take long, but you "
     "will be late for school."},
    {"Keep the Lamp On",
     "Turn the lamp on her face and stay with her all night, so that she never sleeps. You won't sleep either, and "
     "tomorrow everyone will see it."},
    {"Say Nothing",
     "Sit in the dark with her and say nothing at all, for hours, until the silence is all she can hear. It takes "
     "the whole day: you will miss school."},
    {"Make Promises",
     "Tell her, very calmly, what will happen if she ever tries to leave, and let her think about it. It takes the "
     "whole day and night: you will miss school."},
    {"?????", "She no longer resists. She will follow you to school and do exactly as she is told."},
};

/// By sanity band. Line 0 of each is never said.
constexpr const char* kFullSanityLines[] = {
    "",
    "Where am I? Why is it so dark down here?",
    "Please, my parents will be looking for me. They'll call the police.",
    "I won't tell anyone. I promise. Just untie me and I'll go.",
    "What did I ever do to you? I don't even know you!",
};
constexpr const char* kHighSanityLines[] = {
    "",
    "I didn't sleep. I couldn't. I kept hearing the stairs.",
    "Just tell me what you want. I'll give it to you.",
    "Somebody will notice. Somebody has to notice I'm gone.",
    "Please... I just want to go home.",
};
constexpr const char* kLowSanityLines[] = {
    "",
    "I'll be good. I'll be quiet. I'm being quiet.",
    "Is it morning? I can't tell anymore.",
    "Don't go. Don't leave me alone in the dark again.",
    "I'm sorry. I'm sorry. I'm sorry.",
};
constexpr const char* kNoSanityLines[] = {
    "", "...", "Tell me what to do.", "I'll do anything you say.", "There's nothing left to be scared of.",
};

template <size_t N>
void AddLines(const char* const (&lines)[N], Array<std::string>& texts, Array<AudioClip>& clips) {
    for (const char* line : lines) {
        texts.Add(line);
        clips.Add(*line ? Speech(Speaker::Girl, line) : AudioClip());
    }
}

/// The bone under a node that the script turns, so that angles (0, yaw, -90) leave the tail as it was.
Node& TailPivot(Node& bone, float yaw) {
    Node& rest = bone.Parent()->AddChild("TwintailRest", bone.LocalPosition());
    rest.SetLocalRotation(Inverse(Euler(0, yaw, -90)));
    Node& pivot = rest.AddChild("Twintail", kZero, {0, yaw, -90});
    bone.SetParent(pivot);
    return pivot;
}

/// Snug round her chest and upper arms, on her spine so that they lean with her.
Node& AddRopes(Node& spine) {
    MeshBuilder b;
    b.Paint(kRope).Row(3, {0, 0.05f, 0}, [&] {
        b.Push({0, -0.04f, -0.05f}, {}, {0.82f, 1, 0.88f}).Torus(kZero, 0.19f, 0.012f).Pop();
    });
    Node& ropes = spine.AddChild("RopeGroup");
    ropes.Add<MeshRenderer>(b.Build("Ropes"));
    return ropes;
}

/// A closed loop at height `y` round the convex outline `hull`, kept `rounding` clear of each corner.
std::vector<Vec3> LoopRound(std::span<const Vec2> hull, float y, float rounding) {
    constexpr int kArcSteps = 4;
    Vec2 middle(0);
    for (const Vec2& corner : hull) middle += corner / static_cast<float>(hull.size());
    const auto outward = [&](Vec2 from, Vec2 to) {
        const Vec2 side = glm::normalize(Vec2(to.y - from.y, from.x - to.x));
        return glm::dot(side, (from + to) * 0.5f - middle) >= 0 ? side : -side;
    };
    std::vector<Vec3> path;
    const size_t count = hull.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = hull[(i + count - 1) % count], corner = hull[i], after = hull[(i + 1) % count];
        const Vec2 in = outward(before, corner), out = outward(corner, after);
        const float start = std::atan2(in.y, in.x);
        float turn = std::atan2(out.y, out.x) - start;
        if (turn > kPi) turn -= 2 * kPi;
        if (turn < -kPi) turn += 2 * kPi;
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = start + turn * step / kArcSteps;
            path.push_back({corner.x + rounding * std::cos(angle), y, corner.y + rounding * std::sin(angle)});
        }
    }
    path.push_back(path.front());
    return path;
}

/// What binds her to the chair, in its space so that it stays round its posts and legs.
Node& AddChairRopes(Node& victim) {
    MeshBuilder b;
    b.Paint(kRope);
    for (const float y : kWaistTurns) b.Tube(LoopRound(kWaistHull, y, kWaistRounding), kRopeThickness);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 tie[] = {{side * kFrontLeg.x, kFrontLeg.y}, {side * kAnkle.x, kAnkle.y}};
        b.Tube(LoopRound(tie, kAnkleTieY, kAnkleTieRounding), kRopeThickness);
    }
    Node& ropes = victim.AddChild("ChairRopes");
    ropes.Add<MeshRenderer>(b.Build("ChairRopes"));
    return ropes;
}

/// Coils round the limb just above the joint of `bone`, square to the limb that comes down from `from`.
Node& AddCoils(const Figure& figure, Bone bone, Bone from, float radius, std::string_view name) {
    const BoneRest& rest = RestOf(bone);
    const Vec3 along = Normalized(Inverse(rest.Rotation) * (rest.Position - RestOf(from).Position));
    MeshBuilder b;
    b.Paint(kRope);
    for (const float back : {0.012f, 0.034f}) {
        b.Push(Compose(-along * back, FromToRotation(kUp, along))).Torus(kZero, radius, 0.009f, 12).Pop();
    }
    Node& coils = figure[bone].AddChild(std::string(name));
    coils.Add<MeshRenderer>(b.Build(std::string(name)));
    return coils;
}

Node& AddBlindfold(const Figure& figure) {
    MeshBuilder b;
    b.Paint(paint::kInk).Push({0, 0.005f, -0.075f}, {}, {1, 0.45f, 1.15f}).Torus(kZero, 0.09f, 0.02f).Pop();
    Node& blindfold = figure.Eyes->AddChild("Blindfold");
    blindfold.Add<MeshRenderer>(b.Build("Blindfold"));
    return blindfold;
}

HomePrisonerChanScript& AddFigure(const House& house, Node& victim) {
    const Figure figure = BuildCastFigure(victim, false);
    // Days in the dark have drained her colour.
    figure.Cosmetic->FaceTextures = figure.Cosmetic->SkinTextures = SkinTextures(true);
    figure.Cosmetic->JSON = house.World.FindFirst<JsonScript>();
    figure.Cosmetic->Kidnapped = true;
    figure.Cosmetic->SetEnabled(false);
    figure.CharacterAnimation->Play("f02_kidnapIdle_01");

    auto& chan = victim.Add<HomePrisonerChanScript>();
    chan.HomeCamera = house.Hub;
    chan.Cosmetic = figure.Cosmetic;
    chan.HomeZelvire = house.Zelvire.GetNode();
    chan.Neck = figure[Bone::Neck];
    chan.TwintailR = TailPivot(figure[Bone::RightHair1], 180);
    chan.TwintailL = TailPivot(figure[Bone::LeftHair1], 0);
    chan.RightMindbrokenEye = figure.RightEmptyEye;
    chan.LeftMindbrokenEye = figure.LeftEmptyEye;
    chan.BrightEyes = {figure.RightEyeRenderer->GetNode(), figure.LeftEyeRenderer->GetNode(), figure.RightIrisLight,
                       figure.LeftIrisLight};
    chan.AnkleRopes = {AddCoils(figure, Bone::LeftFoot, Bone::LeftLeg, 0.042f, "LeftAnkleRopes"),
                       AddCoils(figure, Bone::RightFoot, Bone::RightLeg, 0.042f, "RightAnkleRopes")};
    AddCoils(figure, Bone::LeftHand, Bone::LeftForeArm, 0.032f, "LeftWristRopes");
    AddCoils(figure, Bone::RightHand, Bone::RightForeArm, 0.032f, "RightWristRopes");
    house.Hub.RopeGroup = AddRopes(figure[Bone::Spine1]);
    chan.Blindfold = AddBlindfold(figure);
    chan.Character = figure.CharacterAnimation;
    chan.Tripod = house.Hub.Tripod;
    chan.HairRot1 = 8;
    chan.HairRot2 = -6;
    chan.HairRot3 = 2;
    chan.HairRot4 = 0;
    chan.HairRot5 = 14;
    return chan;
}

/// Only the lamp changes the room; the other pressures are the camera, her and the dark.
void AddStaging(Node& room, HomePrisonerScript& menu) {
    const Vec3 at = kPrisonerChairAt + Euler(0, kPrisonerChairYaw, 0) * kLampFromChair;
    Node& lamp = PlaceProp(room, props::StudioLamp(), at, YawOf(kPrisonerChairAt - at));
    lamp.SetName("InterrogationLamp");
    auto& glare = lamp.AddChild("Glare", {0, 1.3f, 0.3f}).Add<Light>(LightType::Point);
    glare.Tint = Color::Hex(paint::kLamp);
    glare.Intensity = kGlareIntensity;
    glare.Range = kGlareRange;
    lamp.SetActive(false);
    menu.Stage = [lamp = Ref<Node>(lamp)](int option) {
        if (option == kLamp) lamp->SetActive(true);
    };
}

void AddMenu(const House& house, HomePrisonerScript& menu) {
    const Ui window = *menu.HomeWindow;
    const Ui card = window.Anchored(Edge::Right).Window("Prisoner", {-330, 40}, {560, 600});
    menu.SanityLabel = card.Text("", {0, 215}, text::kHeading.Sized(40));
    card.Rule({0, 175}, 480);
    // The menu puts its cursor from 465 down in steps of 40; this group brings that under the heading.
    const Ui entries = card.Group("Entries", {0, -315});
    std::vector<std::string> labels;
    for (const Entry& entry : std::span(kEntries).subspan(1)) labels.emplace_back(entry.Label);
    const Menu list = entries.List(labels, {.Top = 425, .Step = 40, .Width = 420, .Style = text::kEntry.Sized(32)});
    menu.Highlight = list.Cursor;
    menu.OptionLabels = list.Labels;
    for (const Entry& entry : kEntries) menu.Descriptions.Add(entry.Description);
    card.Rule({0, -85}, 480);
    menu.DescLabel = card.Text("", {0, -175}, text::kSmall.Wrapped(500, 160));

    menu.Subtitle = house.Screen.Overlay.Text("", {0, -420}, text::kSubtitle);
    const Ui loading = house.Screen.Overlay.Group("NowLoading");
    loading.Text("Late again...", {0, -380}, text::kBanner.Sized(64));
    menu.NowLoading = loading->SetActive(false);
}

}  // namespace

void AddPrisoner(const House& house, Node& room) {
    Node& chair =
        PlaceProp(room, props::Chair(paint::kDarkWood).Solid({0.6f, 1, 0.7f}), kPrisonerChairAt, kPrisonerChairYaw);
    house.Hub.Victim = chair.AddChild("Victim");
    // Her node is the chair's place, and nobody bound leaves no ropes.
    AddChairRopes(*house.Hub.Victim);
    chair.Add<SphereCollider>(2.0f).AsZone();
    auto& detector = chair.Add<HomeZelvireDetectorScript>();

    const Vec3 seat = chair.Position();
    house.AddTrigger(kPrisoner, seat + chair.Forward() * 0.6f, {0.5f, 0.5f}, "Prisoner", seat + kUp * 1.6f);
    house.AddSpot(kPrisoner, seat + chair.Forward() * 1.6f + kUp * 1.2f, seat + kUp * 0.9f);

    HomePrisonerChanScript& chan = AddFigure(house, *house.Hub.Victim);
    chan.ZelvireDetector = detector;

    // The camera creeps in from before her, a little to one side; nothing else is shown.
    Node& rig = chair.AddChild("PressureRig", kUp * 0.6f);
    Node& menu_node = chair.AddChild("PrisonerMenu", kUp * 1.1f);
    menu_node.Add<AudioSource>().At(1, 12);
    auto& menu = house.AddActivity<HomePrisonerScript>(kPrisoner, menu_node);
    house.Hub.Openers[kPrisoner] = [&menu] { menu.Open(); };
    menu.Prisoner = chan;
    auto& tape = *house.Hub.Tripod->Get<HomeVideoCameraScript>();
    tape.HomePrisonerChan = chan;
    tape.HomePrisoner = menu;
    menu.PromptBar = house.Screen.PromptBar;
    menu.TortureDestination = rig.AddChild("TortureDestination", {0.3f, 0.45f, 1.35f}, {0, 195, 0});
    menu.TortureTarget = chair.AddChild("TortureTarget", kUp * 1.0f);
    menu.Jukebox = house.Hub.BasementJukebox;
    menu.FirstTorture = "prisoner_first_flinch";
    menu.Over50Torture = "prisoner_sob";
    menu.Under50Torture = "prisoner_whimper";
    menu.TortureHit = "prisoner_blackout";
    AddLines(kFullSanityLines, menu.FullSanityBanterText, menu.FullSanityBanter);
    AddLines(kHighSanityLines, menu.HighSanityBanterText, menu.HighSanityBanter);
    AddLines(kLowSanityLines, menu.LowSanityBanterText, menu.LowSanityBanter);
    AddLines(kNoSanityLines, menu.NoSanityBanterText, menu.NoSanityBanter);
    AddMenu(house, menu);
    AddStaging(room, menu);
}

}  // namespace zv

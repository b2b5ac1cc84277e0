/*
 * Prepares the rival's confession: the voiced tracks with their subtitles, the marks where the
 * three stand, the camera's viewpoints, the tears and the screen overlays, all held by one script
 * that starts switched off. The tables of timed lines feed both sound and subtitles through
 * VoicedTrack, so an edited line changes the two together. The link to Zelvire's animation is made
 * last, in a deferred step.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/manager/student_manager_script.h"
#include "social/confession/confession_manager_script.h"
#include "social/subtitles/speaker.h"
#include "state/globals/dating_globals.h"

namespace zv {
namespace {

// Her confession, by the time of its voice, which starts 8 s in.
constexpr float kConfessionVoice = 37;
// Times are in seconds and rise down the table. The last line starts at 33, which leaves it 4 of
// the track's 37 seconds.
constexpr TimedLine kConfession[] = {
    {Speaker::Rival, 8.5f, "Ravoza... thank you for coming. I know the note was a little mysterious."},
    {Speaker::Rival, 13, "I've wanted to say this since the first week of school, but I never found the courage."},
    {Speaker::Rival, 18, "You always help whoever needs it, even when nobody is watching. I noticed that."},
    {Speaker::Rival, 23, "And when you laugh at lunch, the whole room feels warmer."},
    {Speaker::Rival, 28, "So... I like you. I really, really like you."},
    {Speaker::Rival, 33, "Would you... go out with me?"},
};
// Passed to Talk as the track's length. The last answer starts at 36, so it has 7 seconds; a
// longer table needs a larger number here.
constexpr float kAcceptedVoice = 43;
constexpr TimedLine kAccepted[] = {
    {Speaker::Ravoza, 1.5f, "Viveda... I didn't expect this at all."},
    {Speaker::Ravoza, 6, "To be honest, I've been looking for a reason to talk to you for weeks."},
    {Speaker::Rival, 11, "Really? You're not just saying that?"},
    {Speaker::Ravoza, 15, "I'm not. I'd like that. I'd like to go out with you."},
    {Speaker::Rival, 20, "I... I'm so happy!"},
    {Speaker::Rival, 25, "Sorry! I didn't mean to cry. These are the good kind of tears."},
    {Speaker::Ravoza, 31, "Then let me walk you home today. If that's all right."},
    {Speaker::Rival, 36, "I'd love that. Let's go together."},
};
constexpr float kRejectedVoice = 51;
// Both speakers share the table in the order they talk. The last line starts at 39.5 and leaves
// 11.5 of the 51 seconds after it.
constexpr TimedLine kRejected[] = {
    {Speaker::Ravoza, 1.5f, "Viveda... thank you. That took a lot of courage."},
    {Speaker::Ravoza, 6.5f, "You're kind, and clever, and I'm glad we're friends."},
    {Speaker::Ravoza, 12, "But I don't feel the same way. I'm sorry."},
    {Speaker::Rival, 17.5f, "Oh... No, it's fine. I understand."},
    {Speaker::Ravoza, 22.5f, "I didn't want to pretend. You deserve someone who is sure."},
    {Speaker::Rival, 28, "You're right. I just... I had to tell you, or I'd always wonder."},
    {Speaker::Ravoza, 34, "I hope we can still talk at lunch, like before."},
    {Speaker::Rival, 39.5f, "Yes... Of course. I'll... see you tomorrow."},
};

// The top of the myth hill, under its tree: he stands with his back to the path, she faces him, and she watches
// from beside the lanterns.
const Vec3 kRavozaAt{0, 6, 97.2f}, kRivalAt{0, 6, 98.1f}, kZelvireAt{6, 6, 96.2f};
// From her mark to Ravoza's is -6 along x and +1 along z, about 80 degrees off the z axis, so she
// looks almost straight at him. Moving either mark calls for a new angle.
constexpr float kZelvireYaw = -80;
// In these pairs the first point is where the camera stands and the second is what it is turned
// to.
const Vec3 kOpeningShot{7.5f, 7.6f, 93.5f}, kOpeningLook{0.4f, 7, 98};
// The view starts 0.3 behind his mark (97.2 - 0.3 = 96.9) and ends above hers, at 98.1. The
// heights are 1.45 and 1.4 over the ground at 6, so the pair depends on both marks.
const Vec3 kHisEyes{0, 7.45f, 96.9f}, kHerFace{0, 7.4f, 98.1f};
// The point looked at is Zelvire's mark raised by 1.4, so it has to follow any change to
// kZelvireAt.
const Vec3 kReactionShot{4.6f, 7.3f, 97.3f}, kReactionLook{6, 7.4f, 96.2f};
constexpr float kFieldOfView = 38;

// Under the eyes, from the head bone, down to the jaw.
const Vec3 kTearsAt{0, 0.07f, 0.108f};
// The distance of one tear from the middle of the face; the two are twice that, 0.08, apart.
constexpr float kEyeApart = 0.04f, kTearWidth = 0.011f, kTearLength = 0.06f;
const Color kTearColor = Color::Hex(0xA9D3E8, 0.85f);

// Fills `subs` and `times` for the caller and returns the sound made from the same lines, so that
// text and voice cannot come from different tables.
AudioClip VoicedTrack(std::span<const TimedLine> lines, float seconds, Array<std::string>& subs, Array<float>& times) {
    ListLines(lines, subs, times);
    return Talk(lines, seconds);
}

// Makes a bare node with a place and a direction but no camera of its own; the scene's one camera
// is built separately in AddRivalConfession.
Node& Viewpoint(Scene& scene, std::string_view name, const Vec3& at, const Vec3& looking_at) {
    Node& view = scene.NewNode(name, at);
    view.LookAt(looking_at);
    return view;
}

// Builds both tears as one mesh on an inactive node, so nothing shows until that node is switched
// on.
Renderer& AddTears(Node& parent) {
    MeshBuilder b;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -kEyeApart : kEyeApart;
        // A slot for each side gives each tear its own material, whose reveal starts at 0.
        b.Slot(side, {.Shader = Shader::Transparent, .Tint = kTearColor, .TearReveal = 0, .TwoSided = true});
        // The top edge lies at the node's height and the tear hangs 0.06 below it. The left one
        // spans x from -0.0455 to -0.0345, half of 0.011 to either side of -0.04.
        b.Quad({x - kTearWidth / 2, -kTearLength, 0}, {x - kTearWidth / 2, 0, 0}, {x + kTearWidth / 2, 0, 0},
               {x + kTearWidth / 2, -kTearLength, 0});
    }
    Node& tears = parent.AddChild("Tears", kTearsAt).SetActive(false);
    auto& renderer = tears.Add<MeshRenderer>(b.Build("Tears"));
    renderer.CastShadows = false;
    return renderer;
}

}  // namespace

// Fills in one script on a node of its own. The sound sources, the camera and the tears hang on
// that node, while the marks and viewpoints are separate nodes of the scene.
void AddRivalConfession(SchoolDay& day) {
    Node& node = day.GetScene().NewNode("RivalConfession");
    auto& confession = node.Add<ConfessionManagerScript>();
    // Nothing in the school calls it yet; switched on, it plays, and Ravoza turns her down if her week went wrong.
    confession.SetEnabled(false);
    // Read once, while the day is built: a count of 1 is enough to set it, and a later change of
    // the global does not reach this field from here.
    confession.Reject = DatingGlobals::RivalSabotaged > 0;

    // The confession goes on a source at once, while the two answers below stay clips on the
    // script, each with its own arrays of lines and times.
    confession.MyAudio = node.Add<AudioSource>(
        VoicedTrack(kConfession, kConfessionVoice, confession.ConfessSubs, confession.ConfessTimes));
    confession.ConfessionAccepted =
        VoicedTrack(kAccepted, kAcceptedVoice, confession.AcceptSubs, confession.AcceptTimes);
    confession.ConfessionRejected =
        VoicedTrack(kRejected, kRejectedVoice, confession.RejectSubs, confession.RejectTimes);
    // Four empty entries keep the one named track at index 4; dropping them would shift it to 0.
    confession.ConfessionMusic = {{}, {}, {}, {}, "music/heartbroken"};
    // Music has a source on a child node, apart from the voice's, so its lower volume leaves the
    // voice alone.
    confession.Jukebox = node.AddChild("Music").Add<AudioSource>("music/daydream").WithVolume(0.4f);
    confession.TearSpeed = 0.2f;

    confession.RavozaSpot = day.GetScene().NewNode("RavozaConfessionSpot", kRavozaAt);
    // The half turn makes her face back along z, from 98.1 towards his mark at 97.2; his mark
    // keeps its default rotation.
    confession.RivalSpot = day.GetScene().NewNode("RivalConfessionStage", kRivalAt, {0, 180, 0});
    confession.ZelvireSpot = day.GetScene().NewNode("ZelvireConfessionSpot", kZelvireAt, {0, kZelvireYaw, 0});
    confession.OriginalPOV = Viewpoint(day.GetScene(), "OriginalPOV", kOpeningShot, kOpeningLook);
    confession.RavozaPOV = Viewpoint(day.GetScene(), "RavozaPOV", kHisEyes, kHerFace);
    confession.ReactionPOV = Viewpoint(day.GetScene(), "ReactionPOV", kReactionShot, kReactionLook);
    // Starts inactive, so this camera does not draw over the ordinary view while the school day
    // runs.
    Node& lens = node.AddChild("ConfessionCamera").SetActive(false);
    Camera& camera = lens.Add<Camera>();
    camera.Depth = 1;
    camera.FieldOfView = kFieldOfView;
    confession.ConfessionCamera = lens;
    confession.Tears = AddTears(node);

    Interface& screen = InterfaceOf(day.GetScene());
    // Starts transparent, since the overlay is there from the moment the day is built.
    confession.Darkness = screen.Overlay.Fade(kTransparent);
    confession.SubtitleLabel = screen.Overlay.Text("", {0, -330}, text::kSubtitle);

    day.Link(confession.StudentManager, confession.Protagonist);
    // Put off because the lookup needs Zelvire's script and rig to exist. Capturing `confession`
    // by reference is sound: it names the script on the node, not a local of this function.
    day.Later(
        [&day, &confession] { confession.Zelvire = Facet<ZelvireRig>(day.The<ZelvireScript>()).CharacterAnimation; });
}

}  // namespace zv

// What tells her that she has been seen, or could be, and the places where she must not be.

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/ui/interface.h"
#include "crime/witness/anti_cheat_script.h"
#include "crime/witness/caution_script.h"
#include "crime/witness/trespass_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

/// Over the main camera, and under the interface.
constexpr float kLovestruckDepth = 1;
// Cameras with a greater depth draw later, so the inset lies over the lovestruck view too.
constexpr float kInsetDepth = 2;
/// So that looking in at the door is not yet trespassing.
constexpr float kThresholdDepth = 0.5f;

// Builds the small picture of whoever has seen her, with its frame and name, and gives it to the
// student manager.
void AddWitnessCamera(SchoolDay& day) {
    auto& witness = day.Add<WitnessCameraScript>("WitnessCamera");
    witness.MyCamera = witness.GetNode().Add<Camera>();
    witness.MyCamera->Depth = kInsetDepth;
    witness.MyCamera->FieldOfView = 45;
    witness.MyCamera->FarClip = 120;
    // The last two numbers are the width and height. At zero the inset covers nothing until it is
    // given a size.
    witness.MyCamera->Viewport = {0.015f, 0.27f, 0, 0};

    Interface& screen = InterfaceOf(day.GetScene());
    witness.UICamera = screen.UICamera;
    witness.Border = screen.Hud.Sprite("InsetBorder");
    // With the pivot on the lower edge, the frame grows upwards from a fixed line when its height
    // changes.
    witness.Border->Pivot = pivot::kBottom;
    const Ui border = *witness.Border;
    border.Ribbon("WITNESS", {0, 6}, 270, palette::kVermilion);
    witness.NameLabel = border.Text("", {0, 72}, text::kHud);
    day.Link(witness.Zelvire);
    day.The<StudentManagerScript>().WitnessCamera = witness;
}

void AddLovestruckCamera(SchoolDay& day) {
    // Kept inactive so that neither the second camera nor the second listener works alongside the
    // main ones.
    Node& node = day.GetScene().NewNode("LovestruckCamera").SetActive(false);
    node.Add<Camera>().Depth = kLovestruckDepth;
    node.Add<AudioListener>();
    day.The<StudentManagerScript>().LovestruckCamera = node;
}

void AddCautionSign(SchoolDay& day) {
    Sprite& sign = day.Hud().Anchored(Edge::BottomRight).Sprite("Caution", {-82, 205}, {120, 108});
    auto& caution = sign.GetNode().Add<CautionScript>();
    caution.Sprite = sign;
    day.Link(caution.Zelvire);
}

// Of the classrooms only her own is open to her. Rooms of kinds not named here are open as well.
bool IsOffLimits(const school::RoomPlan& room) {
    using enum school::RoomKind;
    return room.Kind == Faculty || room.Kind == Infirmary ||
           (room.Kind == Classroom && room.Class != SchoolWorld::kProtagonistClass);
}

void AddTrespassZones(SchoolDay& day) {
    Node& zones = day.GetScene().NewNode("TrespassZones");
    for (const SchoolRoom& room : day.World.Rooms) {
        if (!IsOffLimits(*room.Plan)) continue;
        Node& node = zones.AddChild("TrespassZone", room.Box.Center());
        auto& trespass = node.Add<TrespassScript>();
        // Takes half a metre off every side, height included: a room of 8 by 3 by 10 gets a zone
        // of 7 by 2 by 9, still centred on the room.
        trespass.Zone = node.Add<BoxCollider>(room.Box.Size() - 2 * kThresholdDepth).AsZone();
        // The zones start disabled and are handed to the clock, which holds the list of them.
        trespass.Zone->SetEnabled(false);
        day.The<ClockScript>().TrespassZones.Add(trespass.Zone);
    }
}

void AddOutOfBounds(SchoolDay& day) {
    auto& bounds = day.Add<AntiCheatScript>("OutOfBounds");
    Node& node = bounds.GetNode();
    // Under the whole world, and far down the road.
    node.Add<BoxCollider>(Vec3(600, 20, 600), Vec3(0, -45, 0)).AsZone();
    // This wall covers z from -135 to -115 and reaches 30 above the ground. Both zones sit on the
    // script's own node.
    node.Add<BoxCollider>(Vec3(600, 60, 20), Vec3(0, 0, -125)).AsZone();
    bounds.MyAudio = node.Add<AudioSource>("out_of_bounds");
    // Deferred so that the jukebox need not have been added before this.
    day.Later([&] { bounds.Jukebox = day.The<JukeboxScript>().GetNode(); });
}

}  // namespace

void AddWitnessing(SchoolDay& day) {
    AddWitnessCamera(day);
    AddLovestruckCamera(day);
    AddCautionSign(day);
    AddTrespassZones(day);
    AddOutOfBounds(day);
}

}  // namespace zv

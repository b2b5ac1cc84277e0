/*
 * Puts a radio, a light switch, a piano and vending machines into the school day. AddAppliances is
 * the way in: each helper it calls finds a room or a named place in the world, adds a script to a
 * node there, and fills that script's fields with meshes, sounds and a prompt. What the scripts
 * need as a pattern, the sparks and the cans, is built as a template node and handed over. The
 * helpers take nothing from one another; they share only the day and its scene.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/day/senses.h"
#include "content/effects/particles.h"
#include "content/items/carried.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/props/light_switch_script.h"
#include "school/props/piano_script.h"
#include "school/props/radio_script.h"
#include "school/props/short_lived_script.h"
#include "school/props/vending_machine_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

using namespace paint;

/// Semitones from the recorded note.
constexpr int kPianoTune[] = {-5, 0, 4, 2, 0, 2, 4, 7, 9, 7, 4, 0, 2, 4, 2, -3, -5, 0, 4, 2, 0, -1, 2, 0};

/// Slot 0 is its face, which lights up.
MeshPtr RadioMesh() {
    MeshBuilder b;
    // The face lies at z 0.052 while the case, 0.1 deep around z 0, ends at 0.05. Those 2 mm keep
    // the two surfaces from flickering through each other.
    b.Slot(0, Material::Textured("objects/radio_off")).Glow(0.3f).Panel({0, 0.1f, 0.052f}, {0.3f, 0.15f}, kForward);
    b.Slot(1, {}).Glow(0).Paint(kVermilion).BevelBox({0, 0.1f, 0}, {0.35f, 0.2f, 0.1f}, 0.018f);
    b.Paint(kInk).Tube({{-0.11f, 0.2f, 0}, {-0.1f, 0.25f, 0}, {0.1f, 0.25f, 0}, {0.11f, 0.2f, 0}}, 0.009f, 5);
    b.Paint(kSteel).Cylinder({0.15f, 0.2f, -0.03f}, {0.25f, 0.48f, -0.03f}, 0.004f, 4);
    return b.Build("Radio");
}

// The radio's place is given in the room's own space, so it moves and turns with the club room.
// Carrying and switching on share one prompt: AddCarried makes it with the "Turn On" label, and
// the script then gets that same prompt instead of a second one.
void AddRadio(SchoolDay& day) {
    const Node& room = *day.World.Room("Photography Club").Root;
    Node& node = day.GetScene().NewNode("Radio");
    node.SetPose(room.TransformPoint({-2.45f, 0.4f, 2}), room.Rotation() * Euler(0, 170, 0));
    auto& radio = node.Add<RadioScript>();
    radio.MyRenderer = node.Add<MeshRenderer>(RadioMesh());
    const PickUpScript& carried = AddCarried(node, {.Label = "Radio",
                                                    .A = "Turn On",
                                                    .Pose = CarryPose::Bucket,
                                                    .Grip = Vec3(0, 0.25f, 0),
                                                    .Turn = {0, 90, 0},
                                                    .Upright = true});
    // OffTexture names the same picture that RadioMesh puts on slot 0, so the mesh starts out
    // matching a radio that is off. Change both together.
    radio.OffTexture = Texture::Named("objects/radio_off");
    radio.OnTexture = Texture::Named("objects/radio_on");
    radio.MyAudio = node.Add<AudioSource>("music/radio_show").At(2, 14).WithVolume(0.7f);
    radio.MyAudio->Loop = true;
    radio.AlarmDisc = NewAlarmDisc(day.GetScene());
    radio.Prompt = carried.Prompt;
    radio.Prompt->Noisy = true;
}

// The template carries its own ShortLivedScript with 4.6 seconds, so the lifetime of the sparks is
// set here and not in the light switch.
Node& ElectricityTemplate(Scene& scene) {
    Node& node = scene.NewTemplate("Electricity");
    ParticleSettings sparks = particles::Sparks();
    sparks.Area = {0.5f, 1.2f, 0.5f};
    sparks.StartColor = Color::Hex(0xBFE8FF);
    sparks.EmissionRate = 140;
    sparks.Spread = 180;
    node.Add<ParticleSystem>(sparks);
    node.Add<ShortLivedScript>().Seconds = 4.6f;
    return node;
}

// Makes three separate meshes with one builder: the box in the wall, the cover and the wires. The
// cover is a child node with its own collider and body, because it has to come away from the box,
// and the wires are another child so that they can be scaled on their own.
void ModelLightSwitch(LightSwitchScript& light_switch, Node& node) {
    const Vec3 cover_size{0.13f, 0.18f, 0.02f};
    MeshBuilder b;
    node.Add<MeshRenderer>(b.Paint(kInk).Box({}, {0.1f, 0.15f, 0.008f}).Build("Switch Box"));

    b.Paint(kChalk).BevelBox({}, cover_size, 0.006f).Paint(kVermilion).Box({0, 0, 0.012f}, {0.04f, 0.07f, 0.014f});
    b.Paint(kSlate).Row(2, {0, 0.13f, 0}, [&] { b.Disc({0, -0.065f, 0.011f}, 0.008f, kForward, 6); });
    Node& cover = node.AddChild("Cover", {0, 0, 0.02f});
    cover.Add<MeshRenderer>(b.Build("Switch Cover"));
    cover.Add<BoxCollider>(cover_size).AsPassable();
    light_switch.Panel = cover.Add<Rigidbody>();
    // The body is held from the moment it exists, so the cover stays on the wall until something
    // lets it go.
    light_switch.Panel->Hold();

    for (int wire = 0; wire < 3; ++wire) {
        // The wires start at x -0.03, 0 and 0.03. Their tips spread to twice that, -0.06, 0 and
        // 0.06, and step down through y 0.04, 0 and -0.04, so the three fan out instead of running
        // side by side.
        const float x = 0.03f * static_cast<float>(wire - 1);
        const Vec3 tip{2 * x, 0.04f - 0.04f * static_cast<float>(wire), 0.11f};
        // The builder keeps its glow between shapes. Without Glow(0) here, the second and third
        // wires would take on the glow set for the tip before them.
        b.Glow(0).Paint(Assorted(wire)).Tube(SmoothPath({{x, 0, 0}, {x, 0.03f, 0.06f}, tip}), 0.005f, 4);
        b.Glow().Paint(kLamp).Sphere(tip, 0.008f, 4);
    }
    // A z scale of 0 presses the wires flat into the plane of the box, though they are modelled
    // reaching 0.11 out of the wall. Raising the scale to 1 brings them to full length.
    light_switch.Wires = node.AddChild("Wires").SetLocalScale({1, 1, 0});
    light_switch.Wires->Add<MeshRenderer>(b.Build("Wires"));
}

void AddLightSwitch(SchoolDay& day) {
    Node& node = day.World.Place("LightSwitch").AddChild("LightSwitch");
    auto& light_switch = node.Add<LightSwitchScript>();
    ModelLightSwitch(light_switch, node);
    light_switch.Prompt =
        AddPrompt(node, {.A = "Turn Off", .Y = "Remove Cover", .Offset = {0, 0.2f, 0.05f}, .Reach = 1.9f});
    light_switch.MyAudio = node.Add<AudioSource>().At(3, 12);
    light_switch.Flick = {"switch_on", "switch_off", "switch_shock"};
    light_switch.ElectrocutionSpot = day.World.Place("ElectrocutionSpot");
    light_switch.BathroomLight = day.World.Place("BathroomLight");
    light_switch.Electricity = ElectricityTemplate(day.GetScene());
    light_switch.ReactionTexts = {"", "Hey! Somebody's in here!", "Very funny. Turn it back on!",
                                  "Hello? Is that a power cut?"};
    // One clip is added for each text, in the same order, so an index into ReactionTexts also
    // finds its clip. A line added to the texts gets its clip here without further work.
    for (const std::string& text : light_switch.ReactionTexts)
        light_switch.ReactionClips.Add(Speech(Speaker::Rival, text));
    day.Link(light_switch.Zelvire);
}

// Gives every note of the tune its own audio source, even where a pitch repeats. Notes therefore
// follows kPianoTune one for one, and a note can ring on while the next one starts.
void AddPiano(Node& node) {
    auto& piano = node.Add<PianoScript>();
    piano.Prompt = AddPrompt(node, {.A = "Play", .Offset = {0, 0.95f, 0.35f}, .Reach = 1.9f});
    for (const int semitones : kPianoTune) {
        AudioSource& note = node.Add<AudioSource>("piano_note").At(3, 14);
        // One recording serves for all pitches: a semitone is a factor of 2^(1/12). So 0 leaves
        // the speed at 1, 7 gives about 1.498 and -5 about 0.749. The cast comes before the
        // division, as 7 / 12 in whole numbers would be 0.
        note.Pitch = std::exp2(static_cast<float>(semitones) / 12);
        piano.Notes.Add(note);
    }
}

Node& CanTemplate(Scene& scene) {
    MeshBuilder b;
    // Three cylinders inside one another make the can. The steel one is thinnest but longest, 0.06
    // each way against 0.052, so 8 mm of it show as a rim at each end; the paper band is 1 mm
    // wider than the red body, so it shows on top.
    b.Paint(kSteel).Cylinder({0, -0.06f, 0}, {0, 0.06f, 0}, 0.029f, 8);
    b.Paint(kVermilion).Cylinder({0, -0.052f, 0}, {0, 0.052f, 0}, 0.033f, 8);
    b.Paint(kPaper).Cylinder({0, -0.015f, 0}, {0, 0.02f, 0}, 0.034f, 8);
    Node& can = scene.NewTemplate("Can");
    can.Add<MeshRenderer>(b.Build("Can"));
    can.Add<AudioSource>("can_drop").Playing().At(2, 10);
    can.Add<BoxCollider>(Vec3(0.064f, 0.12f, 0.064f)).AsPassable();
    can.Add<Rigidbody>();
    return can;
}

// All the machines share one can template, so a change to it reaches each of them. CanSpawn is a
// child of the machine, which keeps the spot at its front whichever way the machine is turned.
void AddVendingMachines(SchoolDay& day) {
    Node& can = CanTemplate(day.GetScene());
    for (const Ref<Node>& node : day.World.Places("VendingMachine")) {
        auto& machine = node->Add<VendingMachineScript>();
        machine.Prompt = AddPrompt(*node, {.A = "Buy Drink", .Offset = {0, 1.1f, 0.4f}});
        machine.CanSpawn = node->AddChild("CanSpawn", {-0.1f, 0.3f, 0.45f});
        machine.Can = can;
    }
}

}  // namespace

void AddAppliances(SchoolDay& day) {
    AddRadio(day);
    AddLightSwitch(day);
    AddPiano(day.World.Place("Piano"));
    AddVendingMachines(day);
}

}  // namespace zv

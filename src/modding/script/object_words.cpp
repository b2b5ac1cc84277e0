/*
 * Carries out the script commands that work on scene objects and lists them in one table, which
 * ObjectWords hands out. A handler gets the parsed line, reads its fields by number, finds its
 * objects and changes them, then returns Advance; the two walking commands return through Hold and
 * stay on their line for a time. A component that a command needs and can't find goes to FailLine,
 * while a named child that isn't there is passed over. Some commands work together through
 * remembered objects: the editor's current object, and EditObject and Portal on the module.
 */
#include <array>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "modding/components/loop_animation.h"
#include "modding/editor/old_edit_script.h"
#include "modding/editor/pose_mod.h"
#include "modding/editor/transform_line.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/holding.h"
#include "modding/script/object_reach.h"
#include "modding/script/script_line.h"
#include "modding/script/skeleton_binding.h"
#include "player/prompts/prompt_script.h"
#include "school/student/student_basics.h"

namespace zv {
namespace {

constexpr std::string_view kPoses = "PoseMode/Poses";
constexpr int kPromptButtonsHidden = 3;

Quat QuaternionAt(const ScriptLine& line, size_t index) {
    const float x = line.FloatQ(index), y = line.FloatQ(index + 1), z = line.FloatQ(index + 2);
    return {line.FloatQ(index + 3), x, y, z};
}

// Gets a component the command can't work without. FailLine does not come back, so the reference
// returned points at a real component.
template <class T>
T& Part(Node& node) {
    const Ref<T> part = node.Get<T>();
    if (!part) FailLine();
    return *part;
}

// EditorObject proves only that the editor's slot exists; this check proves that there is an
// object in it. The module's own slots go through it too.
Node& Slot(const Ref<Node>& slot) {
    if (!slot) FailLine();
    return *slot;
}

/// The first descendant of that name, the object itself and inactive ones included.
Node* DescendantNamed(Node& node, const std::string& name) {
    return node.FindDescendant(name).Get();
}

// -- Activation, parents and copies.

LineEnd Activate(ScriptLine& line) {
    Node& node = line.Object(1);
    node.SetActive(line.Bool(2));
    return LineEnd::Advance;
}

LineEnd ActivateChild(ScriptLine& line) {
    Node& node = line.Object(1);
    const bool active = line.Bool(3);
    if (Node* child = DescendantNamed(node, line.Text(2))) child->SetActive(active);
    return LineEnd::Advance;
}

LineEnd ActivateChildAll(ScriptLine& line) {
    Node& node = line.Object(1);
    const std::string& name = line.Text(2);
    const bool active = line.Bool(3);
    // Search::All brings in the switched-off parts, without which this command could turn parts
    // off but not on again.
    for (Node* child : node.Descendants(Search::All)) {
        if (child->Name() == name) child->SetActive(active);
    }
    return LineEnd::Advance;
}

LineEnd Attach(ScriptLine& line) {
    AttachOrFail(line.Object(1), line.Object(2), true);
    return LineEnd::Advance;
}

// The zeroing comes before the change of parent, so it works against the old one. With the old
// parent at x = 2 and the new at x = 10, keep true leaves the object at world x = 2, and keep
// false carries the zero local values over and puts it at 10. An object without a parent is zeroed
// to the world's origin first.
LineEnd Attach2(ScriptLine& line) {
    Node& child = line.Object(1);
    Node& parent = line.Object(2);
    const bool keep = line.Bool(3);
    // Checked before the zeroing, so that a refused parent leaves the object as it was.
    if (parent.IsWithin(child)) FailLine();
    child.SetLocalPosition(kZero);
    child.SetLocalEulerAngles(kZero);
    AttachOrFail(child, parent, keep);
    return LineEnd::Advance;
}

LineEnd Attach3(ScriptLine& line) {
    AttachOrFail(line.Object(1), line.Object(2), line.Bool(3));
    return LineEnd::Advance;
}

LineEnd Attach4(ScriptLine& line) {
    Node& child = line.Object(1);
    // Hanging comes first, so the zeros that follow count from the new parent's pivot whatever
    // keep says. A refused parent fails the line here, before the object's placement is touched.
    AttachOrFail(child, line.Object(2), line.Bool(3));
    child.SetLocalPosition(kZero);
    child.SetLocalEulerAngles(kZero);
    return LineEnd::Advance;
}

LineEnd AttachSkinnedMeshTo(ScriptLine& line) {
    BindToSkeleton(line.Object(1), line.Object(2));
    return LineEnd::Advance;
}

LineEnd UnAttach(ScriptLine& line) {
    line.Object(1).SetParent(nullptr, Keep::WorldPose);
    return LineEnd::Advance;
}

// The pose given is in world space and no parent is passed, so a copy of a child does not hang
// under the child's parent. The copy is named at once, so that later lines can tell it from the
// original.
Node& CopyAtRoot(const Node& original, const Vec3& position, const Quat& rotation, const std::string& name) {
    Node& copy = Instantiate(original, position, rotation);
    copy.SetName(name);
    return copy;
}

LineEnd Duplicate(ScriptLine& line) {
    const Node& original = line.Object(1);
    CopyAtRoot(original, original.Position(), original.Rotation(), line.Text(2));
    return LineEnd::Advance;
}

LineEnd Duplicate2(ScriptLine& line) {
    const Node& original = line.Object(1);
    const Vec3 position = line.VectorQ(2);
    const Quat rotation = QuaternionAt(line, 5);
    CopyAtRoot(original, position, rotation, line.Text(9));
    return LineEnd::Advance;
}

LineEnd DuplicateChild(ScriptLine& line) {
    Node& node = line.Object(1);
    const std::string& name = line.Text(3);
    if (Node* child = DescendantNamed(node, line.Text(2)))
        CopyAtRoot(*child, child->Position(), child->Rotation(), name);
    return LineEnd::Advance;
}

LineEnd RenameRef(ScriptLine& line) {
    line.Object(1).SetName(line.Text(2));
    return LineEnd::Advance;
}

LineEnd RenameRefChild(ScriptLine& line) {
    Node& node = line.Object(1);
    const std::string& name = line.Text(3);
    if (Node* child = DescendantNamed(node, line.Text(2))) child->SetName(name);
    return LineEnd::Advance;
}

// -- Placement.

LineEnd RefPosition(ScriptLine& line) {
    line.Object(1).SetPosition(line.VectorQ(2));
    return LineEnd::Advance;
}

LineEnd RefLocalPosition(ScriptLine& line) {
    line.Object(1).SetLocalPosition(line.VectorQ(2));
    return LineEnd::Advance;
}

LineEnd RefPositionRef(ScriptLine& line) {
    // Only the position is copied, and only once: the object keeps its own rotation and scale, and
    // a later move of the other one is not copied.
    line.Object(1).SetPosition(line.Object(2).Position());
    return LineEnd::Advance;
}

LineEnd RefRotation(ScriptLine& line) {
    line.Object(1).SetRotation(QuaternionAt(line, 2));
    return LineEnd::Advance;
}

LineEnd RefRotation3(ScriptLine& line) {
    line.Object(1).SetEulerAngles(line.VectorQ(2));
    return LineEnd::Advance;
}

LineEnd RefLocalRotation3(ScriptLine& line) {
    line.Object(1).SetLocalEulerAngles(line.VectorQ(2));
    return LineEnd::Advance;
}

LineEnd RefScale(ScriptLine& line) {
    line.Object(1).SetLocalScale(line.VectorQ(2));
    return LineEnd::Advance;
}

LineEnd RefPosition2(ScriptLine& line) {
    Node& node = Slot(EditorObject(line));
    node.SetPosition(line.VectorQ(1));
    return LineEnd::Advance;
}

LineEnd RefRotation2(ScriptLine& line) {
    Node& node = Slot(EditorObject(line));
    node.SetRotation(QuaternionAt(line, 1));
    return LineEnd::Advance;
}

LineEnd EditObjectLocalPosition(ScriptLine& line) {
    // This is the object chosen by the command EditObject. SetEditObject and FindTransform fill
    // the editor's slot, a different one, and have no effect here.
    Slot(line.Module.EditObject).SetLocalPosition(line.VectorQ(1));
    return LineEnd::Advance;
}

LineEnd ClassSeatPosition(ScriptLine& line) {
    // Portal is filled by SaveClassSeat, so that command has to come first; with nothing in Portal
    // the line fails.
    Slot(line.Module.Portal).SetPosition(line.VectorQ(1));
    return LineEnd::Advance;
}

LineEnd ObjPosition(ScriptLine& line) {
    const Vec3 from = line.VectorQ(1);
    const Vec3 to = line.VectorQ(4);
    // The matches are gathered in full before the first one moves, so a move can't change which
    // objects are chosen. With no match nothing moves and the script goes on.
    for (Node* node : ObjectsAt(line.Module.GetScene(), from)) node->SetPosition(to);
    return LineEnd::Advance;
}

// -- Choosing objects.

LineEnd EditObject(ScriptLine& line) {
    line.Module.EditObject = line.Object(1);
    return LineEnd::Advance;
}

LineEnd SetEditObject(ScriptLine& line) {
    Node& node = line.Object(1);
    EditorObject(line) = node;
    return LineEnd::Advance;
}

LineEnd FindTransform(ScriptLine& line) {
    Ref<Node>& current = EditorObject(line);
    const std::string& name = line.Text(1);
    // Without a break each match overwrites the one before: with three objects of that name, the
    // third one visited stays in the slot. Switched-off objects are not visited.
    for (Node* node : line.Module.GetScene().Nodes(Search::Active)) {
        if (node->Name() == name) current = *node;
    }
    return LineEnd::Advance;
}

LineEnd SetEditObjectToEditCharacter(ScriptLine& line) {
    // This call must stay first: it fails the line when there is no editor, and the next statement
    // follows mPoseMode without a check of its own.
    Ref<Node>& current = EditorObject(line);
    const Ref<StudentScript>& student = line.Module.mPoseMode->EditCharacter;
    if (!student) FailLine();
    current = Facet<Behaviour>(student).GetNode();
    return LineEnd::Advance;
}

LineEnd SetEditObjectToClassSeat(ScriptLine& line) {
    Ref<Node>& current = EditorObject(line);
    current = ClassSeat(line);
    return LineEnd::Advance;
}

LineEnd SaveClassSeat(ScriptLine& line) {
    // Stores a reference to the spot and not its coordinates, so ClassSeatPosition later moves the
    // spot itself.
    line.Module.Portal = ClassSeat(line);
    return LineEnd::Advance;
}

// -- Editor components and poses.

LineEnd RefOldEditSystem(ScriptLine& line) {
    // RefStatic looks for this component and fails on an object without it, so a script gives the
    // object this command first.
    line.Object(1).Add<qz_OldEditScript>();
    return LineEnd::Advance;
}

LineEnd RefStatic(ScriptLine& line) {
    qz_OldEditScript& edit = Part<qz_OldEditScript>(line.Object(1));
    edit.Static = line.Bool(2);
    return LineEnd::Advance;
}

/// Line by line, so a bone that finds nothing fails the line there and what came before stays.
LineEnd RefLoadPose(ScriptLine& line) {
    Node& node = line.Object(1);
    const std::string path = line.File(2, kPoses) + ".txt";
    // The editor's choice changes before the file is read, so it stands even when the file can't
    // be read or a bone is missing.
    EditorObject(line) = node;
    const auto lines = qz_CutsceneModule::ReadScript(path);
    if (!lines) FailLine();
    for (const std::string& text : *lines) {
        const Ref<Node> bone = qz_PoseMod::FindBone(node, TransformLine::Read(text).Name);
        if (!bone) FailLine();
        qz_PoseMod::LoadTransform(text, *bone);
    }
    return LineEnd::Advance;
}

// -- Animation of any object.

LineEnd RefExistingAnimationPlay(ScriptLine& line) {
    Part<Animation>(line.Object(1)).Play(line.Text(2));
    return LineEnd::Advance;
}

LineEnd RefExistingAnimationCrossfade(ScriptLine& line) {
    Part<Animation>(line.Object(1)).CrossFade(line.Text(2));
    return LineEnd::Advance;
}

LineEnd RefExistingAnimationPlayLoop(ScriptLine& line) {
    Node& node = line.Object(1);
    const std::string& clip = line.Text(2);
    EditorObject(line) = node;
    Part<Animation>(node).Play(clip);
    qz_LoopAnimation& marker = Part<qz_LoopAnimation>(node);
    // LoopTheClip takes no arguments, so the clip, the loop flag and the character are put on the
    // marker before the call. An object without a StudentScript leaves the character empty.
    marker.LoopAnimation = clip;
    marker.Loop = true;
    marker.ThisCharacter = node.Get<StudentScript>();
    marker.LoopTheClip();
    return LineEnd::Advance;
}

LineEnd RefExistingAnimationStop(ScriptLine& line) {
    Node& node = line.Object(1);
    // The flag goes down before the clips stop, so the marker is not still set to loop once they
    // have. An object may carry several Animation components; all of them are stopped.
    Part<qz_LoopAnimation>(node).Loop = false;
    for (Animation* animation : node.GetAll<Animation>()) animation->Stop();
    return LineEnd::Advance;
}

// -- Timed movement.

LineEnd RefMoveSomething(ScriptLine& line) {
    // Hold ends the run until the next frame, when the whole handler starts over. The mover, the
    // direction object and the speed are therefore looked up again each frame, so a direction
    // object that moves bends the path.
    CharacterController& mover = Part<CharacterController>(line.Object(1));
    const Vec3 direction = line.Object(2).Position();
    const float speed = line.FloatQ(4);
    // The position is used at full length, not as a unit vector: a direction object at (0, 0, 2)
    // with speed 3 asks the mover for 6 units a second, or 0.12 in a frame of 0.02 seconds.
    // Multiplying by the frame time keeps that pace the same at any frame rate.
    return Hold(line, 3, [&] { mover.Move(direction * speed * Time::Delta()); });
}

LineEnd RefMoveVector3(ScriptLine& line) {
    CharacterController& mover = Part<CharacterController>(line.Object(1));
    const float speed = line.FloatQ(3);
    const Vec3 direction = line.VectorQ(4);
    // Time is added before it is compared, and equality still holds the line. With 1 second and
    // frames of 0.25 from a timer at 0, the first four frames reach 1.0 and stay, the fifth
    // reaches 1.25 and ends it, so Move is called five times. Hold then sets the timer back to 0
    // for the next line that uses it.
    return Hold(line, 2, [&] { mover.Move(direction * speed * Time::Delta()); });
}

// -- Prompts, colliders, colours and labels.

LineEnd RefPrompts(ScriptLine& line) {
    PromptScript& prompt = Part<PromptScript>(line.Object(1));
    const bool hide = line.Bool(2);
    // Indices 0, 1 and 2 are written; any further button keeps its setting, and RefPrompts3 can
    // reach it.
    for (int button = 0; button < kPromptButtonsHidden; ++button) prompt.HideButton[button] = hide;
    return LineEnd::Advance;
}

LineEnd RefPrompts3(ScriptLine& line) {
    PromptScript& prompt = Part<PromptScript>(line.Object(1));
    const int button = line.IntQ(2);
    const bool hide = line.Bool(3);
    // The index is checked before the write: with four buttons, 0 to 3 pass, and -1 or 4 fails the
    // line with nothing changed. std::ssize gives a signed size, so the int is compared without a
    // conversion to unsigned.
    if (button < 0 || button >= std::ssize(prompt.HideButton)) FailLine();
    prompt.HideButton[button] = hide;
    return LineEnd::Advance;
}

LineEnd RefEnablePrompt(ScriptLine& line) {
    PromptScript& prompt = Part<PromptScript>(line.Object(1));
    prompt.SetEnabled(line.Bool(2));
    return LineEnd::Advance;
}

LineEnd IgnoreCol(ScriptLine& line) {
    Collider& own = Part<Collider>(line.Object(1));
    const std::string& name = line.Text(2);
    for (Collider* other : line.Module.GetScene().FindAll<Collider>()) {
        // The name is compared with the object that carries the collider, so a collider on a
        // differently named child is not met. Only colliders found at this moment are covered; one
        // that is made or enabled later needs the line run again.
        if (other != &own && other->IsEnabled() && other->GetNode().Name() == name) own.IgnoreCollision(*other);
    }
    return LineEnd::Advance;
}

// R picks the kind of renderer looked for, which lets three words in the table share this handler.
// It tints the one material GetMaterial gives, where ChildMeshColor goes through the renderer's
// whole list.
template <class R>
LineEnd Colour(ScriptLine& line) {
    R& renderer = Part<R>(line.Object(1));
    renderer.GetMaterial().Tint = ColourAt(line, 2);
    return LineEnd::Advance;
}

LineEnd ChildMeshColor(ScriptLine& line) {
    Node& node = line.Object(1);
    const std::string& name = line.Text(2);
    for (Node* child : node.Descendants(Search::All)) {
        if (child->Name() != name) continue;
        for (MeshRenderer* renderer : child->GetAll<MeshRenderer>()) {
            // ColourAt is called for each material and not once before the loops, since each read
            // of a "?" field can give another number. One call up front would paint every part the
            // same random colour.
            for (Material& material : renderer->Materials) material.Tint = ColourAt(line, 3);
        }
    }
    return LineEnd::Advance;
}

LineEnd ChildSkinnedMeshColor(ScriptLine& line) {
    Node& node = line.Object(1);
    Node* child = DescendantNamed(node, line.Text(2));
    // No such child ends the line quietly, but a child that is there without a SkinnedMeshRenderer
    // fails it in the next step.
    if (!child) return LineEnd::Advance;
    SkinnedMeshRenderer& renderer = Part<SkinnedMeshRenderer>(*child);
    renderer.GetMaterial().Tint = ColourAt(line, 3);
    return LineEnd::Advance;
}

LineEnd LabelText(ScriptLine& line) {
    Part<Label>(line.Object(1)).Text = line.Text(2);
    return LineEnd::Advance;
}

// The field text names the fields in order, split by colons and counted from 1: in
// "object:child:on", on is field 3, which ActivateChild reads with Bool(3). Nothing here ties the
// text to the numbers in a handler, so the two must be changed together. The array works out its
// own length, so a new entry needs no count.
constexpr std::array kWords{
    ScriptWord{"Activate", Activate, "object:on",
               "Switches the object on (true) or off (false). Names find only objects that are on, so switch one back "
               "on with ActivateChild from an object above it."},
    ScriptWord{"ActivateChild", ActivateChild, "object:child:on",
               "Switches the first part of the object with that name on or off; switched-off parts and the object "
               "itself count."},
    ScriptWord{"ActivateChildAll", ActivateChildAll, "object:child:on",
               "Switches every part of the object with that name on or off."},
    ScriptWord{"Attach", Attach, "object:parent",
               "The object hangs under the parent and stays where it is in the world. An object can't hang under "
               "itself or under anything that hangs under it: the line then waits."},
    ScriptWord{"Attach2", Attach2, "object:parent:keep",
               "Moves the object to its old parent's pivot, then hangs it under the parent; with keep false it "
               "moves to the new parent's pivot."},
    ScriptWord{"Attach3", Attach3, "object:parent:keep",
               "Hangs the object under the parent; keep true leaves it where it is in the world, false moves it "
               "with the parent."},
    ScriptWord{"Attach4", Attach4, "object:parent:keep",
               "Hangs the object under the parent, exactly at the parent's pivot."},
    ScriptWord{"AttachSkinnedMeshTo", AttachSkinnedMeshTo, "model:skeleton",
               "Each part of the model joins the skeleton's part of the same name, so that the model moves with it."},
    ScriptWord{"UnAttach", UnAttach, "object",
               "The object leaves its parent and stands on its own, where it is in the world."},
    ScriptWord{"DeAttach", UnAttach, "object", "The same as UnAttach."},
    ScriptWord{"Duplicate", Duplicate, "object:new name",
               "Makes a copy of the object where it stands, with the new name."},
    ScriptWord{"Duplicate2", Duplicate2, "object:x:y:z:qx:qy:qz:qw:new name",
               "Makes a copy of the object at that place and turn (a quaternion), with the new name."},
    ScriptWord{"DuplicateChild", DuplicateChild, "object:child:new name",
               "Copies the first part of the object with that name, where it is, as an object of its own."},
    ScriptWord{"RenameRef", RenameRef, "object:new name", "Gives the object a new name."},
    ScriptWord{"RenameRefChild", RenameRefChild, "object:child:new name",
               "Gives the first part of the object with that name a new name."},
    ScriptWord{"RefPosition", RefPosition, "object:x:y:z", "Puts the object at that place in the world."},
    ScriptWord{"RefLocalPosition", RefLocalPosition, "object:x:y:z",
               "Puts the object at that place relative to its parent."},
    ScriptWord{"RefPositionRef", RefPositionRef, "object:other", "Puts the object where the other one is."},
    ScriptWord{"RefRotation", RefRotation, "object:qx:qy:qz:qw", "Turns the object to that quaternion in the world."},
    ScriptWord{"RefRotation3", RefRotation3, "object:x:y:z",
               "Turns the object to those angles in degrees in the world."},
    ScriptWord{"RefLocalRotation3", RefLocalRotation3, "object:x:y:z",
               "Turns the object to those angles in degrees relative to its parent."},
    ScriptWord{"RefScale", RefScale, "object:x:y:z", "Sizes the object by those factors."},
    ScriptWord{"RefPosition2", RefPosition2, "x:y:z", "Puts the editor's current object at that place in the world."},
    ScriptWord{"RefRotation2", RefRotation2, "qx:qy:qz:qw",
               "Turns the editor's current object to that quaternion in the world."},
    ScriptWord{"EditObjectLocalPosition", EditObjectLocalPosition, "x:y:z",
               "Puts the script's edit object at that place relative to its parent."},
    ScriptWord{"ClassSeatPosition", ClassSeatPosition, "x:y:z",
               "Puts the class seat saved by SaveClassSeat at that place in the world."},
    ScriptWord{"ObjPosition", ObjPosition, "x:y:z:new x:new y:new z",
               "Moves every object standing at the first place (to three decimals) to the second."},
    ScriptWord{"EditObject", EditObject, "object", "The object becomes the script's edit object."},
    ScriptWord{"SetEditObject", SetEditObject, "object", "The object becomes the editor's current object."},
    ScriptWord{"FindTransform", FindTransform, "name",
               "The last object of that name becomes the editor's current object; with none, it stays."},
    ScriptWord{"SetEditObjectToEditCharacter", SetEditObjectToEditCharacter, "",
               "The student chosen in the editor becomes its current object."},
    ScriptWord{"SetEditObjectToClassSeat", SetEditObjectToClassSeat, "",
               "Her class seat spot becomes the editor's current object."},
    ScriptWord{"SaveClassSeat", SaveClassSeat, "", "Remembers her class seat spot for ClassSeatPosition."},
    ScriptWord{"RefOldEditSystem", RefOldEditSystem, "object",
               "The editor's keys can now move the object, and saved scenes keep it."},
    ScriptWord{"RefStatic", RefStatic, "object:on",
               "Sets whether an object given RefOldEditSystem stays still while edited."},
    ScriptWord{"RefLoadPose", RefLoadPose, "object:pose",
               "Makes the object the editor's current one and puts the pose file PoseMode/Poses/POSE.txt on its "
               "bones."},
    ScriptWord{"RefExistingAnimationPlay", RefExistingAnimationPlay, "object:clip", "Plays one of the object's clips."},
    ScriptWord{"RefExistingAnimationCrossfade", RefExistingAnimationCrossfade, "object:clip",
               "Blends smoothly into one of the object's clips."},
    ScriptWord{"RefExistingAnimationPlayLoop", RefExistingAnimationPlayLoop, "object:clip",
               "Makes the object the editor's current one and plays its clip on a loop; the object needs a loop "
               "marker."},
    ScriptWord{"RefExistingAnimationStop", RefExistingAnimationStop, "object",
               "Stops the object's loop and all its clips; the object needs a loop marker."},
    ScriptWord{"RefMoveSomething", RefMoveSomething, "mover:direction object:seconds:speed",
               "Walks the mover for that long along the direction object's position taken as an arrow."},
    ScriptWord{"RefMoveVector3", RefMoveVector3, "mover:seconds:speed:x:y:z",
               "Walks the mover for that long along the arrow (x, y, z)."},
    ScriptWord{"RefPrompts", RefPrompts, "object:hide", "Hides (true) or shows (false) the object's three prompts."},
    ScriptWord{"RefPrompts3", RefPrompts3, "object:button:hide", "Hides or shows one of the object's prompts."},
    ScriptWord{"RefEnablePrompt", RefEnablePrompt, "object:on", "Switches the object's prompt on or off."},
    ScriptWord{"Prompt.Enabled", RefEnablePrompt, "object:on", "The same as RefEnablePrompt."},
    ScriptWord{"IgnoreCol", IgnoreCol, "object:name", "The object passes through every object of that name."},
    ScriptWord{"MeshColor", Colour<MeshRenderer>, "object:r:g:b", "Colours the object's model (0 to 1 each)."},
    ScriptWord{"SkinnedMeshColor", Colour<SkinnedMeshRenderer>, "object:r:g:b", "Colours the object's bending model."},
    ScriptWord{"RendererColor", Colour<Renderer>, "object:r:g:b", "Colours the object's model of any kind."},
    ScriptWord{"ChildMeshColor", ChildMeshColor, "object:child:r:g:b",
               "Colours every model of every part with that name; \"?\" gives each its own random colour."},
    ScriptWord{"ChildSkinnedMeshColor", ChildSkinnedMeshColor, "object:child:r:g:b",
               "Colours the bending model of the first part with that name."},
    ScriptWord{"LabelText", LabelText, "object:text", "Writes the text on the object's label."},
};

}  // namespace

// The span only points at kWords. The table is constant and lives as long as the program, so
// callers may keep the span.
std::span<const ScriptWord> ObjectWords() {
    return kWords;
}

}  // namespace zv

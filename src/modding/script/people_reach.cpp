/*
 * Gives commands about characters their shared steps: hanging an object on someone, reaching a
 * head or an animation, and copying clips from one Animation to another. The functions that gather
 * clips from the scene all end in AddClipsOf. Something required that is missing fails the line,
 * so callers need no checks on what they get back.
 */
#include "modding/script/people_reach.h"

#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/animation/animation.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/script_line.h"
#include "school/staff/delinquent_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

constexpr int kOnce = 0, kLoop = 1;

/// A source that is missing fails the line; one that has no animation has no clips to give.
void AddClipsOn(Animation& to, const Ref<Node>& source) {
    if (!source) FailLine();
    if (const Ref<Animation> from = source->GetInChildren<Animation>(Search::All)) AddClipsOf(to, *from);
}

}  // namespace

// A command can call this by itself before it changes anything; HangUnder repeats the check.
void CheckCanHang(const Node& node, const Node& parent) {
    if (parent.IsWithin(node)) FailLine();
}

void HangUnder(Node& node, Node& parent) {
    CheckCanHang(node, parent);
    if (!node.SetParent(parent, Keep::LocalPose)) FailLine();
}

Node& HeadOf(StudentScript& student) {
    const Ref<Node>& head = Facet<StudentBody>(student).Head;
    if (!head) FailLine();
    return *head;
}

Animation& AnimationOn(Node& node) {
    const Ref<Animation> animation = node.GetInChildren<Animation>(Search::All);
    if (!animation) FailLine();
    return *animation;
}

void SetWrapByMode(Animation& animation, std::string_view clip, const ScriptLine& line, size_t mode_field) {
    ClipState& state = animation[clip];
    // Mode 0 plays once, 1 loops, and any other number, such as 2 or -1, goes back and forth.
    state.Wrap = line.IntQ(mode_field) == kOnce   ? WrapMode::Once
                 : line.IntQ(mode_field) == kLoop ? WrapMode::Loop
                                                  : WrapMode::PingPong;
}

// Adds b's motion under the name a, so whatever plays a by name shows b. The name b still works.
void ReplaceClip(Animation& animation, std::string_view a, std::string_view b) {
    const Clip& motion = animation[b].GetClip();
    animation.AddClip(motion, a);
}

void AddClipsOf(Animation& to, Animation& from) {
    for (const std::string& name : from.ClipNames()) {
        // Clips are compared by address, so an equal clip loaded separately counts as another and
        // is added.
        const Clip& clip = from[name].GetClip();
        // A clip she already plays under that name is left alone, so that it is not stopped.
        if (to.Has(name) && &to[name].GetClip() == &clip) continue;
        to.AddClip(clip, name);
    }
}

void AddDelinquentClips(const ScriptLine& line, Animation& to) {
    for (DelinquentScript* delinquent : line.Module.GetScene().FindAll<DelinquentScript>(Search::All)) {
        // Clips taken from earlier delinquents stay when this fails; with no delinquents in the
        // scene nothing is added.
        if (!delinquent->CharacterAnimation) FailLine();
        AddClipsOf(to, *delinquent->CharacterAnimation);
    }
}

void AddMinigameAndAssetClips(const ScriptLine& line, Animation& to) {
    const Ref<PickpocketMinigameScript> minigame =
        line.Module.GetScene().FindFirst<PickpocketMinigameScript>(Search::All);
    if (!minigame) FailLine();
    // All three sources must be there, though one without an animation merely adds nothing.
    AddClipsOn(to, minigame->GetNode());
    AddClipsOn(to, line.Module.AssetsObj);
    AddClipsOn(to, line.Module.NewAsset);
}

const std::shared_ptr<Texture>& OpenedTexture(const ScriptLine& line) {
    if (!line.Module.tex) FailLine();
    return line.Module.tex;
}

const std::shared_ptr<Texture>& OpenedTexture2(const ScriptLine& line) {
    if (!line.Module.tex2) FailLine();
    return line.Module.tex2;
}

}  // namespace zv

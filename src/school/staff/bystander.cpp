/*
 * Gives people a captioned voice, eyes and a head that turns. `Sees` builds on the frustum from
 * `VisionCone::From` and casts its line only when her bounds lie within it, which spares the
 * physics query for watchers who face elsewhere.
 */
#include "school/staff/bystander.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

constexpr float kFarthestHeadTurn = 70;

}  // namespace

float CaptionedVoice::SayAs(zv::Speaker speaker, std::string_view line) const {
    Caption->Text = line;
    // Comes before the length is read, which is that of the clip now in the source.
    Source->Play(Speech(speaker, line));
    return Source->Clip.Length();
}

bool CaptionedVoice::IsSpeaking() const {
    return Source->IsPlaying();
}

void CaptionedVoice::ClearCaption() const {
    if (Caption) Caption->Text.clear();
}

void CaptionedVoice::ClearCaptionIfSilent() const {
    if (!IsSpeaking()) ClearCaption();
}

Frustum VisionCone::From(const Node& eyes) const {
    // A field of 60 degrees gives a slope of 0.577. Depth runs along positive z, with `NearClip`
    // landing on -1 and `FarClip` on 1.
    const float slope = std::tan(glm::radians(FieldOfView) / 2), depth = FarClip - NearClip;
    Mat4 lens(0);
    lens[0].x = 1 / (slope * Aspect);
    lens[1].y = 1 / slope;
    lens[2] = Vec4(0, 0, (FarClip + NearClip) / depth, 1);
    lens[3] = Vec4(0, 0, -2 * FarClip * NearClip / depth, 0);
    const Quat back = Inverse(eyes.Rotation());
    return Frustum(lens * Compose(back * -eyes.Position(), back));
}

bool Sees(const Node& watcher, const Node& eyes, const VisionCone& cone, const ZelvireScript& zelvire,
          const Vec3& point) {
    if (!cone.From(eyes).Intersects(Facet<ZelvireRig>(zelvire).MyController->WorldBounds())) return false;
    const auto hit = Physics::Of(Facet<Behaviour>(zelvire)).Linecast(eyes.Position(), point, kAllLayers, &watcher);
    // A line that meets nothing counts as not seeing, so `point` has to lie on or in her body.
    return hit && hit->HitNode->IsWithin(Facet<Behaviour>(zelvire).GetNode());
}

void TurnHead(Node& head, const Node& body, const Vec3& point) {
    // Measured from the body and not from the head's present pose, so repeated calls do not add up
    // past 70 degrees.
    head.SetRotation(RotateTowards(body.Rotation(), LookRotation(point - head.Position()), kFarthestHeadTurn));
}

}  // namespace zv

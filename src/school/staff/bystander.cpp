#include "school/staff/bystander.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

constexpr float kFieldOfView = 140;
constexpr float kFarthestHeadTurn = 70;

}  // namespace

float CaptionedVoice::SayAs(zv::Speaker speaker, std::string_view line) const {
    Caption->Text = line;
    Source->Play(AudioClip::Speech(speaker, line));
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

bool Sees(const Node& watcher, const Node& eyes, const ZelvireScript& zelvire, const Vec3& point) {
    const Vec3 from = eyes.Position();
    if (Angle(Flat(point - from), Flat(eyes.Forward())) > kFieldOfView / 2) return false;
    const auto hit = Physics::Of(zelvire).Linecast(from, point, kAllLayers, &watcher);
    return hit && hit->HitNode->IsWithin(zelvire.GetNode());
}

void TurnHead(Node& head, const Node& body, const Vec3& point) {
    head.SetRotation(RotateTowards(body.Rotation(), LookRotation(point - head.Position()), kFarthestHeadTurn));
}

}  // namespace zv

/*
 * Sets up a still figure once, then adjusts its pose every frame. Start saves the rest pose of the
 * eyes and neck, settles which student the figure shows, copies that student's row into the
 * fields, and from those picks hair, colours, textures and mesh. The order of its steps matters,
 * because later ones overwrite material slots filled by earlier ones and read the Teacher flag.
 * LateUpdate works on the neck, hair and eyes, steered by Kidnapped, Tortured and Sanity, and
 * carries the neck's rotation from one frame to the next in last_rotation_.
 */
#include "school/looks/portrait_chan_script.h"

#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/student/student_ids.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

// Male styles below this number are tinted with the row's colour; from it upwards they keep their
// own texture.
constexpr int kFirstUndyedStyle = 8;
constexpr int kFaceSlot = 2;

Ref<Node> NodeOf(const Ref<Renderer>& piece) {
    return piece ? &piece->GetNode() : nullptr;
}

// Replaces the texture in every material slot. A missing piece or texture leaves things as they
// are, so callers need not check first.
void Retexture(const Ref<Renderer>& piece, const TexturePtr& texture) {
    if (!piece || !texture) return;
    for (Material& material : piece->Materials) material.MainTexture = texture;
}

/// White is not among this figure's colours.
Color HairColors(std::string_view name) {
    // A name that ColorNamed does not know ends up as kTransparent too, so a mistyped colour in a
    // row does not stop the setup.
    return name == "White" ? kTransparent : ColorNamed(name).value_or(kTransparent);
}

/// The number in a name such as "Teacher3", or -1.
int NumberAfter(std::string_view prefix, std::string_view name) {
    // With the prefix "Teacher", "Teacher3" gives 3 and "PonyTail" gives -1, which Numbered then
    // turns into no piece at all.
    return name.starts_with(prefix) ? ParseInt(name.substr(prefix.size())).value_or(-1) : -1;
}

}  // namespace

void PortraitChanScript::Start() {
    // ShrinkEyes works from these rest values on every frame, so its offsets and jitter never add
    // up.
    right_eye_origin_ = RightEye->LocalPosition();
    left_eye_origin_ = LeftEye->LocalPosition();
    right_eye_rot_origin_ = RightEye->LocalEulerAngles();
    left_eye_rot_origin_ = LeftEye->LocalEulerAngles();
    last_rotation_ = Neck->Rotation();

    Animation& animation = *Character->Get<Animation>();
    if (Kidnapped) {
        StudentID = SchoolGlobals::KidnapVictim;
        animation.Play("f02_kidnapIdle_01");
        TwintailR->SetLocalEulerAngles({10, -90, 0});
        TwintailL->SetLocalEulerAngles({10, 90, 0});
    }
    // Comes after the kidnap block, so a figure with both flags takes this ID and pose. Both must
    // run before the row is looked up by StudentID.
    if (Bullied) {
        StudentID = kVivedaID;
        animation.Play("f02_bulliedPose_00");
    }
    if (!JSON) JSON = GetScene().FindFirst<JsonScript>();
    // An ID outside the table yields a default row, and the figure is dressed from its default
    // values.
    const StudentJson row = Numbered(JSON->Students, StudentID);
    Club = row.Club;
    HairVolume = row.HairVolume;
    Hairstyle = row.Hairstyle;
    Accessory = row.Accessory;

    if (!Male) {
        RightHairLock->SetLocalScale(HairVolume);
        LeftHairLock->SetLocalScale(HairVolume);
        UpdateHair();
    } else if (Club == ClubType::Occult) {
        animation.Overlay("sadFace_00", 1, 1);
    }
    Show(Bandana, Club == ClubType::MartialArts);
    // Must precede the colours: SetGirlsColors reads Teacher and would otherwise cover the
    // teacher's texture with the pupil uniform.
    if (Club == ClubType::Teacher && !Male) BecomeTeacher();
    Male ? SetBoysColors(row) : SetGirlsColors(row);
    // Follows SetGirlsColors, which fills every slot with the default uniform texture; the other
    // way round, the chosen one would be lost.
    if (!Male && !Teacher) SetFemaleUniform();
    UpdateSanity();
}

void PortraitChanScript::UpdateHair() {
    // True if Hairstyle equals any of the given names.
    const auto is = [&](auto... names) { return ((Hairstyle == names) || ...); };
    const bool both_tails = is("PigTails", "TriTails", "TwinTails");
    // The ponytail's renderer is shown for the side tails and drills as well; for those styles the
    // end of this method collapses the tail's bones instead.
    Show(NodeOf(PonyRenderer), both_tails || is("PonyTail", "RightTail", "LeftTail", "Drills"));
    Show(NodeOf(PigtailR), both_tails || is("RightTail"));
    Show(NodeOf(PigtailL), both_tails || is("LeftTail"));
    Show(NodeOf(Drills), is("Drills"));
    Show(NodeOf(ShortHair), is("Short"));
    Show(NodeOf(LongHair), is("Long"));
    Show(NodeOf(NewLongHair), is("NewLong", "VeryLong"));
    Show(NodeOf(TwinPony), is("TwinPony"));
    Show(GamerHair, is("Gamer"));
    Show(CirnoHair, is("Cirno"));
    // Clears the whole set first, so at most the one numbered piece stays visible: "Occult4" shows
    // entry 4.
    ShowAll(OccultHair, false);
    Show(Numbered(OccultHair, NumberAfter("Occult", Hairstyle)));
    Show(Numbered(TeacherHair, NumberAfter("Teacher", Hairstyle)));
    Show(Numbered(TeacherGlasses, NumberAfter("Teacher", Hairstyle)));

    // Other styles leave the flag as it was set beforehand.
    if (is("NewLong", "VeryLong")) VeryLongHair = is("VeryLong");
    if (is("TwinTails")) {
        // Twin tails are enlarged two nodes above the renderer, while "TriTails" sets the scale of
        // the renderer's own node.
        for (const Ref<Renderer>& tail : {PigtailR, PigtailL}) tail->GetNode().Parent()->Parent()->SetLocalScale(2);
    } else if (is("TriTails")) {
        for (const Ref<Renderer>& tail : {PigtailR, PigtailL}) tail->GetNode().SetLocalScale(1);
    }
    // A flag already set stays set. "TriTails" is absent because it keeps the ponytail between its
    // two pigtails.
    HidePony |= is("RightTail", "LeftTail", "PigTails", "TwinTails", "Drills");
    if (!HidePony) return;
    Ponytail->Parent()->SetLocalScale({1, 1, 0.93f});
    for (const Ref<Node>& bone : {Ponytail, HairR, HairL}) bone->SetLocalScale(0);
}

void PortraitChanScript::SetBoysColors(const StudentJson& row) {
    // A boy's hairstyle is a number written as text; anything else becomes -1, which selects no
    // hair.
    const int style = ParseInt(Hairstyle).value_or(-1);
    if (const Ref<Node> hair = Numbered(MaleHairstyles, style)) {
        hair->SetActive(true);
        MaleHairRenderer = hair->Get<Renderer>();
        if (style < kFirstUndyedStyle) {
            for (Renderer* part : {MaleHairRenderer.Get(), EyeR.Get(), EyeL.Get()})
                part->SetTint(HairColors(row.Color));
            // A negative x scale mirrors the hair from left to right.
            if (Club == ClubType::MartialArts) hair->SetLocalScale({-1, 1, 1});
        } else if (row.Color == "Occult2" || row.Color == "Occult4" || row.Color == "Occult6") {
            // These styles carry their colour in the texture, so the face and eyes borrow the
            // hair's texture where other styles get a tint.
            const TexturePtr texture = MaleHairRenderer->GetMaterial().MainTexture;
            MyRenderer->GetMaterial(kFaceSlot).MainTexture = texture;
            Retexture(EyeR, texture);
            Retexture(EyeL, texture);
        }
    }
    if (Accessory != "ShinyGlasses") return;
    Show(ShinyGlasses);
    // The iris lights go off when the glasses are on.
    ShowAll(IrisLight, false);
}

void PortraitChanScript::SetGirlsColors(const StudentJson& row) {
    if (!Teacher) {
        // Fills every slot, the face slot included, so the face must be set afterwards.
        Retexture(MyRenderer, UniformTexture);
        MyRenderer->GetMaterial(kFaceSlot).MainTexture = HairTexture;
        for (const Ref<Renderer>& hair : {PonyRenderer, NewLongHair, ShortHair, LongHair}) Retexture(hair, HairTexture);
    } else if (row.Color == "Brown") {
        // Tints each teacher hairstyle present, shown or not, so it does not matter which one
        // UpdateHair picked.
        for (const Ref<Node>& hair : TeacherHair) {
            if (hair) hair->Get<Renderer>()->SetTint(HairColors("Brown"));
        }
    }
    if (Accessory == "Bandage") Show(Bandage);
    if (Accessory == "Eyepatch") Show(Eyepatch);
    Retexture(PigtailR, HairTexture);
    Retexture(PigtailL, HairTexture);
    Retexture(Drills, DrillTexture);
}

void PortraitChanScript::BecomeTeacher() {
    MyRenderer->SetMesh(TeacherMesh);
    Teacher = true;
    Retexture(MyRenderer, TeacherTexture);
}

void PortraitChanScript::SetFemaleUniform() {
    const int number = StudentGlobals::FemaleUniform;
    if (!Tortured || !FemaleUniforms.HasIndex(number)) return;
    MyRenderer->SetMesh(FemaleUniforms[number]);
    // Only the first two slots change; slot 2 keeps the texture that SetGirlsColors gave the face.
    for (const int slot : {0, 1}) MyRenderer->GetMaterial(slot).MainTexture = FemaleUniformTextures[number];
}

void PortraitChanScript::UpdateSanity() {
    if (!Kidnapped) return;
    Sanity = StudentGlobals::GetStudentSanity(StudentID);
    // The irises show only when sanity is exactly 0; at any other value they are switched off.
    ShowAll({RightIris, LeftIris}, Sanity == 0);
}

void PortraitChanScript::LateUpdate() {
    if (Kidnapped) {
        if (Tortured) {
            // Grows by 0.1 a second, so from 0 it takes ten seconds to reach the limit of 1 that
            // ShrinkEyes applies.
            EyeShrink += 0.1f * Time::Delta();
        } else if (Sanity > 0) {
            WatchCaptor();
        } else {
            Neck->SetLocalPitch(Neck->LocalEulerAngles().x - 45);
        }
        // Saved before the twitch is added, so that the next turn starts from the smooth rotation
        // and not from a jerked one.
        last_rotation_ = Neck->Rotation();
        if (!Tortured && Sanity > 0 && Sanity < 100) TwitchNeck();
    }
    if (VeryLongHair) LongHairBone->SetLocalScale({2, LongHairBone->LocalScale().y, LongHairBone->LocalScale().z});
    if (Emo && HairF) HairF->SetLocalPosition({-0.1f, -0.285f, HairF->LocalPosition().z});
    if (Tortured) ShrinkEyes();
}

void PortraitChanScript::WatchCaptor() {
    constexpr float kRate = 2;
    const auto turn_to = [&](const Vec3& point) {
        // Starts from last frame's saved rotation and covers a share of the remaining angle: at 60
        // frames a second, 2 / 60, or a thirtieth.
        Neck->SetRotation(Slerp(last_rotation_, LookRotation(point - Neck->Position()), kRate * Time::Delta()));
    };
    const bool watched = AtPrisonerView();
    if (ZelvireDetected() && GetNode().DistanceTo(*HomeZelvire) < 2) {
        // The lower the sanity, the further below the camera the figure looks: at 40 the point is
        // 60 / 100 * 1.5 = 0.9 lower, at 100 it is the camera itself.
        turn_to(watched ? HomeCamera->Position() - kUp * ((100 - Sanity) / 100 * 1.5f)
                        : HomeZelvire->Position() + kUp * 1.5f);
        Ease(HairRotation, watched ? 0 : -45, kRate);
    } else {
        watched ? Ease(HairRotation, 0, kRate) : turn_to(GetNode().Position() + GetNode().Forward());
        Ease(HairRotation, 45, kRate);
    }
    // The yaw and roll have opposite signs on the two sides, so the tails swing as mirror images.
    TwintailR->SetLocalEulerAngles({15, -75, HairRotation});
    TwintailL->SetLocalEulerAngles({15, 75, -HairRotation});
}

void PortraitChanScript::TwitchNeck() {
    if (TimerPassed(twitch_timer_, next_twitch_)) {
        // The jerk grows as sanity falls: at 40 each axis gets up to 6 degrees either way, at 90
        // only 1.
        for (int axis = 0; axis < 3; ++axis) twitch_[axis] = Random::Range(-10.0f, 10.0f) * (1 - Sanity / 100);
        next_twitch_ = Random::Value();
        twitch_timer_ = 0;
    }
    // Fades the offset towards zero between draws, so each twitch is a jerk that dies away.
    Ease(twitch_, kZero);
    Neck->SetLocalEulerAngles(Neck->LocalEulerAngles() + twitch_);
}

void PortraitChanScript::ShrinkEyes() {
    EyeShrink = std::min(EyeShrink, 1.0f);
    if (Sanity < 50) return;
    // The angles come in by value, so the jitter never reaches the stored rest angles. The side,
    // -1 for left and 1 for right, mirrors the tilt and the z offset.
    const auto shrink = [&](Node& eye, const Vec3& origin, Vec3 angles, float side) {
        angles.x -= 5 * side;
        for (int axis = 0; axis < 3; ++axis) angles[axis] += Random::Range(-EyeShrink, EyeShrink);
        eye.SetLocalPosition(origin + Vec3(-0.002f, 0, 0.009f * side) * EyeShrink).SetLocalEulerAngles(angles);
        // At full shrink the eye has half its width and height; its depth is kept.
        eye.SetLocalScale({1 - EyeShrink / 2, 1 - EyeShrink / 2, eye.LocalScale().z});
    };
    shrink(*LeftEye, left_eye_origin_, left_eye_rot_origin_, -1);
    shrink(*RightEye, right_eye_origin_, right_eye_rot_origin_, 1);
}

}  // namespace zv

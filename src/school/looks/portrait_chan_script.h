#pragma once

#include <functional>
#include <string>

#include "engine/core/array.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"
#include "state/tables/student_json.h"

namespace zv {

class JsonScript;
class Renderer;
class StudentManagerScript;

/// Dresses and poses a still figure from a row whose hairstyle and accessory are names, such as "PonyTail". On the
/// portrait studio's figures, which a `CosmeticScript` dresses, it is switched off. Pieces a figure lacks are skipped.
class PortraitChanScript : public Behaviour {
public:
    Ref<StudentManagerScript> StudentManager;
    /// If empty, the scene's.
    Ref<JsonScript> JSON;
    WIRED(Node, Character);
    WIRED(Renderer, MyRenderer);
    WIRED(Renderer, EyeR);
    WIRED(Renderer, EyeL);
    WIRED(Node, RightEye);
    WIRED(Node, LeftEye);
    WIRED(Node, Neck);
    WIRED(Node, RightHairLock);
    WIRED(Node, LeftHairLock);

    Ref<Renderer> MaleHairRenderer, PonyRenderer, NewLongHair, ShortHair, TwinPony, PigtailR, PigtailL, LongHair,
        Drills;
    Ref<Node> LongHairBone, Ponytail, HairF, HairL, HairR, TwintailR, TwintailL, RightIris, LeftIris;
    Ref<Node> ShinyGlasses, CirnoHair, GamerHair, Eyepatch, Bandage, Bandana;
    Array<Ref<Node>> TeacherGlasses, TeacherHair, OccultHair, IrisLight, MaleHairstyles;
    TexturePtr UniformTexture, DrillTexture, HairTexture, TeacherTexture;
    MeshPtr TeacherMesh;
    Array<MeshPtr> FemaleUniforms;
    Array<TexturePtr> FemaleUniformTextures;

    // What a kidnapped figure needs of the home scene.
    Ref<Node> HomeCamera, HomeZelvire;
    std::function<bool()> AtPrisonerView, ZelvireDetected;

    bool Male = false, Emo = false, Bullied = false, Kidnapped = false, Tortured = false;
    bool Teacher = false, VeryLongHair = false, HidePony = false;
    int StudentID = 0;
    ClubType Club{};
    std::string Hairstyle, Accessory;
    float HairVolume = 1, HairRotation = 0, EyeShrink = 0, Sanity = 0;

    void Start() override;
    void LateUpdate() override;

private:
    void UpdateHair();
    void SetBoysColors(const StudentJson& row);
    void SetGirlsColors(const StudentJson& row);
    void BecomeTeacher();
    void SetFemaleUniform();
    void UpdateSanity();
    void WatchCaptor();
    void TwitchNeck();
    void ShrinkEyes();

    Quat last_rotation_ = kNoRotation;
    Vec3 right_eye_origin_{}, left_eye_origin_{}, right_eye_rot_origin_{}, left_eye_rot_origin_{}, twitch_{};
    float twitch_timer_ = 0, next_twitch_ = 0;
};

}  // namespace zv

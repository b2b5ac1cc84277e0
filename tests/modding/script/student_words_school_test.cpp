/*
 * Drives the script words that change students: their animations, routes, clothes, hair, textures
 * and death. The first test runs a long table against one girl and one boy in the real school, and
 * many rows undo or build on earlier ones, so they can't be reordered freely. The second test
 * gives lines something they can't work with and checks that the script stays on them and that the
 * student keeps her looks and place. Both write the students' node names into the lines and then
 * read the result from the students, the editor or the newest script module.
 */
#include "crime/bodies/ragdoll_script.h"
#include "crime/shrine/pray_script.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/navigation/mover.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "modding/components/loop_animation.h"
#include "modding/components/texture_manager_script.h"
#include "modding/script/people_rows.h"
#include "player/camera/outline_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/delinquent_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_wardrobe.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

using StudentWordsSchoolTest = PeopleWordsTest;

// Equals the arguments 0.1:0.2:0.3 of the colour rows, with full alpha.
constexpr Color kMauve{0.1f, 0.2f, 0.3f, 1};

// Returns the library's own clip and not a copy, so tests can compare addresses. The name must
// exist, because the result of Find is dereferenced unchecked.
const Clip& Library(std::string_view clip) {
    return *ClipLibrary::Shared().Find(clip);
}

/// A school-sized sheet under the small opened picture, as the texture merge needs.
TexturePtr Sheet() {
    return Texture::From(
        Image(TextureManagerScript::kMergeSide, TextureManagerScript::kMergeSide, Pixel::From(Color::Hex(0x6FA35B))));
}

// Every word of the students' family, run in the real school on students 7 (a girl) and 11 (a boy), in an order in
// which each row's effect can be seen.
TEST_F(StudentWordsSchoolTest, EveryWordActsOnStudents) {
    EnterSchoolWithEditor();
    ZelvireScript& her = Zelvire();
    StudentScript& girl = Student(7);
    StudentScript& boy = Student(11);
    // The lines address people by node name, and these strings are built into the rows before any
    // of them runs.
    const std::string g = Facet<Behaviour>(girl).GetNode().Name();
    const std::string b = Facet<Behaviour>(boy).GetNode().Name();
    Animation& clips = *Facet<StudentBody>(girl).CharacterAnimation;
    Node& head = *Facet<StudentBody>(girl).Head;
    // Stands away from the origin as a target for the route. The two props get a small height
    // each, so that a kept local position can be told from one reset to zero.
    Node& spot = GetScene().NewNode("ScriptSpot", {4, 0, 4});
    Node& prop = GetScene().NewNode("ScriptProp", {0, 0.2f, 0});
    Node& prop2 = GetScene().NewNode("ScriptProp2", {0, 0.3f, 0});
    // CharacterAnimationPlayLoop writes into this marker and doesn't complete without it, as the
    // second test shows.
    Facet<Behaviour>(girl).GetNode().Add<qz_LoopAnimation>();
    // Three clips under names made up here go to a delinquent, to her and to a separate node.
    // CharacterAddNew must gather from all three, and the unique names show which source was
    // missed.
    GetScene()
        .FindFirst<DelinquentScript>(Search::All)
        ->CharacterAnimation->AddClip(Library("f02_walk_00"), "DelinquentOnly");
    Facet<ZelvireRig>(her).CharacterAnimation->AddClip(Library("f02_idle_00"), "HerOnly");
    Node& packed = GetScene().NewNode("Packed");
    packed.Add<Animation>().AddClip(Library("f02_newSprint_00"), "PackedOnly");
    const TexturePtr sheet = Sheet();
    // For the rows that merge: tex gets the full-sized sheet as background and tex2 the small
    // picture to lay over it.
    const auto sheets = [&](qz_CutsceneModule& module) {
        module.tex = sheet;
        module.tex2 = Picture2;
    };
    // Tells a true merge from either input: the first pixel must come from the small picture, the
    // second from the sheet, and the width must be the sheet's.
    const auto merged_over_sheet = [&](const TexturePtr& texture) {
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Read().Width(), TextureManagerScript::kMergeSide);
        EXPECT_EQ(texture->Read().Pixels()[0], Picture2->Read().Pixels()[0]);
        EXPECT_EQ(texture->Read().Pixels()[1], sheet->Read().Pixels()[1]);
    };
    int dying_id = 0;
    // Read before the table runs, because the row that lends LongHair must leave her own hair
    // under this parent.
    Node* const long_hair_parent = Facet<ZelvireRig>(her).Hairstyles[3]->Parent();
    // Positions that were set in world space are read back through parents, so they are compared
    // within 0.0001 and not exactly.
    const auto near = [](const Vec3& a, const Vec3& b) {
        EXPECT_LT(Distance(a, b), 1e-4f) << a.x << " " << a.y << " " << a.z;
    };

    // A row holds the line, its check and, where needed, a function that gets the module and
    // prepares what the line reads.
    RunRows({
        {"CharacterToEdit2:" + g + ":true",
         [&] {
             // This form switches the student's whole behaviour off together with her pathfinding.
             // The row further down with CharacterToEdit leaves the behaviour on.
             EXPECT_EQ(Editor().EditCharacter, Ref<StudentScript>(girl));
             EXPECT_TRUE(Facet<StudentDay>(girl).Stop);
             EXPECT_FALSE(Facet<StudentBody>(girl).Pathfinding->IsEnabled());
             EXPECT_FALSE(Facet<Behaviour>(girl).IsEnabled());
         }},
        {"CharacterAnimationPlay:" + g + ":f02_walk_00", [&] { EXPECT_EQ(clips["f02_walk_00"].Weight, 1); }},
        {"CharacterAnimationCrossfade:" + g + ":f02_idle_00", [&] { EXPECT_TRUE(clips.IsPlaying("f02_idle_00")); }},
        {"CharacterAnimationStop:" + g, [&] { EXPECT_FALSE(clips.IsPlaying()); }},
        {"CharacterAnimationPlayLoop:" + g + ":f02_newSprint_00",
         [&] {
             const qz_LoopAnimation& marker = *Facet<Behaviour>(girl).GetNode().Get<qz_LoopAnimation>();
             EXPECT_EQ(marker.LoopAnimation, "f02_newSprint_00");
             EXPECT_TRUE(marker.Loop);
             // The marker has to know its student as well as the clip, and the clip itself is
             // switched to looping, so it doesn't end after one pass.
             EXPECT_EQ(marker.ThisCharacter, Ref<StudentScript>(girl));
             EXPECT_TRUE(clips.IsPlaying("f02_newSprint_00"));
             EXPECT_EQ(clips["f02_newSprint_00"].Wrap, WrapMode::Loop);
         }},
        {"CharacterSetIdleAnim:" + g + ":f02_idleShort_00",
         [&] { EXPECT_EQ(Facet<StudentClips>(girl).IdleAnim, "f02_idleShort_00"); }},
        {"CharacterSetWalkAnim:" + g + ":f02_newWalk_00",
         [&] { EXPECT_EQ(Facet<StudentClips>(girl).WalkAnim, "f02_newWalk_00"); }},
        {"CharacterSetRunAnim:" + g + ":f02_newSprint_00",
         [&] { EXPECT_EQ(Facet<StudentClips>(girl).RunAnim, "f02_newSprint_00"); }},
        {"CharacterSetAnimLoop:" + g + ":f02_walk_00:7",
         [&] { EXPECT_EQ(clips["f02_walk_00"].Wrap, WrapMode::PingPong); }},
        {"CharacterSetAnimLoop:" + g + ":f02_walk_00:0", [&] { EXPECT_EQ(clips["f02_walk_00"].Wrap, WrapMode::Once); }},
        {"CharacterReplaceAnim:" + g + ":f02_idle_00:f02_newWalk_00",
         [&] { EXPECT_EQ(&clips["f02_idle_00"].GetClip(), &Library("f02_newWalk_00")); }},
        {"CharacterAddNew:" + g,
         [&] {
             // The packed clip is found through the module's slots AssetsObj and NewAsset, which
             // this row's preparation points at the node.
             for (const char* clip : {"DelinquentOnly", "HerOnly", "PackedOnly"}) EXPECT_TRUE(clips.Has(clip)) << clip;
         },
         [&](qz_CutsceneModule& module) { module.AssetsObj = module.NewAsset = packed; }},
        {"CharacterToEdit2:" + g + ":false",
         [&] {
             // Gives the girl back her behaviour and pathfinding, which the rows on routes and
             // shoes then work with.
             EXPECT_FALSE(Facet<StudentDay>(girl).Stop);
             EXPECT_TRUE(Facet<Behaviour>(girl).IsEnabled());
             EXPECT_TRUE(Facet<StudentBody>(girl).Pathfinding->IsEnabled());
         }},
        {"RefPathfinding:" + g + ":ScriptSpot",
         [&] {
             // Both have to change: the pathfinder's target moves her now, and the day's current
             // destination is what her routine goes by.
             EXPECT_EQ(Facet<StudentBody>(girl).Pathfinding->Target, &spot);
             EXPECT_EQ(Facet<StudentDay>(girl).CurrentDestination, &spot);
         }},
        {"RefPathfindingSpeed:" + g + ":3.5", [&] { EXPECT_EQ(Facet<StudentBody>(girl).Pathfinding->Speed, 3.5f); }},
        {"ChangeDestinationLocation:" + g + ":3:1:2:3",
         [&] { near(Facet<StudentDay>(girl).Destinations[3]->Position(), Vec3(1, 2, 3)); }},
        {"ChangeDestinationRotation:" + g + ":3:0:90:0",
         [&] { EXPECT_NEAR(Facet<StudentDay>(girl).Destinations[3]->EulerAngles().y, 90, 0.01f); }},
        {"ChangeCurrentDestinationLocation:" + g + ":4:5:6",
         [&] { near(Facet<StudentDay>(girl).Destinations[Facet<StudentDay>(girl).Phase]->Position(), Vec3(4, 5, 6)); }},
        {"ChangeCurrentDestinationRotation:" + g + ":0:180:0",
         [&] {
             // Her phase picks the destination, so the row follows whichever one is current and
             // doesn't assume an index.
             EXPECT_NEAR(Facet<StudentDay>(girl).Destinations[Facet<StudentDay>(girl).Phase]->EulerAngles().y, 180,
                         0.01f);
         }},
        {"CharacterGetDestinations:" + g, [&] { EXPECT_TRUE(Facet<StudentDay>(girl).Destinations[3]); },
         [&](qz_CutsceneModule&) { Facet<StudentDay>(girl).Destinations[3] = nullptr; }},
        {"ChangeShoes:" + g,
         [&] {
             // Changing shoes moves her on to phase 2, and the destination and the pathfinder's
             // target must follow to the same entry.
             EXPECT_TRUE(Facet<StudentDay>(girl).Indoors);
             EXPECT_EQ(Facet<StudentDay>(girl).Phase, 2);
             EXPECT_EQ(Facet<StudentDay>(girl).CurrentDestination, Facet<StudentDay>(girl).Destinations[2]);
             EXPECT_EQ(Facet<StudentBody>(girl).Pathfinding->Target, Facet<StudentDay>(girl).Destinations[2]);
         }},
        {"ChangeShoes:" + b,
         [&] {
             // The preparation puts the boy in phase 3, where this word takes him into the
             // module's Stud slot but leaves him outdoors and his phase alone.
             EXPECT_FALSE(Facet<StudentDay>(boy).Indoors);
             EXPECT_EQ(Facet<StudentDay>(boy).Phase, 3);
             // The newest module is the last on the protagonist's node, so back() is the one that
             // ran this row.
             EXPECT_EQ(Facet<Behaviour>(Editor().BoundProtagonist()).GetNode().GetAll<qz_CutsceneModule>().back()->Stud,
                       Ref<StudentScript>(boy));
         },
         [&](qz_CutsceneModule&) { Facet<StudentDay>(boy).Phase = 3; }},
        {"ChangeShoes2:" + b,
         [&] {
             // Same boy, same phase 3: the second form brings him indoors where the first did not,
             // and still keeps the phase.
             EXPECT_TRUE(Facet<StudentDay>(boy).Indoors);
             EXPECT_EQ(Facet<StudentDay>(boy).Phase, 3);
         }},
        {"Teacher:" + b + ":true", [&] { EXPECT_TRUE(Facet<StudentIdentity>(boy).Teacher); }},
        {"Teacher:" + b + ":false", [&] { EXPECT_FALSE(Facet<StudentIdentity>(boy).Teacher); }},
        {"InEvent:" + g + ":true", [&] { EXPECT_TRUE(Facet<StudentDay>(girl).InEvent); }},
        {"CharacterToEdit:" + g + ":true",
         [&] {
             EXPECT_EQ(Editor().EditCharacter, Ref<StudentScript>(girl));
             EXPECT_TRUE(Facet<StudentDay>(girl).Stop);
             // Unlike CharacterToEdit2, this word also marks a club activity, and her behaviour
             // stays enabled.
             EXPECT_TRUE(Facet<StudentDay>(girl).ClubActivity);
             EXPECT_FALSE(Facet<StudentBody>(girl).Pathfinding->IsEnabled());
             EXPECT_TRUE(Facet<Behaviour>(girl).IsEnabled());
         }},
        {"SetClothing:" + g + ":4",
         [&] {
             // Number 4 selects the judo mesh from her wardrobe, so the check compares meshes and
             // not a stored number.
             EXPECT_EQ(Facet<StudentBody>(girl).MyRenderer->GetMesh(), Facet<StudentBody>(girl).Wardrobe->JudoGi.Mesh);
         }},
        {"SetUniform:" + g + ":2",
         [&] {
             EXPECT_EQ(Facet<StudentBody>(girl).MyRenderer->GetMesh(),
                       Facet<StudentBody>(girl).Cosmetic->FemaleUniforms[2]);
         }},
        {"SetAccessory:" + g + ":1:true",
         [&] {
             EXPECT_EQ(Editor().Accessory, 1);
             ASSERT_TRUE(Facet<StudentBody>(girl).Armband);
             EXPECT_TRUE(Facet<StudentBody>(girl).Armband->IsActiveSelf());
         }},
        {"DoStudAccessory:" + g + ":1:true",
         [&] {
             Node& hat = *Facet<ZelvireRig>(her).ClubAccessories[1];
             // The hat is her own club accessory and not a copy: it is hung on the student's head
             // and leaves its old parent.
             EXPECT_EQ(hat.Parent(), &head);
             EXPECT_TRUE(hat.IsActiveSelf());
             // Takes the layer of her character model, so that it is drawn along with what is on
             // that layer.
             EXPECT_EQ(hat.Layer(), Facet<ZelvireRig>(her).Character->Layer());
         }},
        {"HairStyle:" + g + ":4",
         [&] {
             EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->Hairstyle, 4);
             EXPECT_TRUE(Facet<StudentBody>(girl).Cosmetic->FemaleHair[4]->IsActiveSelf());
         }},
        {"HairColor:" + g + ":0.1:0.2:0.3",
         [&] { EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->HairRenderer->GetMaterial().Tint, kMauve); }},
        {"LeftEyeColor:" + g + ":0.1:0.2:0.3",
         [&] { EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->LeftEyeRenderer->GetMaterial().Tint, kMauve); }},
        {"RightEyeColor:" + g + ":0.1:0.2:0.3",
         [&] { EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->RightEyeRenderer->GetMaterial().Tint, kMauve); }},
        {"RandStuds:Nobody At All",
         [&] { EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->HairRenderer->GetMaterial().Tint, kMauve); }},
        {"RandStuds:" + Facet<StudentIdentity>(girl).Name,
         [&] {
             // Hair and both eyes share one colour, so a single pick is read here and compared
             // with the other two. The row before, with an unknown name, had to leave mauve in
             // place for this change to be visible.
             const Color hair = Facet<StudentBody>(girl).Cosmetic->HairRenderer->GetMaterial().Tint;
             EXPECT_NE(hair, kMauve);
             EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->LeftEyeRenderer->GetMaterial().Tint, hair);
             EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->RightEyeRenderer->GetMaterial().Tint, hair);
             EXPECT_GE(Facet<StudentBody>(girl).Cosmetic->Hairstyle, 1);
         }},
        {"DoStudHair:" + g + ":Amulet",
         [&] {
             const Ref<Node> amulet = head.Find("Amulet");
             // Stops the row when the amulet isn't there, as the next checks dereference it.
             ASSERT_TRUE(amulet);
             EXPECT_TRUE(amulet->IsActiveSelf());
             EXPECT_TRUE(amulet->Get<OutlineScript>());
         }},
        {"DoStudHair2:" + g + ":BobHair",
         [&] {
             EXPECT_TRUE(head.Find("BobHair"));
             // The hair itself was moved to the student, so her slot for it has to be empty, in
             // contrast to the HairFromZelTo rows, which hang a clone.
             EXPECT_FALSE(Facet<ZelvireRig>(her).Hairstyles[2]);
         }},
        {"DoStudHair3:ScriptProp:" + g,
         [&] {
             EXPECT_EQ(prop.Parent(), &head);
             // The prop keeps its local numbers under the new parent, 0, 0.2, 0, so it ends up 0.2
             // above the head and not at its old place in the world.
             EXPECT_EQ(prop.LocalPosition(), Vec3(0, 0.2f, 0));
             EXPECT_EQ(prop.Layer(), Facet<ZelvireRig>(her).Character->Layer());
             EXPECT_EQ(
                 Facet<Behaviour>(Editor().BoundProtagonist()).GetNode().GetAll<qz_CutsceneModule>().back()->EditObject,
                 &prop);
         }},
        {"DeliStudHair:ScriptProp2:" + b, [&] { EXPECT_EQ(prop2.Parent(), Facet<StudentBody>(boy).Head); }},
        {"HairFromZelTo:" + g + ":LongHair",
         [&] {
             // The clone is known by the suffix in its name, and the check below makes sure that
             // the original was not moved.
             EXPECT_TRUE(head.Find("LongHair(Clone)"));
             EXPECT_EQ(Facet<ZelvireRig>(her).Hairstyles[3]->Parent(), long_hair_parent);
         }},
        {"HairFromZelTo2:" + g + ":PixieHair:LentPixie", [&] { EXPECT_TRUE(head.Find("LentPixie")); }},
        {"StudCostume:" + b,
         [&] {
             // The costume brings her mesh, but the first material must show the boy's own face
             // texture, or he would wear somebody else's face.
             EXPECT_EQ(Facet<StudentBody>(boy).MyRenderer->GetMesh(), Facet<ZelvireEggLooks>(her).CostumeMesh);
             EXPECT_EQ(Facet<StudentBody>(boy).MyRenderer->GetMaterial(0).MainTexture,
                       Facet<StudentBody>(boy).Cosmetic->FaceTexture);
         }},
        {"StudTex2:" + g,
         [&] {
             const CosmeticScript& looks = *Facet<StudentBody>(girl).Cosmetic;
             // Without a merge, one picture serves as uniform, casual clothes and socks alike.
             EXPECT_EQ(looks.UniformTexture, Picture);
             EXPECT_EQ(looks.CasualTexture, Picture);
             EXPECT_EQ(looks.SocksTexture, Picture);
             EXPECT_EQ(Facet<StudentBody>(girl).MyRenderer->GetMesh(), looks.SchoolUniform);
             EXPECT_EQ(Facet<StudentBody>(girl).MyRenderer->GetMaterial(1).MainTexture, Picture);
         },
         Pictures()},
        {"StudTex3:" + g,
         [&] {
             const CosmeticScript& looks = *Facet<StudentBody>(girl).Cosmetic;
             // The casual texture is the plain sheet while the uniform is the merge, so the two
             // must differ after this word.
             EXPECT_EQ(looks.CasualTexture, sheet);
             merged_over_sheet(looks.UniformTexture);
             // Indoors, she wears the merge.
             EXPECT_EQ(Facet<StudentBody>(girl).MyRenderer->GetMaterial(1).MainTexture, looks.UniformTexture);
         },
         sheets},
        {"StudTex:" + b + ":1",
         [&] {
             // The word's extra number changes nothing for this check: the uniform is the merge,
             // and the second material shows it.
             merged_over_sheet(Facet<StudentBody>(boy).Cosmetic->UniformTexture);
             EXPECT_EQ(Facet<StudentBody>(boy).MyRenderer->GetMaterial(1).MainTexture,
                       Facet<StudentBody>(boy).Cosmetic->UniformTexture);
         },
         sheets},
        {"StudsTex:0:false:false",
         [&] {
             // Goes over the students from id 2 up and skips the ids without a student.
             for (int id = 2; id < Manager().Students.Size(); ++id) {
                 const Ref<StudentScript> student = Manager().Students[id];
                 if (!student) continue;
                 // The first material may show either the plain sheet or the student's uniform
                 // texture; both count as dressed.
                 const bool dressed = Facet<StudentBody>(student).MyRenderer->GetMaterial(0).MainTexture == sheet ||
                                      Facet<StudentBody>(student).MyRenderer->GetMaterial(0).MainTexture ==
                                          Facet<StudentBody>(student).Cosmetic->UniformTexture;
                 // Compares two truths, so it fails in both directions: when a girl who isn't a
                 // teacher was left out, and when a boy or a teacher was dressed too.
                 EXPECT_EQ(dressed && Facet<StudentBody>(student).Cosmetic->CasualTexture == sheet,
                           !Facet<StudentIdentity>(student).Male && !Facet<StudentIdentity>(student).Teacher)
                     << id;
             }
         },
         sheets},
        {"KillCharacter:" + b,
         [&] {
             dying_id = Facet<StudentIdentity>(boy).StudentID;
             EXPECT_TRUE(StudentGlobals::GetStudentDead(dying_id));
             EXPECT_TRUE(StudentGlobals::GetStudentDying(dying_id));
             // The girl guards against a word that marks more than the named student.
             EXPECT_FALSE(StudentGlobals::GetStudentDead(Facet<StudentIdentity>(girl).StudentID));
             // The globals alone would not make him fall; the ragdoll must be switched on as well.
             EXPECT_TRUE(Facet<StudentBody>(boy).Ragdoll->IsEnabled());
         }},
    });
}

// A line that can't complete waits on its line, retried every frame, and leaves nothing behind but what its word
// does before the failure.
TEST_F(StudentWordsSchoolTest, LinesThatCannotCompleteWaitAndChangeNothing) {
    EnterSchoolWithEditor();
    StudentScript& girl = Student(7);
    const std::string g = Facet<Behaviour>(girl).GetNode().Name();
    Node& head = *Facet<StudentBody>(girl).Head;
    // Her parent and the number of children on her head are noted before any row, to notice a line
    // that hangs something on her or moves her.
    Node* const parent = Facet<Behaviour>(girl).GetNode().Parent();
    const int head_children = head.ChildCount();
    // Both textures are kept as pointers, so any replacement shows, even by a picture that looks
    // the same.
    const TexturePtr uniform = Facet<StudentBody>(girl).Cosmetic->UniformTexture;
    const TexturePtr casual = Facet<StudentBody>(girl).Cosmetic->CasualTexture;
    const Ref<PrayScript> shrine = Editor().Turtle;

    // Given runs after the script is created but before its first frame, which is the only point
    // where a row can fill the module's slots or unbind the shrine in time.
    struct Waiting {
        std::string Script;
        std::function<void(qz_CutsceneModule&)> Given;
        std::function<void()> Holds;
    };
    const auto nothing = [](qz_CutsceneModule&) {};
    // Both slots are filled, so the rows that use this fail on the size of tex and not on an empty
    // slot.
    const auto small_pictures = [&](qz_CutsceneModule& module) {
        module.tex = Picture;
        module.tex2 = Picture2;
    };
    const std::vector<Waiting> rows{
        {"CharacterAnimationStop:ZelvireChan", nothing, [] {}},
        {"CharacterAnimationStop:Nobody At All", nothing, [] {}},
        {"CharacterReplaceAnim:" + g + ":f02_idle_00:NoSuchClip", nothing,
         [&] {
             // The clip under this name must still be the library's own, so the missing
             // replacement is looked up before the old clip is given up.
             EXPECT_EQ(&(*Facet<StudentBody>(girl).CharacterAnimation)["f02_idle_00"].GetClip(),
                       ClipLibrary::Shared().Find("f02_idle_00"));
         }},
        // No loop marker on her: the clip has started when the line fails.
        {"CharacterAnimationPlayLoop:" + g + ":f02_newSprint_00", nothing,
         [&] {
             // Here the checks expect effects and not their absence: playing and choosing the
             // student to edit come before the step that needs the marker.
             EXPECT_TRUE(Facet<StudentBody>(girl).CharacterAnimation->IsPlaying("f02_newSprint_00"));
             EXPECT_EQ(Editor().EditCharacter, Ref<StudentScript>(girl));
         }},
        {"DeliStudHair:" + g + ":" + g, nothing, [&] { EXPECT_EQ(Facet<Behaviour>(girl).GetNode().Parent(), parent); }},
        {"DoStudHair3:" + g + ":" + g, nothing,
         [&] {
             // The line asks to hang the girl on her own head, which would close a loop in the
             // node tree, so her parent must stay as it was.
             EXPECT_EQ(Facet<Behaviour>(girl).GetNode().Parent(), parent);
             // The refusal comes before the module stores its object, whereas a completed
             // DoStudHair3 leaves the moved node in EditObject.
             EXPECT_FALSE(Facet<Behaviour>(Zelvire()).GetNode().GetAll<qz_CutsceneModule>().back()->EditObject);
         }},
        {"StudTex2:" + g, nothing, [&] { EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->UniformTexture, uniform); }},
        // The merge needs a school-sized sheet below.
        {"StudTex3:" + g, small_pictures,
         [&] { EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->UniformTexture, uniform); }},
        {"StudsTex:0:false:false", small_pictures,
         [&] { EXPECT_EQ(Facet<StudentBody>(girl).Cosmetic->CasualTexture, casual); }},
        {"HairFromZelTo:" + g + ":LongHair", [&](qz_CutsceneModule&) { Editor().Turtle = nullptr; },
         [&] { EXPECT_EQ(head.ChildCount(), head_children); }},
    };
    for (const Waiting& row : rows) {
        SCOPED_TRACE(row.Script);
        // The Teacher line behind it is a marker that would show on the girl if the first line
        // were passed over. With 0 frames nothing has been tried yet when Given runs.
        qz_CutsceneModule& module = RunScript(row.Script + "\nTeacher:" + g + ":true", 0);
        row.Given(module);
        RunFrames(3);
        // Index 0 after three frames: the line was tried, and it neither finished nor gave way to
        // the next.
        EXPECT_EQ(module.CurrentCommand, 0u);
        EXPECT_FALSE(Completed(module));
        EXPECT_FALSE(Facet<StudentIdentity>(girl).Teacher);
        row.Holds();
        // Ends the retries, which would otherwise go on during the following rows and act on the
        // same girl.
        module.Stop();
        // Needed after the row that unbinds the shrine; for the others it changes nothing.
        Editor().Turtle = shrine;
    }
}

}  // namespace
}  // namespace zv

/*
 * Binds the pose editor to the current scene's shrine and puts its working state back to starting
 * values. SchoolStart finds the shrine first, since the labels and the protagonist are reached
 * through it, then fills the name lists and hands over to BindSpecials, which looks up the special
 * figures. It runs when the school scene is entered and again when the menu fails to open, so it
 * has to work over an earlier binding. An Error ends the pass quietly and leaves the fields set so
 * far.
 */
#include "crime/hiding/trash_can_script.h"
#include "crime/shrine/pray_script.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "modding/editor/editor_names.h"
#include "modding/editor/high_light_bug_script.h"
#include "modding/editor/pose_mod.h"
#include "modes/mission/nemesis_script.h"
#include "player/demons/arm_detector_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/staff/delinquent_script.h"
#include "school/student/student_basics.h"
#include "social/schemes/myth_tree_script.h"

namespace zv {
namespace {

constexpr int kEveryLayer = 2147483647;
constexpr float kStartAmount = 0.005f;
constexpr int kShrineLabels = 6;
constexpr int kNamedSpecials = 8;
// Hair number n goes to slot 10 + n - 1: hair 1 to slot 10, hair 5 to slot 14, just before the
// Nemesis at 15.
constexpr int kFirstDelinquent = 10, kDelinquents = 5;
constexpr int kNemesis = 15, kRudeze = 16;

template <class Container>
Array<std::string> Names(const Container& names) {
    Array<std::string> list;
    for (std::string_view name : names) list.Add(std::string(name));
    return list;
}

}  // namespace

void qz_PoseMod::SchoolStart() {
    try {
        Scene& scene = GetScene();
        const Ref<Node> aquarium = scene.Find("AquariumMesh");
        if (!aquarium) throw Error("There is no shrine to bind.");
        // Assigned before the check: without a PrayScript the reference is empty, and
        // BoundProtagonist then answers nothing. If the labels turn out too few, the shrine stays
        // bound.
        Turtle = aquarium->Get<PrayScript>();
        if (!Turtle) throw Error("The shrine has no prayers.");
        // The lines are told apart by their order in the window alone, so a label placed before
        // them would shift all six.
        const std::vector<Label*> labels = Turtle->PrayWindow->GetAllInChildren<Label>(Search::All);
        if (std::ssize(labels) < kShrineLabels) throw Error("The shrine's window has too few lines.");
        Label1 = labels[0], Label2 = labels[1], Label3 = labels[2], Label4 = labels[3], Label5 = labels[4];
        Label6 = labels[5];

        Zel = scene.FindFirst<ZelvireScript>();
        Node& bound = Facet<Behaviour>(Turtle->Zelvire).GetNode();
        // A repeated binding finds the script added by the first one and reuses it, so her object
        // doesn't collect several.
        Ref<qz_HighLightBugScript> cursor = bound.Get<qz_HighLightBugScript>();
        if (!cursor) cursor = bound.Add<qz_HighLightBugScript>();
        cursor->PoseMode = this;

        // Both subtitles keep their former value when the scene lacks the script, while TrashCan
        // is emptied.
        if (const Ref<ArmDetectorScript> circle = scene.FindFirst<ArmDetectorScript>())
            Subtitle2 = circle->DemonSubtitle;
        if (const Ref<MythTreeScript> tree = scene.FindFirst<MythTreeScript>()) Subtitle = tree->EventSubtitle;
        const Ref<TrashCanScript> can = scene.FindFirst<TrashCanScript>();
        TrashCan = can ? Ref<Node>(can->GetNode()) : Ref<Node>();

        // Three entries, as many as GetObject fills when `Plus2` is set.
        EditObjectRef = Array<Ref<Node>>(3);
        FoundObjects = Array<std::string>(3);

        RayCastValue = kEveryLayer;
        NoCharacterSelected = true;
        ObjectSelected = false;
        ZelVisibleCheck = false;
        PoseMenuEnabled = true;
        RotationByEuler = true;
        LevelRestarted = false;
        Turtle->Show = false;
        ZelVisible = true;
        ZelNoclip = false;
        FreeCam = false;
        PoseMode = false;
        ShowGUI = false;
        CharacterID = 0;
        Amount = kStartAmount;
        EditObject = 0;
        erroemsg.clear();
        Selected = 0;
        PoseFile = 0;
        Menu = 0;

        EditStudents = Array<bool>(kEditableStudents);
        Bone = 0;
        Bones = Names(editor::kBones);
        LabelNames = Array<std::string>();
        for (const Ref<Label>& label : {Label1, Label2, Label3, Label4, Label5, Label6}) LabelNames.Add(label->Text);

        // Renames the first student whose object name contains the text, so a name with something
        // added before or after it matches too.
        for (StudentScript* student : scene.FindAll<StudentScript>()) {
            if (Facet<Behaviour>(student).GetNode().Name().find("TurtleStudent") == std::string::npos) continue;
            Facet<Behaviour>(student).GetNode().SetName("TurtleLookTransform");
            break;
        }

        GUIRigidBody = GUITransform = GUICollider = "";
        Tex2i = Tex0i = Tex1i = -1;
        Accessory = 0;
        Accessories = Names(editor::kAccessories);
        SelectedSpecial = 0;
        // Fresh names on each binding drop any " - Crashed!" left by an earlier one. BindSpecials
        // indexes both arrays, so they must be filled and sized before it runs.
        Specials = Names(editor::kSpecials);
        SpecialsRefs = Array<Ref<Node>>(static_cast<int>(editor::kSpecials.size()));
        BindSpecials();
    } catch (const Error&) {
        // What was set stays; a scene without the shrine binds nothing.
    }
}

// Slots 1 to 8 are looked up by the names in Specials, 10 to 14 by hair, 15 by script and 16 by
// object name; 0 and 9 are left alone here. Each named lookup has its own try, so one failure
// marks that name and the rest go on.
void qz_PoseMod::BindSpecials() {
    Scene& scene = GetScene();
    for (int special = 1; special <= kNamedSpecials; ++special) {
        try {
            SpecialsRefs[special] = scene.Find(Specials[special]);
        } catch (const Error&) {
            Specials[special] += " - Crashed!";
        }
    }
    if (const Ref<DelinquentManagerScript> manager = scene.FindFirst<DelinquentManagerScript>(Search::All)) {
        for (DelinquentScript* delinquent : manager->Delinquents->GetAllInChildren<DelinquentScript>(Search::All)) {
            for (const Node* part : delinquent->GetNode().Descendants(Search::All)) {
                for (int hair = 1; hair <= kDelinquents; ++hair) {
                    if (part->Name() != fmt::format("FemaleDelinquentHair{}", hair)) continue;
                    // The hair part identifies the delinquent, but the slot takes the delinquent's
                    // own object. If two have the same hair, the later one stands.
                    SpecialsRefs[kFirstDelinquent + hair - 1] = delinquent->GetNode();
                }
            }
        }
    }
    const Ref<NemesisScript> nemesis = scene.FindFirst<NemesisScript>();
    SpecialsRefs[kNemesis] = nemesis ? Ref<Node>(nemesis->GetNode()) : Ref<Node>();
    try {
        SpecialsRefs[kRudeze] = scene.Find("SCP");
    } catch (const Error&) {
        Specials[kRudeze] = "Rudeze - Crashed!";
    }
}

}  // namespace zv

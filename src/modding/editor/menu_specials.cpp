// The special figures that the editor's menu brings out, and the accessories it switches on a student.

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/components/happy_script.h"
#include "modding/editor/menu_lists.h"
#include "modding/editor/pose_mod.h"
#include "player/powers/jokes.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

constexpr int kGhost = 2, kDiz = 9;

/// The index of a special that is only to be shown, or -1.
int ShownSpecial(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 7> kShown = {{{"RivalChan", 1},
                                                                                {"Kitten", 3},
                                                                                {"NurseChan", 4},
                                                                                {"GardeningClubLeader", 5},
                                                                                {"ArmDemon", 6},
                                                                                {"Enchantress", 7},
                                                                                {"FlameDemon", 8}}};
    for (const auto& [special, index] : kShown) {
        if (special == name) return index;
    }
    return -1;
}

void Toggle(const Ref<Node>& part) {
    part->SetActive(!part->IsActiveSelf());
}

/// Several objects that go together, all set the other way from the first.
void ToggleTogether(std::initializer_list<Ref<Node>> parts) {
    const bool shown = !parts.begin()->Get()->IsActiveSelf();
    for (const Ref<Node>& part : parts) part->SetActive(shown);
}

}  // namespace

void qz_PoseMod::BringOutDiz() {
    try {
        HappyScript& happy = *GetScene().FindFirst<HappyScript>(Search::All);
        SpecialsRefs[kDiz] = happy.Diz;
        happy.SetEnabled(false);
        SpecialsRefs[kDiz]->Get<AudioSource>()->SetEnabled(false);
        SpecialsRefs[kDiz]->SetActive(true);
    } catch (const std::exception&) {
        // The list shows that he could not be brought out.
        Specials[kDiz] = "Daz-idoz Crashed!";
    }
}

void qz_PoseMod::SpawnSpecial(std::string_view Xpecial) {
    try {
        if (const int index = ShownSpecial(Xpecial); index >= 0) {
            SpecialsRefs[index]->SetActive(true);
        } else if (Xpecial == "Ghost-chan") {
            Node& ghost = *SpecialsRefs[kGhost];
            ghost.Get<GhostScript>()->SetEnabled(false);
            ghost.SetActive(true);
        } else if (Xpecial == "Daz-idoz") {
            BringOutDiz();
        }
    } catch (const std::exception&) {
        // A special that the scene lacks is not brought out.
    }
}

// The menu's list names its lines in its own order; each line switches what it names.
void qz_PoseMod::SetAccessory() {
    StudentScript& student = *EditCharacter;
    switch (Accessory) {
        case 0:
            Toggle(Facet<StudentBody>(student).OccultBook);
            break;
        case 1:
            Toggle(Facet<StudentBody>(student).Armband);
            break;
        case 2:
            Toggle(Facet<StudentBody>(student).Bento);
            break;
        case 3: {
            const Array<Ref<Node>>& sticks = Facet<StudentBody>(student).Chopsticks;
            const bool shown = !sticks[0]->IsActiveSelf();
            for (const Ref<Node>& stick : sticks) stick->SetActive(shown);
            break;
        }
        case 4:
            Toggle(Facet<StudentBody>(student).Phone);
            break;
        case 5:
            Toggle(Facet<StudentBody>(student).SmartPhone);
            break;
        case 6:
            Toggle(Facet<StudentBody>(student).Pen);
            break;
        case 7: {
            const CosmeticScript& looks = *Facet<StudentBody>(student).Cosmetic;
            ToggleTogether({looks.LeftStockings[0], looks.RightStockings[0]});
            break;
        }
        default:
            break;
    }
    // The list's last full page begins there.
    Accessory = std::min(Accessory, Accessories.Size() - editor::kShownEntries);
}

}  // namespace zv

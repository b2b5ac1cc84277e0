#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "school/student/student_enums.h"
#include "social/fwd.h"

namespace zv {

/// A locker to change clothes at: her own, or the one that students use when they bathe.
class TallLockerScript : public Behaviour {
public:
    /// Arrays by outfit use slots 1 to 3, which are also the prompt's buttons for them.
    static constexpr int kOutfitSlots = 4;

    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Node, Hinge);
    /// Only in the communal locker.
    Ref<RivalPhoneScript> RivalPhone;
    /// Whoever is changing at the communal locker.
    Ref<StudentScript> Student;
    /// The folded clothes on its shelves.
    Array<Ref<Node>> Schoolwear;

    // Templates.
    WIRED(Node, SteamCloud);
    Ref<Node> CleanUniform;
    Array<Ref<Node>> BloodyUniform;
    /// By club.
    Array<Ref<Node>> BloodyClubUniform;

    /// Taken out of the locker, and being worn.
    Array<bool> Removed = Array<bool>(kOutfitSlots);
    /// Spoiled for the rest of the day.
    Array<bool> Bloody = Array<bool>(kOutfitSlots);
    bool ZelvireLocker = false;
    bool Open = false, SteamCountdown = false, RemovingClubAttire = false, DropCleanUniform = false;
    float Rotation = 0, Timer = 0;
    /// Of a change: 1 before the clothes are switched, 2 after.
    int Phase = 1;

    void Start() override;
    void Update() override;

    /// Starts a change: hers at her own locker, `Student`'s at the other.
    void SpawnSteam();
    /// Refreshes the shelves and the labels.
    void UpdateSchoolwear();
    /// Refreshes which outfits it offers.
    void UpdateButtons();

private:
    void Toggle();
    void SwingDoor();
    void HideOutfitButtons();
    void OfferOutfits();
    void ChooseOutfit(SchoolwearType outfit);
    void UpdateChange();
    void SwitchHerClothes();
    void SwitchStudentsClothes();

    bool heard_open_ = false;
};

}  // namespace zv

// Seeing her kill, and being the one whose seeing ends the game.

#include "crime/bodies/body_part_script.h"
#include "crime/police/police_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

// Turns the sight of a killing into a reaction, and for Ravoza into the end of the game.
// WitnessMurder records the event at once: who saw it, whether a mask was worn, and the flags that
// stop the student's day. UpdateWitnessedMurder then runs on AlarmTimer, first crying out and
// later acting through PersonaReaction. An unmasked Zelvire seen by Ravoza takes a separate path
// through SeeHerAsSheIs, TurnFromHer and RavozaNoticed, the last of which shuts down the player's
// controls and display.
constexpr float kFrightRate = 0.2f;
constexpr float kHerosHaste = 5;
constexpr int kAvengersStrength = 5;
constexpr float kSpeaksAfter = 1;
constexpr float kActsAfter = 5;
constexpr int kRavozasReactions = 5;
constexpr std::pair<int, int> kDevotedPairs[] = {{14, 15}, {17, 18}, {6, 7}};

// Reads the mask as it is now, not SawMask. WitnessMurder and CryMurder each ask, so the answer
// can change if the mask goes on or off in between.
bool RecognisesHer(const StudentScript& student) {
    return student.StudentID == kRavozaID && !Facet<ZelvireHands>(student.Zelvire).Mask;
}

void BearWitness(StudentScript& student) {
    student.SetOutlineColor(kRed);
    student.ShowOutlines(true);
    student.WitnessCamera->LookThrough(*student.WitnessPOV, student.Name);
    student.CameraEffects->MurderWitnessed();
    student.Witnessed = StudentWitnessType::Murder;
    // Evil students are never counted. The exchange keeps a second murder seen by the same student
    // from adding to Witnesses again.
    if (student.Persona != PersonaType::Evil && !std::exchange(student.CountedAsWitness, true))
        ++student.Police->Witnesses;
    // With Reporter taken, a student hiding with a phone in PhonePolice makes no call.
    if (student.Teacher) student.StudentManager->Reporter = student;
    BreakOffTalk(student);
    student.Prompt->SetLabel(kPromptA, "     Talk");
    student.Prompt->HideButton[kPromptA] = true;
}

void SeeHerAsSheIs(StudentScript& ravoza) {
    ZelvireScript& zelvire = *ravoza.Zelvire;
    // During an attack this is put off; TurnFromHer calls it later, once the cry is due.
    if (!Facet<ZelvireActions>(zelvire).Attacking) ravoza.RavozaNoticed();
    // UpdateWitnessedMurder does nothing for a fleeing student, so a Ravoza already in flight must
    // be brought out of it to react.
    ravoza.Fleeing = false;
    ravoza.EyeShrink = 0;
    // Also stops WatchZelvire from treating her as watched, for every student.
    Facet<ZelvireState>(zelvire).Noticed = true;
    Facet<ZelvireActions>(zelvire).Talking = false;
    ravoza.CameraEffects->MurderWitnessed();
    ravoza.ShoulderCamera->OverShoulder = false;
    ravoza.CharacterAnimation->CrossFade(ravoza.ScaredAnim);
    (*ravoza.CharacterAnimation)["scaredFace_00"].Weight = 1;
}

void FreezeInHorror(StudentScript& student) {
    NoteCause(student, AlarmCause::Body);
    student.StopFollowing();
    DropInvestigation(student);
    student.ForgetRadio();
    // The exchange clears the flag and releases the target in one step, so the release happens
    // only if a distraction was going on.
    if (std::exchange(student.Distracting, false)) ReleaseDistractionTarget(student);
    student.StopMover();
    HideAll({student.SmartPhone, student.OccultBook, student.Phone});
    student.SpeechLines->Stop();
    student.WitnessedMurder = student.Alarmed = true;
    // Clearing Reacted lets the student cry out again at a further murder. Clearing Wet ends the
    // wait that FleeWhenClean would impose in UpdateWitnessedMurder.
    student.Reacted = student.Routine = student.Wet = student.CameraReacting = false;
    ++student.MurdersWitnessed;
    // A Heroic student keeps the time already run up and so acts sooner.
    if (student.Persona != PersonaType::Heroic) student.AlarmTimer = student.Alarm = 0;
}

// Harm means either holding the loved one as TargetStudent or carrying that student's torso;
// another body part does not count.
bool IsHarmingLovedOne(const StudentScript& student) {
    const ZelvireScript& zelvire = *student.Zelvire;
    if (Facet<ZelvireHands>(zelvire).TargetStudent &&
        student.LovedOneIsTargeted(Facet<ZelvireHands>(zelvire).TargetStudent->StudentID))
        return true;
    const Ref<BodyPartScript> part =
        Facet<ZelvireHands>(zelvire).PickUp ? Facet<ZelvireHands>(zelvire).PickUp->BodyPart : nullptr;
    return part && part->Type == BodyPartType::Torso && student.LovedOneIsTargeted(part->StudentID);
}

void TurnFromHer(StudentScript& ravoza) {
    Animation& animation = *ravoza.CharacterAnimation;
    ravoza.MurderReaction = Random::Range(1, kRavozasReactions + 1);
    animation.CrossFade(fmt::format("ravozaMurderReaction_0{}", ravoza.MurderReaction));
    ravoza.GameOverCause = GameOverType::Murder;
    ravoza.RavozaNoticed();
    // Takes back the scared face that SeeHerAsSheIs set to full weight, leaving the face to the
    // reaction clip.
    animation["scaredFace_00"].Weight = animation[ravoza.AngryFaceAnim].Weight = 0;
    BeginNoticedShot(ravoza);
}

void CryMurder(StudentScript& student) {
    if (RecognisesHer(student)) {
        TurnFromHer(student);
    } else if (student.Teacher) {
        student.Say(SubtitleType::TeacherMurderReaction, Random::Range(1, 3), 3);
        student.StudentManager->Portal->SetActive(false);
    } else {
        student.Say(SubtitleType::MurderReaction, 1, 3);
    }
}

}  // namespace

void StudentScript::WitnessMurder() {
    StopSmiling(*this);
    // Remembered for later: HideAndPhone uses it to decide whether an unmasked Zelvire is worth
    // looking out for.
    SawMask = static_cast<bool>(Facet<ZelvireHands>(Zelvire).Mask);
    if (!SawMask) Grudge = true;
    // A persona taken on for the time being, such as the Loner of a wet student who found a
    // corpse, gives way to the original before the murder is dealt with.
    if (Persona != OriginalPersona) {
        Persona = OriginalPersona;
        SwitchBack = false;
        PersonaReaction();
    }

    RecognisesHer(*this) ? SeeHerAsSheIs(*this) : BearWitness(*this);
    if (VolunteerToReport(*this)) {
        StudentManager->CorpseLocation->SetPosition(Facet<ZelvireMethods>(Zelvire).Position() + kUp * 0.5f);
        StudentManager->LowerCorpsePosition();
    }
    FreezeInHorror(*this);

    if (!Teacher) {
        SpawnAlarmDisc();
    } else if (!Facet<ZelvireState>(Zelvire).Chased) {
        // A teacher gives chase instead of spreading the alarm, unless a chase is already on.
        ChaseZelvire();
    }
    // Entered once per student, so seeing more murders does not add the same witness again.
    if (!PinDownWitness) {
        StudentManager->AddWitness(*this);
        StudentManager->PinDownCheck();
        PinDownWitness = true;
    }
    StudentManager->UpdateMe(StudentID);
}

void StudentScript::UpdateWitnessedMurder() {
    if (Fleeing || (FleeWhenClean && Wet)) return;
    // At 0.2 a second the pupils take five seconds to shrink fully; LateUpdate caps the value at
    // 1.
    if (StudentID != kRavozaID && Persona != PersonaType::Evil) EyeShrink += kFrightRate * Time::Delta();
    // Checked on each call, so a student can turn Heroic halfway through its fright, and the
    // faster timer applies from that frame.
    if (IsHarmingLovedOne(*this)) {
        Strength = kAvengersStrength;
        Persona = PersonaType::Heroic;
    }
    CharacterAnimation->CrossFade(ScaredAnim);
    FaceZelvire(*this);

    if (!Facet<ZelvireActions>(Zelvire).Struggling) {
        // After one murder the cry comes past 1 second and the action past 5. Two murders halve
        // that to 0.5 and 2.5, and a Heroic witness of one needs 0.2 and 1. The timer stands still
        // during a struggle.
        AlarmTimer +=
            Time::Delta() * static_cast<float>(MurdersWitnessed) * (Persona == PersonaType::Heroic ? kHerosHaste : 1);
    }
    // Tested before the cry, so a timer that is already past 5 leads straight to the action.
    // Reacted is not cleared here, so when the timer starts over the cry is not repeated.
    if (AlarmTimer > kActsAfter) {
        PersonaReaction();
        AlarmTimer = 0;
    } else if (AlarmTimer > kSpeaksAfter && !Reacted) {
        CryMurder(*this);
        Reacted = true;
    }
}

// Each devoted pair counts both ways: 18 matches target 17 through the swapped comparison, though
// the table lists 17 first. Couples are matched through CoupleID.
bool StudentScript::LovedOneIsTargeted(int target_id) const {
    return (InCouple() && target_id == CoupleID) || std::ranges::any_of(kDevotedPairs, [&](const auto& pair) {
               return pair == std::pair(StudentID, target_id) || pair == std::pair(target_id, StudentID);
           });
}

void StudentScript::RavozaNoticed() {
    ZelvireScript& zelvire = *Zelvire;
    // During an attack her hands are left as they are.
    if (!Facet<ZelvireActions>(zelvire).Attacking) Facet<ZelvireMethods>(zelvire).EmptyHands();
    Facet<ZelvireSchool>(zelvire).Ravoza = GetNode();
    if (Facet<ZelvireState>(zelvire).Aiming) Facet<ZelvireMethods>(zelvire).StopAiming();
    Facet<ZelvireScreen>(zelvire).DetectionPanel->SetAlpha(0);
    Facet<ZelvireScreen>(zelvire).HUD->SetAlpha(0);
    Facet<ZelvireScreen>(zelvire).OrbitCamera->MouseSpeed = 0;
    Facet<ZelvireMotion>(zelvire).LaughIntensity = Facet<ZelvireMotion>(zelvire).EyeShrink = 0;
    Facet<ZelvireMethods>(zelvire).SetSanity(100);
    Facet<ZelvireScreen>(zelvire).HeartCamera->GetNode().SetActive(false);
    ShoulderCamera->OverShoulder = false;
    Facet<ZelvireScreen>(zelvire).Obscurance->SetEnabled(false);
    Police->Show = false;
    Facet<ZelvireMotion>(zelvire).Stance.SetCurrent(StanceType::Standing);
    Facet<ZelvireState>(zelvire).ZelvireVision = Facet<ZelvireActions>(zelvire).Rummaging =
        Facet<ZelvireActions>(zelvire).Laughing = Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireActions>(zelvire).Dipping = Facet<ZelvireState>(zelvire).Mopping =
        Facet<ZelvireActions>(zelvire).Talking = false;
    Facet<ZelvireState>(zelvire).Noticed = true;

    Facet<ZelvireSchool>(zelvire).Jukebox->GameOver();
    StudentManager->StopMoving();
    if (Teacher || StudentID == kRavozaID) {
        // Comes after StopMoving, so that the one who ends the game is enabled and not stopped
        // while the scene plays out.
        SetEnabled(true);
        Stop = false;
    }
}

}  // namespace zv

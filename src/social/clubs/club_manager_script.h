#pragma once

#include "crime/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"
#include "state/enums.h"

namespace zv {

class OrbitCamera;

/// Runs the clubs: the benefit of the one she belongs to, the checks of a club's members, and the after-school
/// activity that the day ends into.
class ClubManagerScript : public Behaviour {
public:
    /// The activity's steps, in `Phase`.
    enum Phases { kFadingIn = 1, kPerforming, kClosing };
    /// The martial-arts activity's steps, in `ClubPhase`.
    enum SparringPhases { kQuote, kListening, kShouting };
    static constexpr int kOccultLeader = 26, kMartialArtsLeader = 21;
    /// The protagonist's sparring spot.
    static constexpr int kHerSpot = 5;

    WIRED(ShoulderCameraScript, ShoulderCamera);
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ComputerGamesScript, ComputerGames);
    WIRED(BloodCleanerScript, BloodCleaner);
    WIRED(RefrigeratorScript, Refrigerator);
    WIRED(ClubWindowScript, ClubWindow);
    WIRED(ContainerScript, Container);
    WIRED(PromptBarScript, PromptBar);
    WIRED(TranqCaseScript, TranqCase);
    WIRED(ZelvireScript, Zelvire);
    WIRED(OrbitCamera, MainCamera);
    WIRED(DoorScript, ShedDoor);
    WIRED(PoliceScript, Police);
    WIRED(GloveScript, Gloves);
    WIRED(Sprite, Darkness);
    WIRED(Node, Reputation);
    WIRED(Node, Heartrate);
    WIRED(Node, Clock);
    Ref<Node> Watermark;
    WIRED(Node, Ritual);
    WIRED(AudioSource, MyAudio);
    Array<AudioClip> MotivationalQuotes;
    /// By `ClubType`.
    Array<Ref<Node>> ClubVantages;
    /// From index 1.
    Array<Ref<MaskScript>> Masks;
    Array<Ref<Node>> Club6ActivitySpots;
    /// The activity's students, from index 0.
    Array<int> Club3Students, Club6Students;
    AudioClip OccultAmbience;

    int ClubPhase = kQuote;
    int Phase = kFadingIn;
    /// The activity that is running.
    ClubType Club = ClubType::None;
    int ID = 0;
    float TimeLimit = 0, Timer = 0;
    bool LeaderMissing = false, LeaderDead = false;
    int ClubMembers = 0;
    /// Members, from index 1.
    Array<int> Club3IDs, Club6IDs;
    /// The list of the club checked last; empty for a club without one.
    Array<int> ClubIDs;
    bool LeaderGrudge = false, ClubGrudge = false;

    void Start() override;
    void Update() override;

    /// While she wears a mask, the others can't be put on.
    void UpdateMasks();
    // club_benefits.cpp
    void ActivateClubBenefit();
    void DeactivateClubBenefit();
    // club_checks.cpp
    void CheckGrudge(ClubType check);
    void CheckClub(ClubType check);
    // club_activity.cpp
    /// Sets the day's darkened school up for the activity of `Club`.
    void ClubActivity();

private:
    void SetUpSparring();
    void SetUpRitual();
    void UpdateActivity();
    void Perform();
    void Spar();
    /// Chooses the member list of a club, and tells its leader's id, or 0.
    int ChooseList(ClubType check);
};

}  // namespace zv

/*
 * Reports the rival's opinions as she is led past certain places. Each frame Update checks that
 * the follower is the rival, builds a small table of topics, spots and reach, and passes the
 * unlearned ones within reach to the notification manager. Two topics also need certain students
 * on hand, which the const helpers answer from the student manager. No progress is kept here; the
 * learned flags in ConversationGlobals decide what is still open.
 */
#include "social/listening/interest_manager_script.h"

#include "engine/scripting.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_school.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/conversation_globals.h"

namespace zv {
namespace {

constexpr int kOccultTopic = 3, kMartialArtsTopic = 14, kVideoGamesTopic = 16, kKittenTopic = 20;
constexpr float kRoomRadius = 5, kSpotRadius = 2.5f;
// Members of the martial-arts club whose practice, or whose gaming, shows her the rival's opinion of it.
constexpr int kFirstMember = 22, kSecondMember = 24, kThirdMember = 25;
constexpr float kAtPost = 1;

// An empty slot in Students counts as absent. AtClubPost dereferences the slot, so this has to be
// asked first.
bool Present(const StudentManagerScript& manager, int id) {
    return static_cast<bool>(manager.Students[id]);
}

bool AtClubPost(const StudentManagerScript& manager, int id) {
    const StudentScript& student = *manager.Students[id];
    return Facet<StudentMethods>(student).CurrentAction() == StudentActionType::ClubAction &&
           Facet<StudentDay>(student).DistanceToDestination < kAtPost;
}

}  // namespace

bool InterestManagerScript::MartialArtsOnShow() const {
    const StudentManagerScript& manager = *StudentManager;
    if (!Present(manager, kFirstMember) || !Present(manager, kSecondMember) || !Present(manager, kThirdMember))
        return false;
    // The third member has only to be present; what that student is doing isn't checked.
    return AtClubPost(manager, kFirstMember) && AtClubPost(manager, kSecondMember);
}

bool InterestManagerScript::GamersAround() const {
    const StudentManagerScript& manager = *StudentManager;
    return Present(manager, kFirstMember) && Present(manager, kThirdMember) && VideoGames->IsActive();
}

void InterestManagerScript::Update() {
    const Ref<StudentScript> follower = Facet<ZelvireHands>(Zelvire).Follower;
    if (!follower || Facet<StudentIdentity>(follower).StudentID != kVivedaID) return;
    const Vec3 at = Facet<StudentMethods>(follower).Position();

    struct Interest {
        int Topic;
        const Node& Spot;
        float Radius;
        bool Shown;
    };
    // Shown is worked out while the table is built, so both helpers run on each frame with the
    // rival in tow, even for learned topics.
    const Interest interests[] = {
        {kOccultTopic, *OccultClub, kRoomRadius, true},
        {kMartialArtsTopic, *MartialArts, kRoomRadius, MartialArtsOnShow()},
        {kVideoGamesTopic, *VideoGames, kSpotRadius, GamersAround()},
        {kKittenTopic, *Kitten, kSpotRadius, true},
    };
    for (const Interest& interest : interests) {
        if (ConversationGlobals::GetTopicLearnedByStudent(interest.Topic, kVivedaID)) continue;
        // The edge lies outside: at 2.5 from the kitten nothing is learned, at 2.4 it is.
        if (!interest.Shown || Distance(at, interest.Spot.Position()) >= interest.Radius) continue;
        Facet<ZelvireSchool>(Zelvire).NotificationManager->LearnOpinion(interest.Topic, kVivedaID);
    }
}

}  // namespace zv

/*
 * Puts one of two staged students at the first meeting spot and checks whether the node of the
 * help offer becomes active. WaitAtSpot writes the waiting state straight into the student's day,
 * and Pass then lets the school react to it.
 */
#include "school/manager/student_manager_script.h"
#include "school/student/student_day.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "social/events/offer_help_script.h"
#include "state/globals/player_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kOtherGirl = 2;

class OfferOfHelp : public StagedSchoolTest {
protected:
    /// Has the student wait at the meeting spot as a note would have her.
    void WaitAtSpot(int id, int spot) {
        StudentScript& student = Student(id);
        StudentDay& day = Facet<StudentDay>(student);
        const Ref<Node> place = Manager().MeetSpots->List[spot];
        // The spot replaces the destination of her current phase, so her own plan agrees with
        // where she is then placed outright, and no walk has to be awaited.
        day.Destinations[day.Phase] = place;
        Facet<StudentMethods>(student).HeadForBlock();
        Facet<Behaviour>(student).GetNode().PlaceAt(*place);
        day.Meeting = true;
        day.MeetTimer = 0;
    }
};

TEST_F(OfferOfHelp, OnlyTheRivalWaitingAtHerSpotOpensTheOffer) {
    struct Case {
        int Waiting;
        bool Offered;
    };
    for (const Case c : {Case{kOtherGirl, false}, Case{kVivedaID, true}}) {
        SCOPED_TRACE(c.Waiting);
        Stage({kVivedaID, kOtherGirl});
        // Friendship is granted in both cases, which leaves the waiting student as the only
        // difference.
        PlayerGlobals::SetStudentFriend(kVivedaID, true);
        Node& offer = Manager().OfferHelp->GetNode();
        ASSERT_FALSE(offer.IsActiveSelf());
        WaitAtSpot(c.Waiting, OfferHelpScript::kFirstSpot);
        Pass(1);
        EXPECT_EQ(offer.IsActiveSelf(), c.Offered);
    }
}

}  // namespace
}  // namespace zv

// What the broker makes of a photograph.

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/phone/shutter_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "social/messages/text_message_script.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr int kLineHeight = 36;
// A first diary shot of the student with this ID adds 5 to DiaryShots instead of 1.
constexpr int kSoughtAfterID = 32, kSoughtAfterPrice = 5;

// Lines is counted by hand and sets the height of the message, so it has to be changed together
// with Text.
struct Reply {
    std::string Text;
    int Lines;
};

// The order is the order of sending, picked by how many such pictures came before.
const Reply kAboutRavoza[] = {
    {"I don't need any pictures of your Ravoza.", 2},
    {"I know how you feel about this person, but I have no use for these pictures.", 4},
    {"Okay, I get it, you love your Ravoza, and you love taking pictures of your Ravoza. I still don't need these "
     "shots.",
     5},
    {"You're spamming my inbox. Cut it out.", 2},
    {"...", 1},
};
const Reply kAboutNemesis[] = {
    {"Strange. I have no profile for this student.", 2},
    {"...wait. I think I know who she is.", 2},
    {"You are in danger. Avoid her.", 2},
    {"Do not engage.", 1},
    {"I repeat: Do. Not. Engage.", 2},
};

/// The last one is repeated for good.
const Reply& InTurn(std::span<const Reply> replies, int sent_before) {
    // With five replies, the eighth picture (7 before it) gets index 4, and a count of -1 gets
    // index 0. The list must not be empty, or the upper bound would fall below the lower one.
    return replies[std::clamp(sent_before, 0, static_cast<int>(replies.size()) - 1)];
}

// Pays for a diary once per student, keyed by name. The flag is set before the nemesis check, so
// her diary is remembered too but adds nothing to DiaryShots.
Reply BuyDiaryShot(const StudentScript& owner) {
    if (PlayerGlobals::GetStudentDiaryShot(Facet<StudentIdentity>(owner).Name)) {
        if (Facet<StudentIdentity>(owner).Nemesis) return {"You are in danger. Avoid her.", 2};
        return {
            "I already have a picture of " + Facet<StudentIdentity>(owner).Name + "'s diary. I don't need this shot.",
            4};
    }
    PlayerGlobals::SetStudentDiaryShot(Facet<StudentIdentity>(owner).Name, true);
    if (Facet<StudentIdentity>(owner).Nemesis)
        return {"Wait...I recognize that diary! This person is extremely dangerous! Avoid her at all costs!", 5};

    PlaySound("ui_success");
    if (Facet<StudentIdentity>(owner).StudentID == kSoughtAfterID) {
        PlayerGlobals::DiaryShots += kSoughtAfterPrice;
        return {"A high value target! " + Facet<StudentIdentity>(owner).Name +
                    "'s diary was in high demand. I owe you a big favor for this one.",
                5};
    }
    PlayerGlobals::DiaryShots += 1;
    return {"Excellent! Now I have a picture of " + Facet<StudentIdentity>(owner).Name +
                "'s diary. I owe you a favor for this one.",
            5};
}

// An X node that is inactive means that the photograph does show that subject. The first match
// wins, so the order of the checks is their priority: a shot with both a diary and violence in it
// is answered as a diary. The call also changes the global counts, so it should run once for each
// picture sent.
Reply Appraise(const ShutterScript& photo) {
    if (photo.KittenShot) return {"Why are you showing me this? I don't care.", 2};
    if (!photo.DaroX->IsActiveSelf()) return {"I recognize this person. Here's some information about them.", 3};
    if (!photo.DiaryX->IsActiveSelf()) {
        return photo.Student ? BuyDiaryShot(*photo.Student) : Reply{"How peculiar. I don't recognize this diary.", 2};
    }
    if (!photo.ViolenceX->IsActiveSelf()) return {"Good work, but don't send me this stuff. I have no use for it.", 3};
    if (!photo.RavozaX->IsActiveSelf()) {
        const Reply& reply = InTurn(kAboutRavoza, PlayerGlobals::RavozaShots);
        // Raised after the lookup, so the first picture uses index 0.
        PlayerGlobals::RavozaShots += 1;
        return reply;
    }
    if (photo.NotFace) return {"Do you want me to identify this person? Please get me a clear shot of their face.", 4};
    if (photo.Satchel) {
        return {
            "Is this supposed to be a diary shot? My clients are picky. The diary needs to be in the EXACT center of "
            "the shot.",
            5};
    }
    // The count starts at 1 for the first reply; a 0 would give -1, which InTurn raises to 0.
    if (photo.Nemesis) return InTurn(kAboutNemesis, photo.NemesisShots - 1);
    if (photo.Disguise) return {"Something about that student seems...wrong.", 2};
    return {
        "I don't get it. What are you trying to show me? Make sure the subject is in the EXACT center of the photo.",
        5};
}

}  // namespace

void ShutterScript::SpawnMessage() {
    // One message exists at a time, and the old one goes before its reference is overwritten.
    if (NewMessage) NewMessage->Destroy();
    NewMessage = Instantiate(*Message, TextMessages);
    NewMessage->SetLocalPosition({-225, -275, 0});

    const Reply reply = Appraise(*this);
    // One line is added as padding. A reply of 2 lines gives a box of 36 * 3 = 108, a label of 108
    // - 18 = 90 and a label position of 54.
    const auto height = static_cast<float>(kLineHeight * (reply.Lines + 1));
    NewMessage->Get<zv::Sprite>()->Size.y = height;
    Label& label = *NewMessage->Get<TextMessageScript>()->Label;
    label.Text = reply.Text;
    label.Size.y = height - kLineHeight / 2.0f;
    label.GetNode().SetLocalY(height / 2);
}

}  // namespace zv

/*
 * Runs the board as a feed, an editor laid over it and a timed sequence of replies. Start tucks
 * the replies away and decides whether writing is offered at all. From then on Update either reads
 * buttons, which lead from the feed to the editor, to a field's list and at last to Post, or plays
 * the sequence that Post has started. Post judges the three choices once, and the result picks
 * which replies come in and whose reputation falls. Lists, fields and replies are counted from 1.
 */
#include "home/house/home_internet_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_zelvire_script.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_menu_script.h"
#include "home/profiles/student_daro_script.h"
#include "player/input/input_manager_script.h"
#include "school/student/student_ids.h"
#include "state/globals/event_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// Heights in the feed, of each panel's top edge.
constexpr float kFirstPostY = -180, kSecondPostY = -365, kThreadY = -88, kHerPostY = -2, kTuckedReplyY = -40;
// The scroll pushes both student posts down by 185, which puts the first where the second stood
// and makes room for hers.
constexpr float kHerPostShownY = -155, kFirstPostShownY = -365, kSecondPostShownY = -550;
// The newest reply is on top, and each older one sits 48 lower.
constexpr float kNewestReplyY = -88, kReplyStep = 48;
/// Where the thread's foot and the next post go as each reply arrives.
constexpr float kThreadFootY[] = {-137, -185, -233, -281, -329};
// One entry fewer than there are replies: the fifth leaves the post where the fourth pushed it.
constexpr float kFirstPostPushedY[] = {-415, -465, -510, -560};

constexpr Vec3 kEditorRest{175, -10, 0};
constexpr float kEditorScale = 2.43f;
constexpr float kMenuTop = 220, kMenuStep = 40;

constexpr float kShowPostAfter = 1, kFirstReplyAt = 3, kReplySeconds = 2, kSkipSeconds = 2;
constexpr float kLameReplyOver = kFirstReplyAt + kReplySeconds;
// Five replies of 2 seconds each from second 3 on: the sequence is over at 13.
constexpr float kRepliesOver = kFirstReplyAt + HomeInternetScript::kRepliers * kReplySeconds;
constexpr float kLameCost = 5;
constexpr int kExposureCost = 50;

// Whose posts and replies the page shows.
constexpr int kFirstPoster = 1, kSecondPoster = 16, kLamePoster = 6, kFirstReplier = 2;

// Both ends are excluded, so neighbouring steps never run in the same frame.
bool Within(float timer, float from, float to) {
    return timer > from && timer < to;
}

}  // namespace

void HomeInternetScript::Start() {
    StudentPost1->SetLocalY(kFirstPostY);
    StudentPost2->SetLocalY(kSecondPostY);
    ZelvireReply->SetLocalY(kThreadY);
    ZelvirePost->SetLocalY(kHerPostY);
    for (int reply = 1; reply <= kRepliers; ++reply) StudentReplies[reply]->SetLocalY(kTuckedReplyY);
    LameReply->SetLocalY(kTuckedReplyY);

    for (int field = 1; field <= kFields; ++field) Highlights[field]->GetNode().SetActive(false);
    for (Node* hidden : {&*ZelvirePost, &*ChangeLabel, &*ChangeIcon, &*PostLabel, &*PostIcon, &*NewPostText, &*BG})
        hidden->SetActive(false);
    // Hiding the icon also locks the editor, because ReadButtons accepts A only while the icon is
    // active.
    if (!EventGlobals::Event2 || StudentGlobals::GetStudentExposed(kVivedaID)) {
        WriteLabel->SetActive(false);
        WriteIcon->SetActive(false);
    }

    ShowPortrait(*StudentPost1Portrait, kFirstPoster);
    ShowPortrait(*StudentPost2Portrait, kSecondPoster);
    ShowPortrait(*LamePostPortrait, kLamePoster);
    // The loop counts with the ID member. Portraits 1 to 5 get students 2 to 6.
    for (ID = 1; ID <= kRepliers; ++ID) ShowPortrait(*Portraits[ID], kFirstReplier + ID - 1);
}

// Leaves its result in CurrentPortrait, which ShowPortrait reads right after. A student without a
// portrait gets the blank one.
void HomeInternetScript::GetPortrait(int id) {
    CurrentPortrait = LoadPortrait(id);
    if (!CurrentPortrait) CurrentPortrait = StudentDaroMenu->BlankPortrait;
}

void HomeInternetScript::ShowPortrait(Picture& picture, int id) {
    GetPortrait(id);
    picture.Texture = CurrentPortrait;
}

void HomeInternetScript::Update() {
    if (Input::Pressed(Key::Space)) StudentGlobals::SetStudentExposed(kVivedaID, false);
    // While she can walk she is not at the computer, and while the pause screen shows, the student
    // grid is open. In both cases the buttons are not meant for this page.
    if (HomeZelvire->CanMove || PauseScreen->Show) return;

    Menu->EaseLocalScale(Vec3(ShowMenu ? 1 : 0));
    if (WritingPost) {
        UpdateEditor();
    } else {
        NewPost->EaseLocalPosition(kEditorRest);
        NewPost->EaseLocalScale(kOne);
    }
    // No buttons are read during the sequence except the skip, so B can't leave the page halfway.
    PostSequence ? PlaySequence() : ReadButtons();
}

void HomeInternetScript::UpdateEditor() {
    NewPost->EaseLocalPosition(kZero);
    NewPost->EaseLocalScale(Vec3(kEditorScale));
    for (int field = 1; field <= kFields; ++field) {
        Widget& highlight = *Highlights[field];
        // All the highlights pulse together, the hidden ones too, so moving to another field
        // doesn't break the rhythm. FadeOut is here the direction of the pulse, one second each
        // way, and hides the base class's method of that name.
        highlight.SetAlpha(MoveTowards(highlight.Alpha(), FadeOut ? 0.0f : 1.0f, Time::Delta()));
    }
    const float shown = Highlights[Selected]->Alpha();
    if (shown >= 1) FadeOut = true;
    if (shown <= 0) FadeOut = false;

    // An open list takes the up and down taps and locks the field, since Choose needs Selected to
    // be the field that opened the list.
    if (ShowMenu) {
        if (InputManager->StepVertical(MenuSelected, 1, kChoices)) UpdateMenuHighlight();
    } else if (InputManager->StepHorizontal(Selected, 1, kFields)) {
        UpdateHighlight();
    }
}

void HomeInternetScript::UpdateHighlight() {
    Selected = WrapCursor(Selected, 1, kFields);
    for (int field = 1; field <= kFields; ++field) Highlights[field]->GetNode().SetActive(field == Selected);
}

void HomeInternetScript::UpdateMenuHighlight() {
    MenuSelected = WrapCursor(MenuSelected, 1, kChoices);
    // Row 1 lies at 180 and row 10 at -180.
    MenuHighlight->SetLocalY(kMenuTop - kMenuStep * MenuSelected);
}

void HomeInternetScript::ReadButtons() {
    if (Input::Pressed(Button::A) && WriteIcon->IsActiveSelf() && !Posted) {
        if (ShowMenu) {
            Choose();
        } else if (WritingPost) {
            OpenField();
        } else {
            OpenEditor();
        }
    }
    // Each press of B closes one layer: first the list, then the editor, then the page itself.
    if (Input::Pressed(Button::B)) {
        if (ShowMenu) {
            ShowMenu = false;
        } else if (WritingPost) {
            LeaveEditor();
        } else {
            HandBack();
            SetEnabled(false);
            // Returns so that X isn't read on a page that has just been given up.
            return;
        }
    }
    if (Input::Pressed(Button::X) && PostLabel->IsActiveSelf()) Post();
}

// Keeps the choice twice: the number is what Post judges, the text is what it prints and what
// CheckForCompletion looks at. Field 1 never comes here, as it opens the student grid instead of a
// list.
void HomeInternetScript::Choose() {
    if (Selected == 3) {
        Action = MenuSelected;
        PostLabels[3]->Text = Actions[MenuSelected];
    } else if (Selected == 2) {
        Location = MenuSelected;
        PostLabels[2]->Text = Locations[MenuSelected];
    }
    ShowMenu = false;
    CheckForCompletion();
}

void HomeInternetScript::OpenField() {
    if (Selected == 3) {
        OpenList(Actions);
    } else if (Selected == 2) {
        OpenList(Locations);
    } else {
        OpenPicker();
    }
}

// The entries must reach index 10, as each row is filled from its own number.
void HomeInternetScript::OpenList(const Array<std::string>& entries) {
    ShowMenu = true;
    MenuSelected = 1;
    for (int row = 1; row <= kChoices; ++row) MenuLabels[row]->Text = entries[row];
    UpdateMenuHighlight();
}

void HomeInternetScript::OpenPicker() {
    StudentDaroMenuScript& grid = *StudentDaroMenu;
    grid.CyberBullying = true;
    PauseScreen->Panel->SetEnabled(true);
    // From the next frame on this stops Update at its guard, so a press in the grid doesn't also
    // act on the editor.
    PauseScreen->Show = true;
    // The grid offers "View Daro" only on a student who may be chosen.
    grid.Open("Back");
}

void HomeInternetScript::OpenEditor() {
    AcceptLabel->Text = "Select";
    for (Node* shown : {&*ChangeLabel, &*ChangeIcon, &*NewPostText, &*BG}) shown->SetActive(true);
    WritingPost = true;
    Selected = 1;
    UpdateHighlight();
}

// Throws the draft away, as ExitPost empties the fields.
void HomeInternetScript::LeaveEditor() {
    AcceptLabel->Text = "Write";
    for (Node* hidden : {&*ChangeLabel, &*ChangeIcon, &*PostLabel, &*PostIcon}) hidden->SetActive(false);
    ExitPost();
}

// An empty text means that a field is still open. This is the only place that shows the post
// prompt, and ReadButtons takes X only while it shows.
void HomeInternetScript::CheckForCompletion() {
    for (int field = 1; field <= kFields; ++field) {
        if (PostLabels[field]->Text.empty()) return;
    }
    PostLabel->SetActive(true);
    PostIcon->SetActive(true);
}

// Location and Action keep their old numbers. That does no harm to the next draft, because Choose
// sets number and text together and no post goes out before the texts are filled again.
void HomeInternetScript::ExitPost() {
    for (int field = 1; field <= kFields; ++field) {
        Highlights[field]->GetNode().SetActive(false);
        PostLabels[field]->Text.clear();
    }
    NewPostText->SetActive(false);
    BG->SetActive(false);
    WritingPost = false;
}

void HomeInternetScript::Post() {
    // Has to come before ExitPost, which clears the three texts.
    ZelvirePostLabel->Text =
        "Today, I saw " + PostLabels[1]->Text + " in " + PostLabels[2]->Text + ". She was " + PostLabels[3]->Text + ".";
    ExitPost();
    // A list left open would stay over the feed while the replies come in.
    ShowMenu = false;
    for (Node* hidden :
         {&*InternetPrompts, &*ChangeLabel, &*ChangeIcon, &*WriteLabel, &*WriteIcon, &*PostLabel, &*PostIcon})
        hidden->SetActive(false);
    // Nothing here resets Posted, so she gets one post for as long as this object lives.
    PostSequence = Posted = true;
    // All three must match; two right choices out of three count as a failure.
    Success = Student == kVivedaID && Location == kSecretPlace && Action == kSecretAction;
}

void HomeInternetScript::PlaySequence() {
    // A skip jumps the clock, not the movement. Pressed at 0.5 it leads to 2.5, and the scroll has
    // only half a second left in which to ease.
    if (Input::Pressed(Button::A)) Timer += kSkipSeconds;
    Timer += Time::Delta();
    // Her post shows from the first second on, even when A has skipped the scroll.
    if (Timer > kShowPostAfter) ZelvirePost->SetActive(true);
    if (Within(Timer, kShowPostAfter, kFirstReplyAt)) {
        ZelvirePost->EaseLocalY(kHerPostShownY);
        StudentPost1->EaseLocalY(kFirstPostShownY);
        StudentPost2->EaseLocalY(kSecondPostShownY);
    }
    Success ? PlayReplies() : PlayLameReply();
}

void HomeInternetScript::PlayLameReply() {
    if (Within(Timer, kFirstReplyAt, kLameReplyOver)) {
        LameReply->EaseLocalY(kNewestReplyY);
        ZelvireReply->EaseLocalY(kThreadFootY[0]);
        StudentPost1->EaseLocalY(kFirstPostPushedY[0]);
    } else if (Timer > kLameReplyOver) {
        // Runs once, because EndSequence stops the sequence in the same frame.
        PlayerGlobals::Reputation = PlayerGlobals::Reputation.Get() - kLameCost;
        EndSequence();
    }
}

void HomeInternetScript::PlayReplies() {
    for (int arrived = 1; arrived <= kRepliers; ++arrived) {
        // The third reply has the window from 7 to 9. In it replies 1, 2 and 3 head for -184, -136
        // and -88, and the thread's foot for -233.
        const float from = kFirstReplyAt + (arrived - 1) * kReplySeconds;
        if (!Within(Timer, from, from + kReplySeconds)) continue;
        for (int reply = 1; reply <= arrived; ++reply)
            StudentReplies[reply]->EaseLocalY(kNewestReplyY - kReplyStep * static_cast<float>(arrived - reply));
        ZelvireReply->EaseLocalY(kThreadFootY[arrived - 1]);
        if (arrived <= static_cast<int>(std::size(kFirstPostPushedY)))
            StudentPost1->EaseLocalY(kFirstPostPushedY[arrived - 1]);
    }
    if (Timer > kRepliesOver) {
        // Exposing her also keeps Start from offering the editor on a later visit.
        StudentGlobals::SetStudentExposed(kVivedaID, true);
        StudentGlobals::SetStudentReputation(kVivedaID,
                                             StudentGlobals::GetStudentReputation(kVivedaID) - kExposureCost);
        EndSequence();
    }
}

// Brings the prompt bar back, but Post has hidden the writing prompts one by one and they stay
// hidden. B is what remains, to leave the page.
void HomeInternetScript::EndSequence() {
    InternetPrompts->SetActive(true);
    PostSequence = false;
}

}  // namespace zv

/*
 * Plays the game-over screen as two strands that meet in the menu: letters drop into place one
 * after another, while a silence and perhaps a spoken line run their course. Start reads the flags
 * once to pick the word and the look, so they must be set before the screen is shown. Update then
 * moves the letters and steps `Phase` from waiting to speaking to menu, and the menu fades in when
 * the word is whole and the line is over. The cursor takes input once its label is fully shown,
 * fades to darkness on a choice, and loads the scene that belongs to it.
 */
#include "crime/police/heartbroken_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/road.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/input/input_manager_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kSilentSeconds = 3;
constexpr float kLetterStartScale = 10, kSlamSpeed = 100, kTremble = 5;
constexpr float kWideLetterSize = 250;
/// Half the room of a letter, which brings a shorter word back to the middle.
constexpr float kShortWordShift = 100;
constexpr int kHeadmasterLine = 7;
constexpr float kCursorRestX = -250, kCursorNudgedX = -225, kNudgeSpeed = 250;
/// She is seen from a little to one side of her face, far enough off to stand whole in the lower part of the screen,
/// below the word and the menu: the lens aims well above her head and does not tilt.
constexpr float kFigureDistance = 7.5f, kFigureAimHeight = 1.92f, kFigureTurn = 20;
/// Her hips' height when she stands: lower, she lies or kneels, and the lens looks down by as much to keep her whole.
constexpr float kStandingHips = 0.9f;

struct Word {
    /// One character for each label; a blank leaves it empty.
    std::string_view Letters;
    // A half-open range of label indices: only labels from First up to but not including Stop are
    // slammed, and the others keep the zero alpha that Start gave them.
    int First, Stop;
    float Shift;
};

// The result indexes both NoticedLines and NoticedClips, so the two arrays must keep the same
// order. Causes without a line of their own share entry 0.
int LineFor(GameOverType cause) {
    switch (cause) {
        case GameOverType::Blood:
            return 1;
        case GameOverType::Weapon:
            return 2;
        case GameOverType::Insanity:
            return 3;
        case GameOverType::Stalking:
            return 4;
        case GameOverType::Murder:
            return 5;
        case GameOverType::Snooping:
            return 6;
        default:
            return 0;
    }
}

// Null when she has nobody in that place, so callers test the result before they read a facet of
// it.
Ref<StudentScript> WhoCaught(const ZelvireScript& zelvire) {
    return Facet<ZelvireSchool>(zelvire).Ravoza ? Facet<ZelvireSchool>(zelvire).Ravoza->Get<StudentScript>() : nullptr;
}

// The order of the tests is the order of precedence: an attack outranks everything, and a teacher
// who catches her gives EXPELLED even if Arrested is set. ChooseWord reads one character for each
// label, so a new word must be padded with blanks to eleven.
Word WordFor(const HeartbrokenScript& screen) {
    const ZelvireScript& zelvire = *screen.Zelvire;
    const Ref<StudentScript> catcher = WhoCaught(zelvire);
    if (Facet<ZelvireActions>(zelvire).Attacked && screen.Headmaster) return {"?????????? ", 0, 10, kShortWordShift};
    if (Facet<ZelvireActions>(zelvire).Attacked) return {" COMATOSE  ", 1, 9, kShortWordShift};
    if (Facet<ZelvireState>(zelvire).Lost || Facet<ZelvireScreen>(zelvire).ShoulderCamera->LookDown ||
        Facet<ZelvireScreen>(zelvire).ShoulderCamera->Counter)
        return {"APPREHENDED", 0, 11, 0};
    if (catcher && Facet<StudentIdentity>(catcher).Teacher) return {" EXPELLED  ", 1, 9, kShortWordShift};
    if (screen.Arrested) return {" ARRESTED  ", 1, 9, kShortWordShift};
    if (screen.Exposed) return {"  EXPOSED  ", 1, 9, kShortWordShift};
    return {"HEARTBROKEN", 0, 11, 0};
}

}  // namespace

void HeartbrokenScript::OpenAfterSchool() {
    // Cleared before the node is shown, because Start reads it to decide between her figure and
    // the emblem.
    Noticed = false;
    HeartbrokenCamera->SetActive(true);
    Facet<ZelvireScreen>(Zelvire).HUD->SetAlpha(0);
}

void HeartbrokenScript::Start() {
    // Must come before the loop below, which stores each letter's place: a shift made afterwards
    // would be undone by the trembling in Update.
    ChooseWord();
    for (const Ref<Label>& letter : Letters) {
        letter->GetNode().SetLocalScale({kLetterStartScale, kLetterStartScale, 1});
        letter->SetAlpha(0);
        Origins.Add(letter->GetNode().LocalPosition());
    }
    for (const Ref<Label>& option : Options) option->SetAlpha(0);
    Subtitle->SetAlpha(0);
    if (Noticed) {
        // When she is caught in the school, the background and ground begin transparent and Update
        // fades them in over the scene.
        Background->SetAlpha(0);
        Ground->SetAlpha(0);
    }
    FigureCamera->SetEnabled(Noticed);
    Ground->SetEnabled(Noticed);
    Emblem->SetActive(!Noticed);
    Listener->SetEnabled(!Noticed);
    Clock->StopTime = true;
}

void HeartbrokenScript::ChooseWord() {
    const Word word = WordFor(*this);
    for (int i = 0; i < Letters.Size(); ++i) {
        Letters[i]->Text = word.Letters[i] == ' ' ? "" : word.Letters.substr(i, 1);
        Node& letter = Letters[i]->GetNode();
        // EXPELLED fills labels 1 to 8 of 0 to 10, so its centre is 4.5 while the middle label is
        // 5. Moving each label by half a letter's room closes that gap.
        letter.SetLocalX(letter.LocalPosition().x + word.Shift);
    }
    LetterID = word.First;
    StopID = word.Stop;
    // What follows holds for an attack only: the fourth entry disappears and the cursor's range
    // shrinks with it.
    if (!Facet<ZelvireActions>(Zelvire).Attacked) return;
    // Label 3 holds the M of COMATOSE, which is wider than its neighbours. The Headmaster's word
    // has no such letter there.
    if (!Headmaster) Letters[3]->FontSize = kWideLetterSize;
    SNAP->SetActive(false);
    // Lowers the last entry that the cursor may step to, so that it cannot land on the one just
    // hidden.
    Cursor->Options = HeartbrokenCursorScript::kTitle;
}

void HeartbrokenScript::FrameFigure() {
    const Vec3 hips = Facet<ZelvireRig>(Zelvire).Hips->Position();
    // Takes x and z from the hips but the height from her own position, so the ground stays under
    // her body even when an animation carries it away from her root.
    const Vec3 feet = WithY(hips, Facet<ZelvireMethods>(Zelvire).Position().y);
    Ground->GetNode().Parent()->SetPosition(feet);
    Vec3 facing = Flat(Facet<Behaviour>(Zelvire).GetNode().Forward());
    // Looking straight up or down leaves nothing once flattened, and a zero vector has no
    // direction to normalize.
    facing = Length(facing) > 0 ? Normalized(facing) : kForward;
    const Vec3 from = Euler(0, kFigureTurn, 0) * facing * kFigureDistance;
    // Hips 0.4 above the feet give a drop of 0.5, which tilts the view down; at 0.9 or higher the
    // drop is 0 and the lens stays level.
    const float drop = std::max(0.0f, kStandingHips - (hips.y - feet.y));
    FigureCamera->GetNode().SetPose(feet + from + kUp * kFigureAimHeight, LookRotation(-from - kUp * drop));
}

void HeartbrokenScript::Update() {
    if (Noticed) FrameFigure();

    if (TimerPassed(Timer, kSilentSeconds)) {
        // Tested before the waiting phase below, so the clip's time starts to count on the frame
        // after it began to play. AudioTimer is not touched in the other phases.
        if (Phase == kSpeaking && TimerPassed(AudioTimer, Voice->Clip.Length())) Phase = kMenu;
        if (Phase == kWaiting) {
            if (Noticed) ChooseLine();
            // The subtitle's alpha carries ChooseLine's answer: Start hid it, and it is shown only
            // when there is a line. Without one the menu need not wait for a voice.
            Phase = Subtitle->Alpha() > 0 ? kSpeaking : kMenu;
        }
    }
    if (Background->Alpha() < 1) {
        Ground->FadeTo(1);
        // The school's camera keeps drawing until the background covers it completely; switched
        // off sooner, the fade would have nothing behind it.
        if (Background->FadeTo(1)) MainCamera->SetEnabled(false);
    }
    // The menu waits for the whole word even if the line has already ended.
    if (LetterID < StopID) {
        SlamLetter();
    } else if (Phase == kMenu) {
        RevealMenu();
    }
    for (int i = 0; i < Letters.Size(); ++i) {
        const Vec3 tremble{Random::Range(-kTremble, kTremble), Random::Range(-kTremble, kTremble), 0};
        // Trembles around the stored place rather than the current one, so the random steps never
        // add up and the word does not drift.
        Letters[i]->GetNode().SetLocalPosition(Origins[i] + tremble);
    }
    for (int i = 0; i < Options.Size(); ++i) {
        // Entries count from kRetry, which is 1, while labels count from 0: entry 2 is label 1.
        const bool chosen = Cursor->Selected == i + HeartbrokenCursorScript::kRetry;
        Options[i]->GetNode().EaseLocalScale(Vec3(chosen ? 1 : HeartbrokenCursorScript::kUnchosenScale));
    }
}

void HeartbrokenScript::ChooseLine() {
    const Ref<StudentScript> catcher = WhoCaught(*Zelvire);
    // A teacher has no line here, and a student speaks only if the state says that she was
    // noticed. A student's line takes precedence over the Headmaster's.
    const bool by_student = catcher && !Facet<StudentIdentity>(catcher).Teacher && Facet<ZelvireState>(Zelvire).Noticed;
    if (!by_student && !Headmaster) return;
    const int line = by_student ? LineFor(Facet<StudentWitness>(catcher).GameOverCause) : kHeadmasterLine;
    Subtitle->SetAlpha(1);
    Subtitle->Text = NoticedLines[line];
    Voice->Play(NoticedClips[line]);
}

void HeartbrokenScript::SlamLetter() {
    Label& letter = *Letters[LetterID];
    Vec3 scale = letter.GetNode().LocalScale();
    // Shrinks the letter from ten times its size to its own. LetterID moves on only when it lands,
    // so letters never overlap and the sound plays once for each.
    const bool landed = Approach(scale, kOne, kSlamSpeed);
    letter.GetNode().SetLocalScale(scale);
    letter.FadeTo(1, 10);
    if (!landed) return;
    Music->PlayOneShot(Slam);
    ++LetterID;
}

void HeartbrokenScript::RevealMenu() {
    // True only until the first option begins to fade in below, so the subtitle is cleared and the
    // music started once.
    if (Options[0]->Alpha() == 0) {
        Subtitle->SetAlpha(0);
        Music->Play();
    }
    // Each option must be fully shown before the next begins, and the index check ends the
    // sequence after the last.
    if (Options.HasIndex(next_option_) && Options[next_option_]->FadeTo(1, 2)) ++next_option_;
}

void HeartbrokenCursorScript::Start() {
    Continue->SetAlpha(0);
}

void HeartbrokenCursorScript::Update() {
    Node& node = GetNode();
    node.EaseLocalY(EntryY(Selected));
    // While the screen darkens Choose is not called, so Selected still holds the confirmed entry
    // when Leave reads it.
    if (FadeOut) {
        Approach(Heartbroken->Music->Volume, 0);
        if (Darkness->FadeTo(1)) Leave();
    } else if (MyLabel->Alpha() >= 1) {
        Choose();
    }
    float x = node.LocalPosition().x;
    // A confirmed choice pushes the cursor from -250 to -225; on arrival Nudge is cleared and the
    // same line brings it back.
    if (Approach(x, Nudge ? kCursorNudgedX : kCursorRestX, kNudgeSpeed)) Nudge = false;
    node.SetLocalX(x);
}

void HeartbrokenCursorScript::Choose() {
    if (InputManager->StepVertical(Selected, kRetry, Options)) PlaySound(MoveSound);
    Continue->SetAlpha(Selected == kSnap ? 0 : 1);
    if (!Input::Pressed(Button::A)) return;
    PlaySound(SelectSound);
    Nudge = true;
    // The fourth entry answers with the sound and the nudge but does not leave the screen.
    FadeOut = Selected != kSnap;
}

void HeartbrokenCursorScript::Leave() {
    if (Selected == kTitle) return Scenes::Load("TitleScene");
    if (Selected == kStartOver) {
        StartAfresh(GameGlobals::LoveSick);
        return Scenes::Load("CalendarScene");
    }
    // Retrying the day: the dying flags are kept in StudentGlobals rather than in the scene, so a
    // reload alone would not take them back.
    for (int id = 1; id < StudentManager->Students.Size(); ++id) {
        if (StudentGlobals::GetStudentDying(id)) StudentGlobals::SetStudentDying(id, false);
    }
    Scenes::Reload();
}

}  // namespace zv

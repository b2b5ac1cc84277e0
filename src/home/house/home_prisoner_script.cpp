/*
 * Runs the prisoner's menu from the first look to the scene that follows. Update moves through
 * three states told apart by Chosen and ZoomIn: reading the menu, playing out an accepted option
 * in Press, and waiting for a fade. Accept leaves the menu for good, and it takes the fade
 * straight away if her sanity is 0. Otherwise Press runs on Timer until ApplyOutcome stores the
 * results and loads the next scene. Her spoken lines run apart from this, while her captor is free
 * to walk.
 */
#include "home/house/home_prisoner_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_prisoner_chan_script.h"
#include "home/house/home_zelvire_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kNear = 2;
constexpr float kBanterPause = 5;
constexpr float kHighlightTop = 465, kHighlightStep = 40;
constexpr float kDeveloperSanityStep = 10;
constexpr float kJukeboxDrop = 0.5f, kJukeboxFade = 0.05f;
constexpr float kCreep = 0.02f, kRise = 0.05f;
constexpr float kFirstReactionAt = 2, kReactionAt = 1.5f, kSurrenderReactionAt = 5;
constexpr float kBlackAt = 10, kOutcomeAt = 15;

}  // namespace

// Built afresh at each call, so the rules in IsUsable and Refusal see the current globals and this
// script's own Sanity.
PrisonerDay HomePrisonerScript::Today() const {
    return {.Night = HomeGlobals::Night,
            .LateForSchool = HomeGlobals::LateForSchool,
            .Friday = DateGlobals::Weekday == DayOfWeek::Friday,
            .Sanity = Sanity};
}

void HomePrisonerScript::Start() {
    // Sanity has to be read first, since the banter, the dimming and the description below all
    // depend on it.
    Sanity = StudentGlobals::GetStudentSanity(SchoolGlobals::KidnapVictim);
    ShowSanity(FormatFloat(Sanity));
    Prisoner->Sanity = Sanity;
    Subtitle->Text.clear();
    ChooseBanter();
    if (Sanity < 100) Prisoner->Character->CrossFade("f02_kidnapIdle_02");
    Dim();
    UpdateDesc();
    if (SchoolGlobals::KidnapVictim == 0) SetEnabled(false);
}

// Texts and clips are chosen as a pair because UpdateBanter uses one index for both. A sanity of
// 50 still counts as high, and 49 as low.
void HomePrisonerScript::ChooseBanter() {
    const auto choose = [&](const Array<std::string>& texts, const Array<AudioClip>& clips) {
        BanterText = texts;
        Banter = clips;
    };
    if (Sanity == 100) {
        choose(FullSanityBanterText, FullSanityBanter);
    } else if (Sanity >= 50) {
        choose(HighSanityBanterText, HighSanityBanter);
    } else if (Sanity > 0) {
        choose(LowSanityBanterText, LowSanityBanter);
    } else {
        choose(NoSanityBanterText, NoSanityBanter);
    }
}

void HomePrisonerScript::Dim() {
    if (Sanity == 0) OptionLabels[kBringToSchool]->Text = "Bring to School";
    for (int option = kQuestion; option <= kBringToSchool; ++option) {
        // The alpha is more than looks: ReadMenuInput accepts an option only if its label's alpha
        // is exactly 1.
        OptionLabels[option]->SetAlpha(IsUsable(Today(), option) ? 1 : kDimmed);
    }
}

void HomePrisonerScript::Open() {
    HomeZelvire->GetNode().SetActive(false);
    // Opened without a text for A, which UpdateDesc then writes to suit the selected option.
    PromptBar->Open({.B = "Back", .UpDown = "Choose"});
    UpdateDesc();
}

void HomePrisonerScript::UpdateDesc() {
    // An empty refusal means that nothing speaks against the option, and its ordinary description
    // is shown.
    const std::string_view refusal = Refusal(Today(), ID);
    DescLabel->Text = refusal.empty() ? Descriptions[ID] : std::string(refusal);
    // A broken prisoner's dimmed options say nothing against themselves, but A does nothing on them either.
    const bool usable = refusal.empty() && IsUsable(Today(), ID);
    PromptBar->Write({.A = usable ? "Accept" : "", .B = "Back", .UpDown = "Choose"});
}

void HomePrisonerScript::Update() {
    UpdateBanter();
    if (!IsOpen()) return;
    if (Chosen == 0) {
        ReadMenuInput();
    } else if (ZoomIn) {
        Press();
    } else {
        // Whatever happens to the trigger, the fade ends as the accepted option does.
        HomeCamera->ID = kPrisoner;
    }
}

void HomePrisonerScript::UpdateBanter() {
    AudioSource& voice = *GetNode().Get<AudioSource>();
    const bool near = HomeZelvire->CanMove && HomeZelvire->GetNode().DistanceTo(Prisoner->GetNode()) < kNear;
    // The pause is counted only while she is near, since the timer is not reached otherwise.
    // Walking away holds it where it is.
    if (near && TimerPassed(BanterTimer, kBanterPause) && !Bantering) {
        Bantering = true;
        if (BanterID < Banter.Size() - 1) {
            ++BanterID;
            Subtitle->Text = BanterText[BanterID];
            voice.Play(Banter[BanterID]);
        }
    }
    if (Bantering && !voice.IsPlaying()) {
        Subtitle->Text.clear();
        Bantering = false;
        BanterTimer = 0;
    }
}

bool HomePrisonerScript::IsOpen() const {
    const Ref<Node>& spot = HomeCamera->Destination;
    // The second spot matters once an option is accepted: Accept moves the camera there, and
    // without it Update would return before reaching Press.
    return !HomeZelvire->CanMove && (spot == HomeCamera->Destinations[kPrisoner] || spot == TortureDestination);
}

void HomePrisonerScript::ReadMenuInput() {
    if (InputManager->StepVertical(ID, kQuestion, kBringToSchool)) {
        // Option 2 puts the bar at 465 - 80 = 385.
        Highlight->SetLocalY(kHighlightTop - kHighlightStep * ID);
        UpdateDesc();
    }
    if (Input::Pressed(Key::X)) {
        Sanity -= kDeveloperSanityStep;
        // Goes round: 10 becomes 0, and the next press would give -10 and so returns to 100. The
        // new value is stored before Prisoner->UpdateSanity, which reads it back from the globals.
        if (Sanity < 0) Sanity = 100;
        StudentGlobals::SetStudentSanity(SchoolGlobals::KidnapVictim, Sanity);
        ShowSanity(fmt::format("{:.0f}", Sanity));
        Prisoner->UpdateSanity();
    }
    if (Input::Pressed(Button::A) && OptionLabels[ID]->Alpha() == 1) {
        Accept();
    } else if (Input::Pressed(Button::B)) {
        Close();
    }
}

void HomePrisonerScript::Accept() {
    // From here on Update no longer reads the menu, so the choice can't be changed or cancelled.
    Chosen = ID;
    if (Sanity > 0) {
        const char* clip = Sanity == 100  ? "f02_kidnapTorture_01"
                           : Sanity >= 50 ? "f02_kidnapTorture_02"
                                          : "f02_kidnapSurrender_00";
        Prisoner->Character->CrossFade(clip);
        if (Sanity < 50) {
            // She has sunk low in the chair, and the camera goes down to her.
            TortureDestination->SetLocalPosition({TortureDestination->LocalPosition().x, 0, 1});
            TortureTarget->SetLocalY(1.1f);
        }
        HomeCamera->Destination = TortureDestination;
        HomeCamera->Target = TortureTarget;
        HomeCamera->Torturing = true;
        Prisoner->Tortured = true;
        ZoomIn = true;
        // The hook may be empty, and calling an empty std::function throws.
        if (Stage) Stage(Chosen);
    } else {
        HomeDarkness->FadeOut = true;
    }
    HomeWindow->Show = false;
    PromptBar->Close();
    Jukebox->Volume -= kJukeboxDrop;
}

void HomePrisonerScript::Close() {
    HandBack();
    PromptBar->Close();
}

void HomePrisonerScript::Press() {
    const float step = Time::Delta();
    TortureDestination->Translate(kForward * (kCreep * step));
    // Goes on from the sudden drop in Accept and stops at silence. From a volume of 1, the drop
    // leaves 0.5, which lasts another 10 seconds, until the screen goes black.
    Jukebox->Volume = std::max(Jukebox->Volume - kJukeboxFade * step, 0.0f);
    Timer += step;
    AudioSource& voice = *GetNode().Get<AudioSource>();
    if (Sanity >= 50) {
        TortureDestination->Translate(kUp * (kRise * step), Space::World);
        // PlayedAudio lets one reaction through per scene: after 2 seconds at full sanity, after
        // 1.5 from 50 up, and after 5 below that.
        if (Timer > (Sanity == 100 ? kFirstReactionAt : kReactionAt) && !PlayedAudio) {
            voice.PlayOneShot(Sanity == 100 ? FirstTorture : Over50Torture);
            PlayedAudio = true;
        }
    } else if (Timer > kSurrenderReactionAt && !PlayedAudio) {
        voice.PlayOneShot(Under50Torture);
        PlayedAudio = true;
    }
    // The fader is disabled so that its own update can't change the alpha again. The alpha of 1
    // then keeps this branch, and the sound in it, from running a second time.
    if (Timer > kBlackAt && HomeDarkness->Sprite->Alpha() < 1) {
        HomeDarkness->SetEnabled(false);
        HomeDarkness->Sprite->SetAlpha(1);
        voice.PlayOneShot(TortureHit);
    }
    if (Timer > kOutcomeAt) ApplyOutcome();
}

void HomePrisonerScript::ApplyOutcome() {
    // Stops Press from running again, so that the losses are applied once even if the frame loop
    // goes on while the scene loads.
    ZoomIn = false;
    const PrisonerOutcome& outcome = OutcomeOf(Chosen);
    const int victim = SchoolGlobals::KidnapVictim;
    StudentGlobals::SetStudentSanity(victim, SanityAfter(Sanity, Chosen));
    PlayerGlobals::Reputation = PlayerGlobals::Reputation - outcome.ReputationLoss;
    if (outcome.Late) {
        Time::SetScale(1);
        NowLoading->SetActive(true);
        HomeGlobals::LateForSchool = true;
    }
    // Night and lateness are only ever switched on here; an outcome without them leaves the
    // globals as they were. All of it is stored before the load, for the next scene to read.
    if (outcome.Night) HomeGlobals::Night = true;
    Scenes::Load(outcome.Scene);
}

// Takes finished text because the callers format differently: Start shows the number as
// FormatFloat gives it, the developer key without decimals.
void HomePrisonerScript::ShowSanity(const std::string& value) {
    SanityLabel->Text = fmt::format("Sanity: {}%", value);
}

}  // namespace zv

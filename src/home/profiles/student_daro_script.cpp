/*
 * Draws one student's page and acts on the buttons while it shows. UpdateDaro fills the labels
 * from the JSON tables, the saved globals or, for the three special profiles, built-in records,
 * and stores the id in CurrentStudent. The topic icons, the reputation keys and Pick work on that
 * id, so UpdateDaro has to run first. A carries out the mode set on the menu, Y switches between
 * basic data and interests, and B returns to the grid unless the camera opened the page.
 */
#include "home/profiles/student_daro_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_internet_script.h"
#include "home/profiles/student_daro_menu_script.h"
#include "player/phone/shutter_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_errand.h"
#include "school/student/student_methods.h"
#include "social/talk/dialogue_wheel_script.h"
#include "state/display_names.h"
#include "state/globals/club_globals.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/event_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr const char* kSecret = "?????";
constexpr int kSecretCrush = 99;
constexpr float kBarReach = 96;
constexpr int kReputationStep = 10;

const char* StrengthText(int strength) {
    constexpr const char* StrengthStrings[] = {
        "Incapable", "Very Weak", "Weak", "Strong", "Very Strong", "Martial Arts Master", "Extensive Training"};
    // The table covers 0 to 6; anything else, such as the broker's 99, reads as secret. std::ssize
    // is signed, so the comparison with an int stays signed.
    return strength >= 0 && strength < std::ssize(StrengthStrings) ? StrengthStrings[strength] : kSecret;
}

std::string Information(int id, const StudentJson& row) {
    // Her two lines are revealed independently, each by its own event, and the JSON text is not
    // used for her.
    if (id == kVivedaID) {
        return fmt::format("{}\n\n{}", EventGlobals::Event1 ? "May be a victim of domestic abuse." : kSecret,
                           EventGlobals::Event2 ? "May be working a forbidden night job in Vidozir Evor." : kSecret);
    }
    const bool known = !StudentGlobals::GetStudentReplaced(id) && !row.Daro.empty();
    return known ? row.Daro : "No additional information is available at this time.";
}

}  // namespace

// The id must be 98, 99 or 100, which become indices 0 to 2. The records are built on the first
// call and live until the program ends, so the returned reference stays valid.
const StudentJson& FixedRecord(int id) {
    const auto record = [](const char* name, int class_code, ClubType club, PersonaType persona, int strength,
                           const char* daro) {
        StudentJson row;
        row.Name = name;
        row.Class = class_code;
        row.Club = club;
        row.Persona = persona;
        // The marker makes UpdateDaro print the secret text instead of looking up student 99; 0
        // prints "None".
        row.Crush = club == ClubType::Nemesis ? kSecretCrush : 0;
        row.Strength = strength;
        row.Daro = daro;
        return row;
    };
    static const Array<StudentJson> records{
        record("The Counselor", 2, ClubType::Counselor, PersonaType::Strict, 2,
               "Hears every complaint about every student, and writes all of them down. Bring her proof, and she can "
               "have anybody expelled."),
        record("The Headmaster", 3, ClubType::Headmaster, PersonaType::Strict, 6,
               "Rarely leaves his office, and lets nobody near his desk. Cares about the name of the school above all "
               "else."),
        record("Vuvo-zovi", 0, ClubType::Nemesis, PersonaType::Nemesis, 99,
               "Looking me up? How sweet. Send me diaries, and I will owe you favors. That is all you need to know.")};
    return records[id - kCounselorProfile];
}

std::shared_ptr<Texture> LoadPortrait(int student_id) {
    return Texture::Load(fmt::format("Portraits/Student_{}.png", student_id));
}

void StudentDaroScript::UpdateDaro(int id) {
    // From the grid, 98 means the counselor. Through the camera it is the teacher with that id,
    // whose JSON row is wanted instead.
    const bool fixed = id >= kCounselorProfile && !IsOpenedByCamera();
    const StudentJson& row = fixed ? FixedRecord(id) : JSON->Students[id];
    NameLabel->Text = row.Name;

    const int reputation = StudentGlobals::GetStudentReputation(id);
    // The format writes 20 as "+20" and -5 as "-5"; zero is handled apart, or it would read "+0".
    ReputationLabel->Text = reputation == 0 ? "0" : fmt::format("{:+}", reputation);
    // A reputation of 50 moves the bar to 48. It reaches its end at 100, and larger values are
    // clamped there.
    ReputationBar->SetLocalX(Clamp(static_cast<float>(reputation) * 0.96f, -kBarReach, kBarReach));

    const bool coach = row.Persona == PersonaType::Strict && row.Club == ClubType::GymTeacher &&
                       !StudentGlobals::GetStudentReplaced(id);
    PersonaLabel->Text = coach ? "Friendly but Strict" : Persona::PersonaNames[row.Persona];
    CrushLabel->Text = row.Crush == 0 ? "None" : row.Crush == kSecretCrush ? kSecret : JSON->Students[row.Crush].Name;

    // Relies on the order of ClubType: each value from Teacher on counts as staff, and for those
    // Class selects the title. A club added after Teacher would be shown as staff.
    const bool staff = row.Club >= ClubType::Teacher;
    OccupationLabel->Text = staff ? "Occupation" : "Club";
    ClubLabel->Text = staff ? Club::TeacherClubNames[row.Class] : Club::ClubNames[row.Club];
    // Overrides the name chosen above, so it has to come last.
    if (ClubGlobals::GetClubClosed(row.Club)) ClubLabel->Text = "No Club";

    StrengthLabel->Text = StrengthText(row.Strength);
    ShowPortrait(id, fixed);
    DaroLabel->Text = fixed ? row.Daro : Information(id, row);
    CurrentStudent = id;
}

bool StudentDaroScript::IsOpenedByCamera() const {
    // Shutter is empty at home, so a page there never counts as opened by the camera.
    return Shutter && Shutter->PhotoIcons->IsActiveSelf();
}

void StudentDaroScript::ShowPortrait(int id, bool fixed) {
    const bool broker = fixed && id == kBrokerProfile;
    Static->SetActive(broker);
    // Stopping matters as much as playing: it silences the broker when another profile is drawn
    // after hers.
    broker ? MyAudio->Play() : MyAudio->Stop();

    Portrait->Texture = fixed                                    ? StudentDaroMenu->FixedPortrait(id)
                        : StudentGlobals::GetStudentReplaced(id) ? nullptr
                                                                 : LoadPortrait(id);
    // One fallback serves both a replaced student, for whom no file is read, and a picture that
    // failed to load.
    if (!Portrait->Texture) Portrait->Texture = StudentDaroMenu->BlankPortrait;
}

void StudentDaroScript::UpdateTopics() {
    for (int topic = 1; topic < TopicIcons.Size(); ++topic) {
        TopicIcons[topic]->SetSpriteName(std::to_string(ConversationGlobals::GetTopicDiscovered(topic) ? topic : 0));
        // The two index checks guard the lookup below: a topic flagged as learned but lacking a
        // table entry shows "Unknown".
        const bool learned = ConversationGlobals::GetTopicLearnedByStudent(topic, CurrentStudent) &&
                             JSON->Topics.HasIndex(CurrentStudent) &&
                             JSON->Topics[CurrentStudent].Topics.HasIndex(topic);
        TopicOpinionIcons[topic]->SetSpriteName(learned ? OpinionSpriteNames[JSON->Topics[CurrentStudent].Topics[topic]]
                                                        : "Unknown");
    }
}

void StudentDaroScript::Update() {
    if (Input::Pressed(Button::A) && (StudentDaroMenu->IsPicking() || StudentDaroMenu->CyberBullying)) return Pick();
    if (Input::Pressed(Button::B)) return Back();

    if (Input::Pressed(Button::Y) && PromptBar->Button[Slot::Y]->IsEnabled()) {
        const bool interests = !Topics->IsActiveSelf();
        Topics->SetActive(interests);
        // The icons are refreshed when the sub-page appears, so they follow whichever student is
        // current.
        if (interests) UpdateTopics();
        PromptBar->Label[Slot::Y]->Text = interests ? "Basic Daro" : "Interests";
        PromptBar->UpdateButtons();
        PlaySound("ui_page");
    }
    // The keys subtract as 0 or 1: Equals alone gives +10, Minus alone -10, and both or neither
    // give 0, which skips the block.
    if (const int step = kReputationStep * (Input::Pressed(Key::Equals) - Input::Pressed(Key::Minus))) {
        StudentGlobals::SetStudentReputation(CurrentStudent,
                                             StudentGlobals::GetStudentReputation(CurrentStudent) + step);
        UpdateDaro(CurrentStudent);
    }
}

void StudentDaroScript::Pick() {
    StudentDaroMenuScript& menu = *StudentDaroMenu;
    if (menu.CyberBullying) {
        HomeInternet->Student = CurrentStudent;
        HomeInternet->PostLabels[1]->Text = JSON->Students[CurrentStudent].Name;
        HomeInternet->CheckForCompletion();
    } else if (menu.Targeting) {
        // A reference to the player's own field, so that clearing it at the end releases the
        // student there. It must stay set until the target is assigned and the errand has begun.
        Ref<StudentScript>& slave = Facet<ZelvireHands>(menu.StudentManager->Zelvire).TargetStudent;
        Facet<StudentErrand>(slave).HuntTarget = menu.StudentManager->Students[CurrentStudent];
        Facet<StudentMethods>(slave).GoCommitMurder();
        slave = nullptr;
    } else {
        DialogueWheel->Victim = CurrentStudent;
    }
    // Comes last, because it clears the flags that the branches above test.
    menu.ClosePicker();
}

void StudentDaroScript::Back() {
    Topics->SetActive(false);
    MyAudio->Stop();
    // The camera closes a profile that it opened.
    if (IsOpenedByCamera()) return;
    StudentDaroMenu->GetNode().SetActive(true);
    GetNode().SetActive(false);
    // The cell returned to was choosable when it was opened, so the A prompt is written without
    // asking again.
    PromptBar->Write({.A = "View Daro", .B = StudentDaroMenu->Gossiping ? "" : "Back"});
}

}  // namespace zv

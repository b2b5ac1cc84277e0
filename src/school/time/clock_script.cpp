/*
 * Advances the school day and makes the rest of the scene follow it. Each Update plays the opening
 * effect, ends the day if closing time has come, adds the elapsed minutes to PresentTime and
 * derives HourTime from it; the dials, period and light are then worked out from those two. A time
 * skip comes last and changes the time scale, which it must restore through EndTimeSkip.
 * PortalScript also drives the clock from outside, stopping it with StopTime and jumping with
 * SetTime and AnnouncePeriod.
 */
#include "school/time/clock_script.h"

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/camera_effects_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "state/calendar/weekday.h"
#include "state/globals/game_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

// UntilHour is exclusive: a period ends as soon as the hour reaches it.
struct PeriodRow {
    float UntilHour;
    const char* Label;
    bool OffLimits;
};

/// In the order of SchoolPeriod, from BeforeClass.
constexpr PeriodRow kPeriods[] = {
    {kMorningClassHour, "BEFORE CLASS", false}, {kLunchHour, "CLASS TIME", true},
    {kAfternoonClassHour, "LUNCH TIME", false}, {kCleaningHour, "CLASS TIME", true},
    {kAfterSchoolHour, "CLEANING TIME", true},  {24, "AFTER SCHOOL", false},
};

constexpr float kMinutesPerDay = 24 * kMinutesPerHour;
constexpr float kGlareSeconds = 5;
constexpr float kSettledBloom = 0.25f;
constexpr float kSettledThreshold = 0.5f;
constexpr float kFastestSkip = 25;
constexpr float kSunriseMinutes = 7 * kMinutesPerHour;
constexpr float kDaylightMinutes = 11 * kMinutesPerHour;
constexpr float kEveningMinutes = (kClosingHour - kCleaningHour) * kMinutesPerHour;
constexpr float kDimmest = 0.1f;
constexpr float kNeutralSky = 0.5f;
constexpr Color kSunset{217 / 255.0f, 152 / 255.0f, 74 / 255.0f, 1};

// Counts from 1 to match SchoolPeriod, where 0 is None, so callers subtract 1 to index kPeriods.
// Hour 13 passes 8.5 and 13 but not 13.5, which gives 3, Lunch. The size test keeps the result at
// 6 however late it is.
int PeriodAt(float hour) {
    int period = 1;
    while (period < std::ssize(kPeriods) && hour >= kPeriods[period - 1].UntilHour) ++period;
    return period;
}

// The absolute value of x makes this two boxes, mirrored on either side of x = 0.
bool IsInWindowlessRoom(const Vec3& position) {
    return position.y < 11 && position.z > -38 && position.z < -26 && std::abs(position.x) > 22 &&
           std::abs(position.x) < 30;
}

Color Darkened(const Color& color, float amount) {
    return {color.r - amount, color.g - amount, color.b - amount, 1};
}

/// The student manager stores the day's first atmosphere only after the clock has started.
float OpeningAtmosphere() {
    if (SchoolGlobals::SchoolAtmosphereSet) return SchoolGlobals::SchoolAtmosphere;
    return GameGlobals::LoveSick ? 0 : 1;
}

}  // namespace

std::string ClockScript::GetWeekdayText(DayOfWeek weekday) {
    return WeekdayText(weekday);
}

void ClockScript::Start() {
    PeriodLabel->Text = kPeriods[0].Label;
    SetTime(StartHour * kMinutesPerHour);
    DayLabel->Text = GetWeekdayText(StoredSchoolDay());

    // A low atmosphere opens from black, and any other opens with a glare. Setting glare_timer_ to
    // its full length marks the glare as already over.
    fade_in_ = OpeningAtmosphere() < 0.5f;
    BloomEffect->Intensity = fade_in_ ? kSettledBloom : 10;
    BloomEffect->Threshold = 0;
    if (fade_in_) {
        Police->Darkness->SetEnabled(true);
        Police->Darkness->SetAlpha(1);
        glare_timer_ = kGlareSeconds;
    }
}

void ClockScript::Update() {
    UpdateOpening();
    EndDayIfDue();
    if (!StopTime) {
        // One real second at speed 6 is 6 game seconds, or 0.1 minutes, and half that at lunch.
        // The carry is added outside the product, so lunch does not halve it.
        const float minutes =
            carry_ + Time::Delta() * TimeSpeed / kMinutesPerHour * (Period == SchoolPeriod::Lunch ? 0.5f : 1);
        const float later = PresentTime + minutes;
        // Near minute 1000 a float moves in steps of about 0.00006, while a frame at 60 a second
        // adds only about 0.0017. The part lost to rounding is kept for the next frame, or the
        // clock would drift.
        carry_ = minutes - (later - PresentTime);
        PresentTime = later > kMinutesPerDay ? later - kMinutesPerDay : later;
    }
    HourTime = PresentTime / kMinutesPerHour;
    ShowTime();
    UpdatePeriod();
    UpdateLight();
    if (TimeSkip) UpdateTimeSkip();
}

// HourTime is updated here too because SkipLesson reads it straight after the jump, before the
// next Update. The carry belonged to the old time and is dropped.
void ClockScript::SetTime(float minutes) {
    PresentTime = minutes;
    HourTime = minutes / kMinutesPerHour;
    carry_ = 0;
}

void ClockScript::UpdateOpening() {
    // A frame of a second or more is left out of the fade, so a long hitch cannot swallow it.
    if (fade_in_ && Time::Delta() < 1 && Police->Darkness->FadeTo(0)) {
        Police->Darkness->SetEnabled(false);
        fade_in_ = false;
    }
    if (glare_timer_ >= kGlareSeconds || PresentTime >= kClosingHour * kMinutesPerHour) return;
    glare_timer_ += Time::Delta();
    // Both values arrive after about one second: 10 - 9.75 is 0.25, and 0 + 0.5 is 0.5. Until the
    // timer runs out they are pinned there again each frame.
    BloomEffect->Intensity -= 9.75f * Time::Delta();
    BloomEffect->Threshold += 0.5f * Time::Delta();
    if (BloomEffect->Threshold > kSettledThreshold) {
        BloomEffect->Intensity = kSettledBloom;
        BloomEffect->Threshold = kSettledThreshold;
    }
}

void ClockScript::EndDayIfDue() {
    if (PresentTime < kClosingHour * kMinutesPerHour || day_ended_) return;
    // An attack or struggle only postpones the end: day_ended_ stays false, so the test is made
    // again next frame.
    if (Police->FadeOut || Facet<ZelvireActions>(Zelvire).Attacking || Facet<ZelvireActions>(Zelvire).Struggling)
        return;
    StudentManager->StopMoving();
    Police->Darkness->SetEnabled(true);
    Police->FadeOut = StopTime = day_ended_ = true;
}

void ClockScript::ShowTime() {
    const int minutes = static_cast<int>(PresentTime);
    // The dials change only with the whole minute. Hour and Minute start at 0, so the empty text
    // is what forces a first drawing at midnight.
    if (minutes == Hour * 60 + Minute && !TimeText.empty()) return;
    Hour = minutes / 60;
    Minute = minutes % 60;
    TimeLabel->Text = TimeText =
        fmt::format("{}:{:02} {}", Hour % 12 == 0 ? 12 : Hour % 12, Minute, Hour < 12 ? "AM" : "PM");
    MinuteHand->SetLocalRoll(static_cast<float>(Minute * 6));
    // This hand jumps 30 degrees on the hour, while the tower's creeps half a degree a minute: at
    // 7:30 they stand at 210 and 225.
    HourHand->SetLocalRoll(static_cast<float>(Hour * 30));
    TowerMinuteHand->SetLocalRoll(static_cast<float>(Minute * 6));
    TowerHourHand->SetLocalRoll(static_cast<float>(minutes) / 2);
}

// After a jump it catches up by one period, and one bell, a frame.
void ClockScript::UpdatePeriod() {
    const int period = static_cast<int>(Period);
    if (period >= PeriodAt(HourTime)) return;
    AnnouncePeriod();
    // Replaces the period AnnouncePeriod has just set. Going from period 1 to 4 therefore takes
    // three frames, with the final label shown from the first. A clock set back leaves Period
    // alone here.
    Period = static_cast<SchoolPeriod>(period + 1);
}

void ClockScript::AnnouncePeriod() {
    const int period = PeriodAt(HourTime);
    Period = static_cast<SchoolPeriod>(period);
    PeriodLabel->Text = kPeriods[period - 1].Label;
    kPeriods[period - 1].OffLimits ? ActivateTrespassZones() : DeactivateTrespassZones();
}

// The bell is rung here, so switching the zones either way sounds it, even if they were already in
// that state.
void ClockScript::SetTrespassZones(bool on) {
    SchoolBell->Play();
    for (const Ref<Collider>& zone : TrespassZones) zone->SetEnabled(on);
}

void ClockScript::ActivateTrespassZones() {
    SetTrespassZones(true);
}

void ClockScript::DeactivateTrespassZones() {
    Facet<ZelvireState>(Zelvire).Trespassing = false;
    SetTrespassZones(false);
}

void ClockScript::UpdateLight() {
    // The sun turns from -45 degrees at 7:00 through 0 at 12:30 to 45 at 18:00.
    Sun->SetLocalRoll((PresentTime - kSunriseMinutes) * 90 / kDaylightMinutes - 45);
    Approach(ambient_light_dim_,
             IsInWindowlessRoom(Facet<ZelvireMethods>(Zelvire).Position()) ? kDimmest : Environment::kDaylight);

    // Stays 0 until 15:30 and reaches 1 at 18:00, so 16:45 gives 0.5. As it rises, the darkening
    // of ambient light and sky fades out, and with it the effect of a windowless room.
    const float evening = Clamp01((PresentTime - kCleaningHour * kMinutesPerHour) / kEveningMinutes);
    const Color sunlight = Lerp(kWhite, kSunset, evening);
    Environment& environment = Environment::Of(GetScene());
    MainLight->Tint = sunlight;
    environment.AmbientLight = Darkened(sunlight, (1 - evening) * (1 - ambient_light_dim_));
    environment.Skybox.Tint = Darkened(sunlight, (1 - evening) * kNeutralSky);
}

void ClockScript::UpdateTimeSkip() {
    ZelvireScript& zelvire = *Zelvire;
    // The setup runs on the first frame of a skip only; EndTimeSkip clears the flag for the next
    // one.
    if (!std::exchange(skip_begun_, true)) {
        if (Facet<ZelvireMethods>(zelvire).Armed()) Facet<ZelvireMethods>(zelvire).Unequip();
        Facet<ZelvireMotion>(zelvire).TimeSkipHeight = Facet<ZelvireMethods>(zelvire).Position().y;
        Facet<ZelvireRig>(zelvire).Phone->SetActive(true);
        Facet<ZelvireActions>(zelvire).TimeSkipping = true;
        Facet<ZelvireActions>(zelvire).CanMove = false;
        Blur->SetEnabled(true);
    }
    // Climbs by 1 a frame up to 25. The animation's speed is set to the inverse, 1/25 at the top,
    // so her movement does not race along with the clock.
    if (Time::Scale() < kFastestSkip) Time::SetScale(Time::Scale() + 1);
    (*Facet<ZelvireRig>(zelvire).CharacterAnimation)["f02_timeSkip_00"].Speed = 1 / Time::Scale();
    Blur->BlurAmount = Time::Scale() / 100 * 0.92f;

    const CameraEffectsScript& effects = *Facet<ZelvireScreen>(zelvire).CameraEffects;
    const bool startled = effects.Streaks->Alpha() > 0 || effects.MurderStreaks->Alpha() > 0;
    if (PresentTime > TargetTime || startled || Facet<ZelvireState>(zelvire).NearRavoza ||
        Input::Pressed(Button::Start))
        EndTimeSkip();
}

void ClockScript::EndTimeSkip() {
    PromptParent->SetLocalScale(1);
    Facet<ZelvireRig>(Zelvire).Phone->SetActive(false);
    Facet<ZelvireActions>(Zelvire).TimeSkipping = false;
    Blur->SetEnabled(false);
    Time::SetScale(1);
    TimeSkip = skip_begun_ = false;
    // If she has been noticed or the police fade has begun, control is not given back here.
    if (!Facet<ZelvireState>(Zelvire).Noticed && !Police->FadeOut) Facet<ZelvireActions>(Zelvire).CanMove = true;
}

}  // namespace zv

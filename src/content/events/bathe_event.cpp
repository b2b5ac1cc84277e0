// The rival's Thursday bath after school, in the robe, while her phone lies in the communal locker.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "social/events/bathe_event_script.h"
#include "social/schemes/rival_phone_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

constexpr const char* kMissingLine =
    "Not on the shelf, not under the towels... Someone took it while I was in the bath!";

}  // namespace

void AddBatheEvent(SchoolDay& day) {
    auto& event = day.Add<BatheEventScript>("BatheEvent");
    WireEvent(day, event);
    event.RivalPhone = day.The<StudentManagerScript>().CommunalLocker->RivalPhone->GetNode();
    event.EventSpeech = {kMissingLine};
    event.EventClip = {Speech(Speaker::Rival, kMissingLine)};
    event.EventAnim = {"f02_missPhone_00"};
}

}  // namespace zv

#pragma once

#include <string_view>

#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "engine/ui/fwd.h"

namespace zv {

class EventScript;
class SchoolDay;

// The rival's week: each scheduled event builds its props and its set, and wires itself.
void AddEvents(SchoolDay& day);

void AddPhoneEvent(SchoolDay& day);
void AddPhoneAlarm(SchoolDay& day);
void AddMorningTalk(SchoolDay& day);
void AddLunchConversation(SchoolDay& day);
void AddRingEvent(SchoolDay& day);
void AddOfferOfHelp(SchoolDay& day);
void AddCounselorCutscene(SchoolDay& day);
void AddRinakaLunch(SchoolDay& day);
void AddPoolEvent(SchoolDay& day);
void AddCookingEvent(SchoolDay& day);
void AddLunchBoxEvent(SchoolDay& day);
void AddToiletEvent(SchoolDay& day);
void AddBatheEvent(SchoolDay& day);
void AddEventShells(SchoolDay& day);

/// Gives an event the school's manager, clock and protagonist, and a subtitle of its own where the school's
/// scripted talks show theirs.
void WireEvent(SchoolDay& day, EventScript& event);
/// A subtitle of its own for the scripted talk on `owner`, hidden, where the school's scripted talks show theirs.
void AddEventSubtitle(SchoolDay& day, const Node& owner, Ref<Label>& subtitle);

}  // namespace zv

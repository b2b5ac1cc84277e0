/*
 * Connects the look to the school: whether the student is indoors, a drawn name, the love targets
 * and the giant mode. Each method first tests the references it needs, so a figure without a
 * student or managers can still be dressed.
 */
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_face.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {

bool CosmeticScript::IsIndoors() const {
    return Student && Facet<StudentDay>(Student).Indoors;
}

void CosmeticScript::DrawName(StudentJson& row) {
    if (!StudentManager) return;
    const std::string& first_name = Random::Pick(Male ? StudentManager->MaleNames : StudentManager->FirstNames);
    // Written into the table's own row, so a later reader finds the drawn name there in place of
    // "Random".
    row.Name = first_name + " " + Random::Pick(StudentManager->LastNames);
    // Comes after the draw, so the mission target's name replaces the drawn one.
    if (MissionModeGlobals::MissionMode && MissionModeGlobals::MissionTarget == StudentID)
        row.Name = MissionModeGlobals::MissionTargetName.Get();
    if (Student) Facet<StudentIdentity>(Student).Name = row.Name;
}

// CrushCheck() may call this up to three times for one boy, once for each trait that counts.
void CosmeticScript::AddLoveTarget() {
    if (LoveManager && Student) LoveManager->Targets.Add(Facet<StudentBody>(Student).Head);
}

void CosmeticScript::ApplyGiantMode() {
    if (Student && Facet<StudentFace>(Student).AoT) Facet<StudentMethods>(Student).AttackOnTitan();
}

}  // namespace zv

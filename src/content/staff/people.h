#pragma once

#include "content/figures/figure.h"
#include "school/staff/bystander.h"
#include "social/subtitles/speaker.h"

namespace zv {

class SchoolDay;

/// Somebody outside the student table, solid, and posed only when seen.
Figure AddPerson(Node& root, const Look& look);
/// A voice that comes from `node`, with a caption of its own above the students' subtitles.
CaptionedVoice AddVoice(SchoolDay& day, Node& node, Speaker speaker);

}  // namespace zv

#pragma once

namespace zv {

class DatingMinigameScript;

/// The suitor's compliments, the topics' names and her answers at each level of affection.
void FillDatingLines(DatingMinigameScript& date);

}  // namespace zv

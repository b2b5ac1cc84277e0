#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// Teaches her the rival's opinions when the rival, following her, is taken past the places they belong to.
class InterestManagerScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, MartialArts);
    WIRED(Node, OccultClub);
    WIRED(Node, VideoGames);
    WIRED(Node, Kitten);

    void Update() override;

private:
    bool MartialArtsOnShow() const;
    bool GamersAround() const;
};

/// The scene's holder of the topics; it does nothing itself.
class TopicManagerScript : public Behaviour {};

}  // namespace zv

// The scene-busy mark the story rows of the town wait on.
#include "game.h"
#include "story/scenes.h"

namespace vq {

bool sceneBusy(const Game& g) { return g.story.sceneBusy != 0; }

void setSceneBusy(Game& g, bool busy) { g.story.sceneBusy = busy ? 1 : 0; }

}  // namespace vq

// The score boards.
#include "online/ranking.h"

namespace vq {

void open_dimension_ranking(Game&) {}

}  // namespace vq

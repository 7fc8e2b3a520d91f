#pragma once
#include <string>

namespace vq::assetgen {

// Writes every picture, sound and music file the game asks for under outDir/cg and
// outDir/dat. Returns false with a message on stderr when a file cannot be written.
bool generateAll(const std::string& outDir);

}  // namespace vq::assetgen

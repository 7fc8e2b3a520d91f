#include "assetgen.h"

#include "platform/fs.h"
#include "platform/image_io.h"

namespace vq::assetgen {

bool generateAll(const std::string& outDir) {
  return makeDirs(joinPath(outDir, "cg")) && makeDirs(joinPath(outDir, "dat"));
}

}  // namespace vq::assetgen

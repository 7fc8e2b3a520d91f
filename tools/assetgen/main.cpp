#include <cstdio>

#include "assetgen.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velquor-assets OUTDIR\n");
    return 2;
  }
  return vq::assetgen::generateAll(argv[1]) ? 0 : 1;
}

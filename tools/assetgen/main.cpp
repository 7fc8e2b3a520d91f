/*
 * Reads the command line, then writes a contact sheet, generates every asset into OUTDIR with N
 * worker threads, or does both. The exit code is 0 on success, 1 when writing fails and 2 on a
 * usage error.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assetgen.h"

namespace {

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: velquor-assets [--threads N] OUTDIR\n"
               "       velquor-assets --contact-sheet FILE.png\n"
               "Writes every picture (OUTDIR/cg) and sound and music file (OUTDIR/dat) the game\n"
               "asks for. The files depend only on this program: every run writes the same bytes.\n");
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 2;
  std::string outDir, sheet;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("velquor-assets %s\n", VQ_VERSION);
      return 0;
    }
    // Both options take the next argument, so this check runs before argv[++i] below and keeps
    // that read inside argc.
    if ((a == "--threads" || a == "--contact-sheet") && i + 1 >= argc) {
      std::fprintf(stderr, "velquor-assets: %s needs a value\n", a.c_str());
      return 2;
    }
    if (a == "--threads") {
      // atoi gives 0 for text that is not a number, so "--threads abc" is caught by the 1 to 64
      // range check.
      threads = std::atoi(argv[++i]);
      if (threads < 1 || threads > 64) {
        std::fprintf(stderr, "velquor-assets: --threads wants 1 to 64\n");
        return 2;
      }
    } else if (a == "--contact-sheet") {
      sheet = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "velquor-assets: unknown option %s\n", a.c_str());
      usage(stderr);
      return 2;
    } else if (outDir.empty()) {
      outDir = a;
    } else {
      usage(stderr);
      return 2;
    }
  }
  // The sheet is written first. Given with no OUTDIR, the run ends here; given with one,
  // generation follows.
  if (!sheet.empty()) {
    std::string error;
    if (!vq::assetgen::writeContactSheet(sheet, &error)) {
      std::fprintf(stderr, "velquor-assets: %s\n", error.c_str());
      return 1;
    }
    if (outDir.empty()) return 0;
  }
  if (outDir.empty()) {
    usage(stderr);
    return 2;
  }
  return vq::assetgen::generateAll(outDir, threads) ? 0 : 1;
}

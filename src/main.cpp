#include <cstdio>

int main() {
  std::puts("velquor");
  return 0;
}

// gcad: the host program. Until the editor is in place it only tells how it
// is used.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  std::printf(
      "usage: gcad [--load MODULE]... [--open DRAWING.dxf] [--save OUT.dxf] [--svg OUT.svg]\n"
      "            [--common-data DIR] [--user-data DIR] [SCRIPT]\n");
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0) return 0;
  return argc > 1 ? 2 : 0;
}

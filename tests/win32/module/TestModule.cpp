// A module loaded by the library-loading tests.
extern "C" __attribute__((visibility("default"))) int KelTestModuleAnswer(int x) { return x * 2 + 1; }

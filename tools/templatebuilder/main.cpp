// kel_templatebuilder DESCRIPTION.txt OUTPUT.prm [DESCRIPTION.txt OUTPUT.prm]...
// Builds one parametric template from each text description; many in one
// run save a process per template when a build makes hundreds.
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "KelTemplateBuilder.h"

namespace {

int Build(const char* description, const char* output) {
  std::ifstream in(description);
  if (!in) {
    std::cerr << description << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::unique_ptr<KelManager> m(KelBuildTemplate(text.str(), &error));
  if (!m) {
    std::cerr << description << ": " << error << "\n";
    return 1;
  }
  if (!KelStoreTemplateFile(m.get(), output)) {
    std::cerr << output << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 != 1) {
    std::cerr << "usage: kel_templatebuilder DESCRIPTION.txt OUTPUT.prm [DESCRIPTION.txt OUTPUT.prm]...\n";
    return 2;
  }
  int result = 0;
  for (int i = 1; i + 1 < argc; i += 2)
    if (Build(argv[i], argv[i + 1]) != 0) result = 1;
  return result;
}

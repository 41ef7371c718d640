// kel_templatebuilder DESCRIPTION.txt OUTPUT.prm
// Builds one parametric template from its text description.
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "KelTemplateBuilder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kel_templatebuilder DESCRIPTION.txt OUTPUT.prm\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::unique_ptr<KelManager> m(KelBuildTemplate(text.str(), &error));
  if (!m) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  if (!KelStoreTemplateFile(m.get(), argv[2])) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}

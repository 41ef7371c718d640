// A long gcad session: a script of n commands (25,000 to 100,000) run by the
// real gcad, whole process. The time per command (items per second) must not
// fall as n grows: a command's cost must not depend on how many ran before.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string Script(int commands) {
  const std::string path = "/tmp/bench_session_" + std::to_string(getpid()) + "_" + std::to_string(commands) + ".scr";
  std::ofstream out(path);
  // A mix of commands that change the drawing and commands that do not.
  for (int i = 0; i < commands; ++i) {
    switch (i % 4) {
      case 0:
        out << "_zoom\ne\n";
        break;
      case 1:
        out << "_undo\nm\n";
        break;
      case 2:
        out << "_line\n" << i % 1000 << ",0\n" << i % 1000 << ",100\n\n";
        break;
      default:
        out << "_u\n";
        break;
    }
  }
  return path;
}

bool RunGcad(const std::string& script) {
  const std::string gcad = KEL_GCAD;
  char* argv[] = {const_cast<char*>(gcad.c_str()), const_cast<char*>(script.c_str()), nullptr};
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, gcad.c_str(), &io, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&io);
  int status = 0;
  return rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ScriptOfCommands(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string script = Script(n);
  for (auto _ : state) {
    if (!RunGcad(script)) {
      state.SkipWithError("gcad failed");
      break;
    }
  }
  std::remove(script.c_str());
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
}
BENCHMARK(BM_ScriptOfCommands)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);

}  // namespace

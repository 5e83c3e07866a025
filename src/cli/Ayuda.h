#pragma once
// --help and --version of the tavrelo binary, answered before anything else
// starts: help on standard output (options, commands, environment, files),
// the version as "tavrelo X.Y.Z", --scenario-help the scenario commands.
// All exit 0.
#include <iosfwd>

namespace cli {

// True when argv asks for help or the version; the answer is written to
// `out` and the process should exit with 0.
bool AyudaOVersion(int argc, char** argv, std::ostream& out);

}  // namespace cli

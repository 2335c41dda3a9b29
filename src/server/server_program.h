// tessary-server's command line: the server until it is interrupted, or a backup of its database.
#pragma once

namespace tessary::server {

// The exit status. A refusal prints one line on standard error and gives 1, before it writes
// anything.
int RunServerProgram(int argc, const char* const* argv);

}  // namespace tessary::server

/*
 * Forks a child that runs a LocalServer and sends its port back through a pipe, so the constructor
 * returns only once the child has a port and throws if none arrives.
 */
#include "server/support/server_process.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "server/local_server.h"

namespace tessary::server {

ServerProcess::ServerProcess(const std::filesystem::path& data, std::string database,
                             std::optional<int> port,
                             const std::function<void(LocalServer&)>& prepare, bool asStandalone) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe");
  _process = fork();
  if (_process == 0) {
    close(ends[0]);
    try {
      LocalServer server({.DataDirectory = data,
                          .Port = port,
                          .Database = database,
                          .Workers = asStandalone ? 0 : 4,
                          .FlushEveryCommit = !asStandalone});
      if (prepare) prepare(server);
      const int taken = server.Port();
      // This write releases the waiting parent, so it comes after `prepare` has run and the port
      // is known.
      if (write(ends[1], &taken, sizeof taken) != sizeof taken) _exit(1);
      while (true) pause();
    } catch (...) {
      _exit(1);
    }
  }
  // The parent drops its own write end first: while it stayed open, a child that exits without
  // writing would leave the read below waiting forever.
  close(ends[1]);
  const bool started = read(ends[0], &Port, sizeof Port) == sizeof Port;
  close(ends[0]);
  if (!started) throw std::runtime_error("The server did not start");
}

void ServerProcess::Kill() {
  if (_process <= 0) return;
  kill(_process, SIGKILL);
  waitpid(_process, nullptr, 0);
  // Zero makes a second call do nothing, so the destructor may follow an explicit Kill.
  _process = 0;
}

std::string ServerProcess::Address() const { return fmt::format("http://127.0.0.1:{}", Port); }

}  // namespace tessary::server

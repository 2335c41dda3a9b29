// A PostgreSQL server of the tests' own: made in a temporary folder on first use, listening on
// loopback only, and stopped and removed when the tests end. Each test takes a database of its own.
// Started as root, it runs as an unprivileged user, as PostgreSQL demands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tessary::server {

class PostgresInstance {
 public:
  // The one that the tests share. Throws if PostgreSQL is not installed or does not start.
  static PostgresInstance& Shared();

  // One of a test's own whose files may grow no larger than `largestFile` bytes, as on a disk that
  // has filled up: a write past it fails, and the server goes on.
  explicit PostgresInstance(std::uintmax_t largestFile);

  ~PostgresInstance();
  PostgresInstance(const PostgresInstance&) = delete;
  PostgresInstance& operator=(const PostgresInstance&) = delete;

  // The "postgresql://" address of a new, empty database.
  std::string NewDatabase();

 private:
  PostgresInstance() : PostgresInstance(0) {}

  std::filesystem::path _folder;
  std::filesystem::path _programs;
  int _port = 0;
  int _databases = 0;
};

// The database that a test's server keeps its data in: "" for SQLite, or a new PostgreSQL database
// when the variable TESSARY_TEST_DATABASE is "postgresql".
std::string TestDatabase();

}  // namespace tessary::server

// tessary-server: the game server on its own, until it is interrupted. Several of them may share
// one PostgreSQL database, and so serve one population of players.
#include "server/server_program.h"

int main(int argc, char** argv) { return tessary::server::RunServerProgram(argc, argv); }

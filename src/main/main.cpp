#include <malloc.h>
#include <sys/stat.h>

#include <iostream>

#include "main/flags.h"
#include "main/game.h"

int main(int argc, char** argv) {
  // Whatever the game writes in its data directory is the player's alone.
  umask(077);
  // The local server's workers, the network and the window's drawing bands would each have an
  // arena of their own, and each keeps a little of what it frees, game after game. They are few
  // and brief enough to share two.
  mallopt(M_ARENA_MAX, 2);
  const auto parsed = tessary::ParseFlags(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const auto& flags = std::get<tessary::Flags>(parsed);
  try {
    tessary::Game game(flags);
    flags.Agent ? game.GetEngine().RunWithAgent() : game.GetEngine().Run();
    return 0;
  } catch (const tessary::LinkHandedOver& handedOver) {
    std::cout << handedOver.what() << '\n';
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}

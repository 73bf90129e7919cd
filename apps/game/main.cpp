// The `game` command: the runner with the shipped game's modules and component types.
#include "game/play.h"
#include "game_types.h"

int main(int argc, char** argv) {
  return play::runCommandLine(argc, argv, setupGame);
}

// `game-test`: the `game` command with the toy components, for the scripts whose scenes use them.
#include "game/play.h"
#include "toys/game_with_toys.h"

int main(int argc, char** argv) {
  return play::runCommandLine(argc, argv, toys::setupGameWithToys);
}

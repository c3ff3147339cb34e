#include <iostream>
#include <string>

#include "platform/core/engine.h"
#include "platform/headless/headless_runner.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::cout << "okey-headless: runs the game without a window\n";
      return 0;
    }
  }
  platform::Engine engine(1);
  platform::HeadlessRunner runner(engine);
  runner.Step(60);
  return 0;
}

// The desktop host: Tiny Kitchen in a window.
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/desktop_host.h"
#include "app/desktop/desktop_options.h"

// Exit status 2 means a command line that was not understood, with the usage on standard error;
// requested help goes to standard output with 0, and otherwise RunDesktop decides the status.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  desktop::DesktopOptions options;
  std::string error;
  if (!desktop::ParseDesktopOptions(args, &options, &error)) {
    std::cerr << "kitchen: " << error << "\n" << desktop::DesktopUsage();
    return 2;
  }
  if (options.help) {
    std::cout << desktop::DesktopUsage();
    return 0;
  }
  return desktop::RunDesktop(options);
}

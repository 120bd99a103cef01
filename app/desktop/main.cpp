// The desktop host: Tiny Kitchen in a window.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/desktop_host.h"
#include "app/desktop/desktop_options.h"

int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) the kernel would kill the program at the first write past
  // it; ignored, that write fails with EFBIG, and a save or a log line fails as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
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

#include "platform/services/process_launcher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

// Only async-signal-safe calls between fork and exec: the parent may have other threads.
[[noreturn]] void ReportAndExit(int pipe, int error) {
  [[maybe_unused]] const ssize_t ignored = ::write(pipe, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

bool LaunchDetachedProcess(const std::vector<std::string>& argv, std::string* error) {
  const auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (argv.empty() || argv[0].empty()) return fail("no program given");
  // Built before forking: allocating in the child is not safe.
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    return fail("cannot start " + argv[0] + ": " + std::system_category().message(errno));
  }
  const pid_t child = ::fork();
  if (child < 0) {
    const int forkError = errno;
    ::close(report[0]);
    ::close(report[1]);
    return fail("cannot start " + argv[0] + ": " + std::system_category().message(forkError));
  }
  if (child == 0) {
    ::close(report[0]);
    const pid_t grandchild = ::fork();
    if (grandchild < 0) ReportAndExit(report[1], errno);
    if (grandchild > 0) ::_exit(0);
    ::execvp(args[0], args.data());
    ReportAndExit(report[1], errno);
  }
  ::close(report[1]);
  // The pipe closes without data once exec succeeds (close-on-exec), or carries the errno.
  int childError = 0;
  ssize_t count = 0;
  do {
    count = ::read(report[0], &childError, sizeof childError);
  } while (count < 0 && errno == EINTR);
  ::close(report[0]);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (count == static_cast<ssize_t>(sizeof childError)) {
    return fail("cannot start " + argv[0] + ": " + std::system_category().message(childError));
  }
  return true;
}

}  // namespace engine

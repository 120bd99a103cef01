/*
 * Creates a directory for pictures, parents included, and probes that it can be written to,
 * turning either failure into a message for the user.
 */
#include "app/sim/picture_directory.h"

#include <string>
#include <system_error>

#include "platform/prefs/file_io.h"

namespace sim {

bool OpenPictureDirectory(const std::filesystem::path& directory, std::string_view what,
                          Stop* stop) {
  std::error_code failure;
  std::filesystem::create_directories(directory, failure);
  // An empty error code is not taken as proof, so the path is looked at too; that case gives no
  // reason in the message.
  if (failure || !std::filesystem::is_directory(directory)) {
    *stop = BadInput("cannot make the directory " + directory.string() + " for " +
                     std::string(what) + (failure ? ": " + failure.message() : ""));
    return false;
  }
  std::string problem;
  if (!engine::ProbeWritable(directory, ".tiny-kitchen-probe", &problem)) {
    *stop = BadInput("cannot write " + std::string(what) + " into " + directory.string() + ": " +
                     problem);
    return false;
  }
  return true;
}

}  // namespace sim

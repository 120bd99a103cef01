/*
 * Rewrites a message byte by byte into printable form, letting bytes from 0x80 up through so that
 * UTF-8 text survives.
 */
#include "platform/log/log.h"

namespace engine {

std::string OneLine(std::string_view message) {
  std::string line;
  line.reserve(message.size());
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      line += "\\x";
      // High half first: byte 0x1b gives '1', then 'b'.
      line += kHex[byte >> 4];
      line += kHex[byte & 0xf];
    }
  }
  return line;
}

}  // namespace engine

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backends/sdl/rgba_image.h"

namespace engine {

// Decodes pictures (<directory>/<name>.png) into pixels ahead of the frame that draws them, on
// threads of its own, so that a scene's first frame only hands finished pixels to the renderer
// instead of inflating a full-screen PNG (11-19 ms) in the middle of it. The uploads to the
// graphics driver stay with the renderer, on the thread that draws.
//
// Pictures are decoded in the order they are asked for; Prefetch(..., kFirst) puts them ahead of
// everything still waiting. Decoded pixels wait in memory until they are taken, so the threads
// stop working ahead once that many bytes are waiting (aheadBytes): left alone they would decode
// a whole game's pictures within a second, far faster than the frames upload them. Pictures
// asked for with kFirst (a scene's own, at its load) are decoded whatever is waiting. Take never
// gives a wrong or empty picture for a readable file: a picture no thread has begun is decoded on
// the calling thread there and then, and one that a thread is decoding is waited for.
class PictureDecoder {
 public:
  enum class Order { kLast, kFirst };
  struct Decoded {
    std::optional<RgbaImage> image;  // nullopt: could not be read, see error
    std::string error;
  };

  static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);

  PictureDecoder(std::filesystem::path directory, int threads, std::size_t aheadBytes = kUnlimited);
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;
  // Pictures still waiting are dropped; those being decoded are finished first.
  ~PictureDecoder();

  // Asks for pictures to be decoded. A name already asked for (and not yet taken) is only moved
  // ahead, with kFirst; one already taken is decoded again, as a fresh request.
  void Prefetch(const std::vector<std::string>& names, Order order = Order::kLast);
  // The picture's pixels, handed over: the decoder keeps nothing of it afterwards.
  Decoded Take(const std::string& name);

  // A picture a thread has finished and nobody has taken yet, with its name; nullopt if none is.
  // Never waits.
  std::optional<std::pair<std::string, Decoded>> TakeAnyReady();

  // How many of the pictures taken so far were decoded by the caller or waited for, rather
  // than ready; for tests and benchmarks.
  int takenUnready() const;
  // The bytes of decoded pixels waiting to be taken.
  std::size_t bytesWaiting() const;

 private:
  enum class State { kWaiting, kDecoding, kDone };
  struct Entry {
    State state = State::kWaiting;
    bool first = false;  // asked for with kFirst: not held back by the bytes waiting
    Decoded decoded;
  };

  Decoded Decode(const std::string& name) const;
  void Work();
  bool MayDecodeNext() const;    // with the lock held
  Decoded Handed(Entry& entry);  // with the lock held

  const std::filesystem::path directory_;
  const std::size_t aheadBytes_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a picture is waiting, or the decoder is stopping
  std::condition_variable done_;  // a picture is decoded
  std::deque<std::string> queue_;
  std::deque<std::string> ready_;  // finished, in the order they finished; some may be taken
  std::unordered_map<std::string, Entry> entries_;
  int takenUnready_ = 0;
  std::size_t bytesWaiting_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine

#include "platform/backends/sdl/picture_decoder.h"

#include <algorithm>

#include "platform/render/file_picture_catalogue.h"

namespace engine {

namespace {

std::size_t BytesOf(const PictureDecoder::Decoded& decoded) {
  return decoded.image ? decoded.image->pixels.size() : 0;
}

}  // namespace

PictureDecoder::PictureDecoder(std::filesystem::path directory, int threads, std::size_t aheadBytes)
    : directory_(std::move(directory)), aheadBytes_(aheadBytes) {
  for (int i = 0; i < std::max(threads, 0); ++i)
    threads_.emplace_back([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_)
    thread.join();
}

void PictureDecoder::Prefetch(const std::vector<std::string>& names, Order order) {
  {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> ahead;
    for (const std::string& name : names) {
      const auto [entry, added] = entries_.try_emplace(name);
      if (order == Order::kFirst) entry->second.first = true;
      if (added) {
        if (order == Order::kLast) {
          queue_.push_back(name);
        } else {
          ahead.push_back(name);
        }
      } else if (order == Order::kFirst && entry->second.state == State::kWaiting) {
        // Not in the queue when it is already among those going ahead (a name asked twice).
        if (const auto queued = std::find(queue_.begin(), queue_.end(), name);
            queued != queue_.end()) {
          queue_.erase(queued);
          ahead.push_back(name);
        }
      }
    }
    queue_.insert(queue_.begin(), ahead.begin(), ahead.end());
  }
  wake_.notify_all();
}

PictureDecoder::Decoded PictureDecoder::Take(const std::string& name) {
  std::unique_lock lock(mutex_);
  auto found = entries_.find(name);
  if (found == entries_.end() || found->second.state == State::kWaiting) {
    // Asked for now and begun by no thread: waiting for the queue to reach it would only be
    // slower than decoding it here.
    if (found != entries_.end()) {
      // Waiting means queued; erasing end() would be undefined, so the lookup is checked.
      if (const auto queued = std::find(queue_.begin(), queue_.end(), name); queued != queue_.end())
        queue_.erase(queued);
      entries_.erase(found);
    }
    ++takenUnready_;
    lock.unlock();
    return Decode(name);
  }
  if (found->second.state == State::kDecoding) ++takenUnready_;
  done_.wait(lock, [&] { return found->second.state == State::kDone; });
  Decoded decoded = Handed(found->second);
  entries_.erase(found);
  return decoded;
}

PictureDecoder::Decoded PictureDecoder::Handed(Entry& entry) {
  Decoded decoded = std::move(entry.decoded);
  bytesWaiting_ -= BytesOf(decoded);
  // Room again for the threads to work ahead.
  if (aheadBytes_ != kUnlimited) wake_.notify_all();
  return decoded;
}

std::optional<std::pair<std::string, PictureDecoder::Decoded>> PictureDecoder::TakeAnyReady() {
  const std::lock_guard lock(mutex_);
  while (!ready_.empty()) {
    std::string name = std::move(ready_.front());
    ready_.pop_front();
    const auto found = entries_.find(name);
    // Taken by name meanwhile (and perhaps asked for again, not yet done).
    if (found == entries_.end() || found->second.state != State::kDone) continue;
    Decoded decoded = Handed(found->second);
    entries_.erase(found);
    return std::pair{std::move(name), std::move(decoded)};
  }
  return std::nullopt;
}

int PictureDecoder::takenUnready() const {
  const std::lock_guard lock(mutex_);
  return takenUnready_;
}

std::size_t PictureDecoder::bytesWaiting() const {
  const std::lock_guard lock(mutex_);
  return bytesWaiting_;
}

bool PictureDecoder::MayDecodeNext() const {
  if (queue_.empty()) return false;
  if (bytesWaiting_ < aheadBytes_) return true;
  const auto next = entries_.find(queue_.front());
  return next != entries_.end() && next->second.first;
}

PictureDecoder::Decoded PictureDecoder::Decode(const std::string& name) const {
  Decoded decoded;
  if (!IsPictureName(name)) {
    decoded.error = "not a picture name";
  } else {
    decoded.image = ReadPngFile(directory_ / (name + ".png"), &decoded.error);
  }
  return decoded;
}

void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || MayDecodeNext(); });
    if (stopping_) return;
    const std::string name = std::move(queue_.front());
    queue_.pop_front();
    // Entries are only erased by Take, which waits for one being decoded: this one stays put.
    Entry& entry = entries_[name];
    entry.state = State::kDecoding;
    lock.unlock();
    Decoded decoded = Decode(name);
    lock.lock();
    bytesWaiting_ += BytesOf(decoded);
    entry.decoded = std::move(decoded);
    entry.state = State::kDone;
    ready_.push_back(name);
    done_.notify_all();
  }
}

}  // namespace engine

// Pictures decoded ahead on the decoder's threads are the pictures asked for, whatever their
// decoding was doing when a frame needed them: not begun, under way, finished or never asked.
#include "platform/backends/sdl/picture_decoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_renderer.h"
#include "tests/platform/scratch.h"

namespace engine {
namespace {

using test_support::ScratchDirectory;

constexpr int kPictures = 48;
constexpr int kSide = 40;

// Picture i is one colour throughout, a colour no other picture has.
RgbaImage::Pixel ColourOf(int i) {
  return {static_cast<uint8_t>(40 + i * 4), static_cast<uint8_t>(250 - i * 5),
          static_cast<uint8_t>((i * 37) % 256), 255};
}

std::string NameOf(int i) {
  return "picture_" + std::to_string(i);
}

// A folder of distinct pictures, two of them large enough to keep a thread busy a while.
std::vector<std::string> WritePictures(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (int i = 0; i < kPictures; ++i) {
    const int side = i % 24 == 0 ? 1024 : kSide;
    RgbaImage image(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x)
        image.Set(x, y, ColourOf(i));
    }
    std::string error;
    EXPECT_TRUE(WritePngFile(image, folder / (NameOf(i) + ".png"), &error)) << error;
    names.push_back(NameOf(i));
  }
  return names;
}

void ExpectPicture(const PictureDecoder::Decoded& decoded, int i) {
  ASSERT_TRUE(decoded.image) << NameOf(i) << ": " << decoded.error;
  EXPECT_EQ(decoded.image->At(0, 0), ColourOf(i)) << NameOf(i);
  EXPECT_EQ(decoded.image->At(decoded.image->width - 1, decoded.image->height - 1), ColourOf(i))
      << NameOf(i);
}

TEST(PictureDecoder, EveryPictureTakenIsTheOneAskedForWhateverItsDecodingWasDoing) {
  ScratchDirectory dir;
  const auto names = WritePictures(dir.path());
  // No threads: every picture is decoded by the taker. Threads: pictures are taken in an order
  // of their own as soon as they are asked for, some waiting, some under way, some done, some
  // moved ahead.
  for (const int threads : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    PictureDecoder decoder(dir.path(), threads);
    decoder.Prefetch(names);
    decoder.Prefetch({NameOf(47), NameOf(46), NameOf(47)}, PictureDecoder::Order::kFirst);
    for (int i = kPictures - 1; i >= 0; i -= 2)
      ExpectPicture(decoder.Take(NameOf(i)), i);
    for (int i = 0; i < kPictures; i += 2)
      ExpectPicture(decoder.Take(NameOf(i)), i);
    if (threads == 0) {
      EXPECT_EQ(decoder.takenUnready(), kPictures);
    }
    // Handed over: nothing is left to take, and asking again decodes it afresh.
    EXPECT_FALSE(decoder.TakeAnyReady());
    ExpectPicture(decoder.Take(NameOf(5)), 5);
  }
}

TEST(PictureDecoder, FinishedPicturesAreHandedOverOnceEachAndWhatCannotBeReadSaysWhy) {
  ScratchDirectory dir;
  const auto names = WritePictures(dir.path());
  test_support::WriteFile(dir.path() / "broken.png", "not a PNG at all");
  std::vector<std::string> asked = names;
  asked.insert(asked.end(), {"broken", "missing", "../escape"});
  std::vector<int> seen(kPictures, 0);
  {
    PictureDecoder decoder(dir.path(), 2);
    decoder.Prefetch(asked);
    ExpectPicture(decoder.Take(NameOf(3)), 3);  // taken by name: never handed over again
    seen[3] = 1;
    std::vector<std::string> failed;
    for (size_t got = 1; got < asked.size();) {
      auto ready = decoder.TakeAnyReady();
      if (!ready) {
        SDL_Delay(1);
        continue;
      }
      ++got;
      if (ready->first.rfind("picture_", 0) == 0) {
        const int i = std::stoi(ready->first.substr(8));
        ExpectPicture(ready->second, i);
        ++seen[static_cast<size_t>(i)];
      } else {
        EXPECT_FALSE(ready->second.image);
        EXPECT_FALSE(ready->second.error.empty()) << ready->first;
        failed.push_back(ready->first);
      }
    }
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"../escape", "broken", "missing"}));
    EXPECT_FALSE(decoder.TakeAnyReady());
    // Left with pictures still waiting, the decoder still stops.
    decoder.Prefetch(names);
  }
  EXPECT_EQ(seen, std::vector<int>(kPictures, 1));
}

// Waits (in real time, as the threads work) until that many bytes of pixels are waiting.
void WaitForBytes(const PictureDecoder& decoder, std::size_t bytes) {
  for (int waited = 0; decoder.bytesWaiting() < bytes && waited < 10000; ++waited)
    SDL_Delay(1);
  ASSERT_EQ(decoder.bytesWaiting(), bytes);
}

TEST(PictureDecoder, WorkingAheadStopsAtTheBytesWaitingButAScenesOwnPicturesAreStillDecoded) {
  ScratchDirectory dir;
  WritePictures(dir.path());
  constexpr std::size_t kSmall = std::size_t{kSide} * kSide * 4;
  // Room for one small picture's pixels: once one waits, nothing more is decoded ahead.
  PictureDecoder decoder(dir.path(), 1, kSmall);
  decoder.Prefetch({NameOf(1), NameOf(2), NameOf(3)});
  WaitForBytes(decoder, kSmall);
  // A scene's own picture goes ahead of the others and past the bound.
  decoder.Prefetch({NameOf(3)}, PictureDecoder::Order::kFirst);
  WaitForBytes(decoder, 2 * kSmall);
  // The one between was held back: taking it decodes it here, not from a thread's work.
  ExpectPicture(decoder.Take(NameOf(2)), 2);
  EXPECT_EQ(decoder.takenUnready(), 1);
  ExpectPicture(decoder.Take(NameOf(3)), 3);
  ExpectPicture(decoder.Take(NameOf(1)), 1);
  EXPECT_EQ(decoder.takenUnready(), 1);
  EXPECT_EQ(decoder.bytesWaiting(), 0u);
}

TEST(PictureDecoder, AFrameDrawnFromTheDecoderIsTheFrameDrawnFromTheFiles) {
  ScratchDirectory dir;
  const auto names = WritePictures(dir.path());
  // A grid of every picture, with one that cannot be read (its placeholder) among them.
  DrawList list;
  for (int i = 0; i <= kPictures; ++i) {
    PictureQuad quad;
    quad.picture = i < kPictures ? NameOf(i) : "missing";
    quad.rect = {{0, 0}, {kSide * 2, kSide * 2}};
    quad.transform.origin = {static_cast<float>(i % 10) * 190, static_cast<float>(i / 10) * 200};
    list.items.push_back(quad);
  }
  const auto draw = [&](PictureDecoder* decoder) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::vector<uint8_t> pixels;
    {
      Log log;
      SdlRenderer renderer(sdl, {dir.path(), dir.path() / "no-font.ttf"}, log, {decoder, {}});
      renderer.Draw(list);
      renderer.UploadAhead(1.0);  // whatever was left over, as between frames
      renderer.Draw(list);
      std::string error;
      const auto image = ReadRendererPixels(sdl, &error);
      EXPECT_TRUE(image) << error;
      if (image) pixels = image->pixels;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return pixels;
  };
  const std::vector<uint8_t> fromFiles = draw(nullptr);
  ASSERT_FALSE(fromFiles.empty());
  for (const int threads : {0, 2}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    PictureDecoder decoder(dir.path(), threads);
    decoder.Prefetch(names);
    EXPECT_TRUE(draw(&decoder) == fromFiles) << "a picture drawn from the decoder differs";
  }
}

}  // namespace
}  // namespace engine

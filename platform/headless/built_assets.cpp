/*
 * Fills both catalogues from the manifests on disk. Either return leaves both pointers set, so a
 * caller may dereference them even when a manifest could not be read.
 */
#include "platform/headless/built_assets.h"

#include "platform/audio/sound_manifest.h"
#include "platform/prefs/file_io.h"

namespace engine {

BuiltAssets LoadBuiltAssets(const std::filesystem::path& assetsDirectory, Log& log) {
  BuiltAssets assets;
  assets.pictures = std::make_unique<FilePictureCatalogue>(FilePictureCatalogue::Load(
      assetsDirectory / "pictures" / FilePictureCatalogue::kManifestName, log));

  const std::filesystem::path soundManifest = assetsDirectory / "sounds" / "manifest.txt";
  std::string text, problem;
  // The reason may stay empty on a failed read, so it is appended only when present.
  if (ReadWholeFile(soundManifest, &text, &problem) != ReadResult::kRead) {
    log.Error("cannot read the sound manifest " + soundManifest.string() +
              (problem.empty() ? "" : ": " + problem));
    assets.sounds = std::make_unique<MemorySoundCatalogue>();
    return assets;
  }
  const SoundManifest manifest = ParseSoundManifest(text);
  // Parse errors do not stop the load: the catalogue is still made from what the manifest yielded.
  for (const std::string& error : manifest.errors)
    log.Error(soundManifest.string() + ": " + error);
  assets.sounds = std::make_unique<MemorySoundCatalogue>(SilentCatalogue(manifest));
  return assets;
}

}  // namespace engine

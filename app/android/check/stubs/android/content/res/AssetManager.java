package android.content.res;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import tinykitchen.device.Device;

// Reads the package's assets; here, the files of the folder the device was given.
public final class AssetManager implements AutoCloseable {
  public AssetManager() {}

  public final InputStream open(String fileName) throws IOException {
    if (Device.assets == null) throw new IOException("no assets");
    // Opens whatever the name leads to, so that the shell's tests show the shell's own refusals
    // rather than this stub's; a folder is not a file, as on Android.
    Path file = Device.assets.resolve(fileName);
    if (!Files.isRegularFile(file)) throw new java.io.FileNotFoundException(fileName);
    return Files.newInputStream(file);
  }

  @Override
  public void close() {}
}

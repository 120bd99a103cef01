package android.net;

import tinykitchen.device.ParsedUri;

public abstract class Uri {
  public static Uri parse(String uriString) {
    return new ParsedUri(uriString);
  }

  public abstract String getScheme();

  public abstract String getHost();

  public abstract int getPort();

  // Decoded, as Android's is.
  public abstract String getPath();

  @Override
  public abstract String toString();
}

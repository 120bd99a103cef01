package tinykitchen.device;

import android.net.Uri;
import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

// A hierarchical URI as Android's Uri.parse reads one: never an exception, the parts that are
// not there are null, the path decoded (a broken escape kept as written).
public final class ParsedUri extends Uri {
  private static final Pattern kParts =
      Pattern.compile("^(?:([a-zA-Z][a-zA-Z0-9+.-]*):)?(?://([^/?#]*))?([^?#]*)(?:\\?[^#]*)?(?:#.*)?$");
  private static final Pattern kAuthority = Pattern.compile("^(?:[^@]*@)?([^:]*)(?::(\\d*))?$");

  private final String text;
  private String scheme;
  private String host;
  private int port = -1;
  private String path;

  public ParsedUri(String text) {
    this.text = text;
    Matcher parts = kParts.matcher(text);
    if (!parts.matches()) return;
    scheme = parts.group(1);
    if (parts.group(2) != null) {
      Matcher authority = kAuthority.matcher(parts.group(2));
      if (authority.matches()) {
        host = authority.group(1);
        if (authority.group(2) != null && !authority.group(2).isEmpty()) {
          port = Integer.parseInt(authority.group(2));
        }
      }
    }
    path = decode(parts.group(3));
  }

  private static String decode(String encoded) {
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    for (int i = 0; i < encoded.length(); ++i) {
      char c = encoded.charAt(i);
      int high = i + 2 < encoded.length() ? Character.digit(encoded.charAt(i + 1), 16) : -1;
      int low = i + 2 < encoded.length() ? Character.digit(encoded.charAt(i + 2), 16) : -1;
      if (c == '%' && high >= 0 && low >= 0) {
        bytes.write(high * 16 + low);
        i += 2;
      } else {
        byte[] plain = String.valueOf(c).getBytes(StandardCharsets.UTF_8);
        bytes.write(plain, 0, plain.length);
      }
    }
    return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
  }

  @Override
  public String getScheme() {
    return scheme;
  }

  @Override
  public String getHost() {
    return host;
  }

  @Override
  public int getPort() {
    return port;
  }

  @Override
  public String getPath() {
    return path;
  }

  @Override
  public String toString() {
    return text;
  }
}

import android.webkit.WebResourceResponse;
import android.webkit.WebViewClient;
import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import tinykitchen.device.Device;

// Serves a folder of the package's assets on this machine as the shell serves them on a device:
// every request is handed, as the shell's origin's address, to the shell's own client (the
// package's dex translated to JVM classes), and its answer is sent back as it stands.
//   java -cp STUBS:SHELL_JAR:. ShellAssetServer ASSETS_DIR
// Prints "serving on http://127.0.0.1:PORT"; the browser tests route the shell's origin here.
public final class ShellAssetServer {
  private static final String kOrigin = "https://appassets.androidplatform.net";

  public static void main(String[] args) throws Exception {
    if (args.length != 1 || !Files.isDirectory(Path.of(args[0]))) {
      System.err.println("usage: ShellAssetServer ASSETS_DIR (a folder)");
      System.exit(2);
    }
    Device.assets = Path.of(args[0]).toAbsolutePath();
    WebViewClient client = new ShellTest.Started().page.client;
    HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 16);
    server.createContext("/", exchange -> answer(client, exchange));
    server.start();
    System.out.println("serving on http://127.0.0.1:" + server.getAddress().getPort());
    System.out.flush();
  }

  private static void answer(WebViewClient client, HttpExchange exchange) throws IOException {
    try (exchange) {
      String url = kOrigin + exchange.getRequestURI().getRawPath()
                   + (exchange.getRequestURI().getRawQuery() == null ? "" : "?" + exchange.getRequestURI().getRawQuery());
      WebResourceResponse response;
      synchronized (client) {
        response = client.shouldInterceptRequest(null, ShellTest.request(url));
      }
      if (response == null) {
        exchange.sendResponseHeaders(502, -1);
        return;
      }
      String type = response.getMimeType()
                    + (response.getEncoding() == null ? "" : "; charset=" + response.getEncoding());
      exchange.getResponseHeaders().set("Content-Type", type);
      Map<String, String> headers = response.getResponseHeaders();
      if (headers != null) headers.forEach((k, v) -> exchange.getResponseHeaders().set(k, v));
      try (InputStream data = response.getData()) {
        byte[] body = data.readAllBytes();
        exchange.sendResponseHeaders(response.getStatusCode(), body.length == 0 ? -1 : body.length);
        try (OutputStream out = exchange.getResponseBody()) {
          out.write(body);
        }
      }
    }
  }
}

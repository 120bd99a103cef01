import android.app.Activity;
import android.content.Intent;
import android.net.Uri;
import android.view.WindowManager;
import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;
import android.webkit.WebView;
import android.webkit.WebViewClient;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import tinykitchen.device.Device;

// The shell's behaviour, its own code (the package's dex translated to JVM classes) run against
// the stubs of Android's classes, which record what they are asked:
//   java -cp STUBS:SHELL_JAR:. ShellTest
// Ends with "N passed, N failed"; exits 1 when anything failed.
public final class ShellTest {
  private static final String kOrigin = "https://appassets.androidplatform.net";
  private static final String kWifi = "android.settings.WIFI_SETTINGS";
  private static int passed;
  private static int failed;

  public static void main(String[] args) throws Exception {
    Path assets = Files.createTempDirectory("tk-shell-assets");
    try {
      Device.assets = makeAssets(assets);
      test("start: our page, scripts and local storage on, files and content off", ShellTest::start);
      test("immersive at every return of focus", ShellTest::immersive);
      test("back, pause and resume reach the page", ShellTest::lifecycle);
      test("the page keeps the screen on, and lets it sleep", ShellTest::screen);
      test("the page quits the activity", ShellTest::quit);
      test("the Wi-Fi settings call, and nothing else by name", ShellTest::calls);
      test("web pages open in the browser, other schemes nowhere", ShellTest::links);
      test("our origin loads here, any other in the browser", ShellTest::navigation);
      test("assets: the types of their endings, / and 404", ShellTest::serving);
      test("assets: no way out of them and no other origin", ShellTest::refusals);
    } finally {
      try (var files = Files.walk(assets)) {
        files.sorted((a, b) -> b.compareTo(a)).forEach(p -> p.toFile().delete());
      }
    }
    System.out.println(passed + " passed, " + failed + " failed");
    System.exit(failed == 0 ? 0 : 1);
  }

  interface Body {
    void run() throws Exception;
  }

  private static void test(String name, Body body) {
    Device.reset();
    try {
      body.run();
      ++passed;
      System.out.println("ok - " + name);
    } catch (Throwable e) {
      ++failed;
      System.out.println("not ok - " + name + ": " + e);
    }
  }

  private static void check(boolean condition, String what) {
    if (!condition) throw new AssertionError(what);
  }

  private static void same(Object expected, Object actual, String what) {
    if (!Objects.equals(expected, actual)) {
      throw new AssertionError(what + ": expected " + expected + ", got " + actual);
    }
  }

  // --- the activity ---

  static final class Started {
    final Activity activity;
    final WebView web;
    final Device.Record page;

    Started() throws Exception {
      activity = (Activity) Class.forName("com.tinykitchen.game.KitchenActivity")
                     .getConstructor().newInstance();
      var onCreate = Class.forName("com.tinykitchen.game.KitchenActivity")
                         .getDeclaredMethod("onCreate", android.os.Bundle.class);
      onCreate.setAccessible(true);
      onCreate.invoke(activity, (Object) null);
      web = (WebView) Device.record(activity).content;
      page = Device.record(web);
    }

    Object call(String method, Object... args) throws Exception {
      for (var m : activity.getClass().getDeclaredMethods()) {
        if (m.getName().equals(method) && m.getParameterCount() == args.length) {
          m.setAccessible(true);
          return m.invoke(activity, args);
        }
      }
      throw new NoSuchMethodException(method);
    }

    String lastScript() {
      return page.scripts.isEmpty() ? null : page.scripts.get(page.scripts.size() - 1);
    }
  }

  private static void start() throws Exception {
    Started app = new Started();
    check(app.web != null, "the content view is a WebView");
    same(List.of(kOrigin + "/"), app.page.loaded, "pages loaded");
    var settings = app.web.getSettings();
    check(settings.getJavaScriptEnabled(), "JavaScript on");
    check(settings.getDomStorageEnabled(), "DOM storage on");
    check(!settings.getAllowFileAccess(), "file access off");
    check(!settings.getAllowContentAccess(), "content access off");
    same(Map.of("TinyKitchenAndroid", app.activity), app.page.bridges, "what the page sees");
    check(app.page.client != null && app.page.client.getClass().getName().endsWith("KitchenWebClient"),
          "the shell's client serves the page");
  }

  private static void immersive() throws Exception {
    Started app = new Started();
    var decor = app.activity.getWindow().getDecorView();
    app.call("onWindowFocusChanged", false);
    same(0, decor.getSystemUiVisibility(), "no change while the focus is away");
    app.call("onWindowFocusChanged", true);
    same(0x1706, decor.getSystemUiVisibility(), "immersive sticky, no status or navigation bar");
  }

  private static void lifecycle() throws Exception {
    Started app = new Started();
    app.call("onBackPressed");
    same("window.tinyKitchenShell && window.tinyKitchenShell.back()", app.lastScript(), "back");
    check(Device.finished.isEmpty(), "back alone does not close the activity");
    app.call("onPause");
    same("window.tinyKitchenShell && window.tinyKitchenShell.pause()", app.lastScript(), "pause");
    app.call("onResume");
    same("window.tinyKitchenShell && window.tinyKitchenShell.resume()", app.lastScript(), "resume");
    same(List.of("pause", "resume"), app.page.lifecycle, "the WebView's own pause and resume");
    app.call("onDestroy");
    same("destroy", app.page.lifecycle.get(2), "the WebView goes with the activity");
    app.call("onBackPressed");
    same(3, app.page.scripts.size(), "nothing is told to a destroyed page");
  }

  private static void screen() throws Exception {
    Started app = new Started();
    var attributes = app.activity.getWindow().getAttributes();
    app.call("keepScreenOn", true);
    check((attributes.flags & WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON) != 0, "kept on");
    app.call("keepScreenOn", false);
    check((attributes.flags & WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON) == 0, "may sleep");
  }

  private static void quit() throws Exception {
    Started app = new Started();
    app.call("quit");
    same(List.of(app.activity), Device.finished, "finished");
  }

  private static void calls() throws Exception {
    Started app = new Started();
    String[][] refused = {
        {"android.app.Activity", "runOnUiThread", args("android.content.Intent", "android.settings.SETTINGS", "startActivity")},
        {"android.app.Activity", "finish", args("android.content.Intent", kWifi, "startActivity")},
        {"java.lang.Runtime", "runOnUiThread", args("android.content.Intent", kWifi, "startActivity")},
        {"android.app.Activity", "runOnUiThread", args("android.content.Intent", kWifi)},
        {null, null, null},
    };
    for (String[] call : refused) {
      same(false, app.call("call", (Object[]) call), "refused: " + String.join(" ", String.valueOf(call[1])));
    }
    check(Device.started.isEmpty(), "nothing started for a refused call");
    same(true, app.call("call", "android.app.Activity", "runOnUiThread",
                        args("android.content.Intent", kWifi, "startActivity")), "the Wi-Fi call");
    same(1, Device.started.size(), "one activity started");
    same(kWifi, Device.started.get(0).getAction(), "the Wi-Fi settings");
    Device.unanswered.add(kWifi);
    same(true, app.call("call", "android.app.Activity", "runOnUiThread",
                        args("android.content.Intent", kWifi, "startActivity")), "asked again");
    check(Device.log.stream().anyMatch(l -> l.contains("no Wi-Fi settings")), "a device without the screen is told");
  }

  // As the page hands them over: a JSON array of strings.
  private static String args(String... values) {
    return "[\"" + String.join("\",\"", values) + "\"]";
  }

  private static void links() throws Exception {
    Started app = new Started();
    for (String url : new String[] {"intent://scan/#Intent;scheme=zxing;end", "javascript:alert(1)",
                                    "file:///sdcard/x.html", "market://details?id=x", "", null}) {
      app.call("openUrl", url);
    }
    check(Device.started.isEmpty(), "no other scheme is opened: " + Device.started);
    app.call("openUrl", "https://example.com/privacy");
    app.call("openUrl", "http://example.com/");
    same(2, Device.started.size(), "both web pages opened");
    Intent opened = Device.started.get(0);
    same(Intent.ACTION_VIEW, opened.getAction(), "a view of the page");
    same("https://example.com/privacy", opened.getData().toString(), "the page");
    check(opened.getCategories().contains(Intent.CATEGORY_BROWSABLE), "for a browser");
    Device.unanswered.add(Intent.ACTION_VIEW);
    app.call("openUrl", "https://example.com/again");
    check(Device.log.stream().anyMatch(l -> l.contains("no browser")), "a device without a browser is told");
  }

  private static void navigation() throws Exception {
    WebViewClient client = new Started().page.client;
    same(false, client.shouldOverrideUrlLoading(null, request(kOrigin + "/index.html")), "ours");
    check(Device.started.isEmpty(), "ours stays here");
    for (String url : new String[] {"https://example.org/", "http://appassets.androidplatform.net/",
                                    kOrigin + ":8443/", "https://appassets.androidplatform.net.example/"}) {
      same(true, client.shouldOverrideUrlLoading(null, request(url)), url);
    }
    same(4, Device.started.size(), "each went to the browser, ours on another port or scheme too");
  }

  private static void serving() throws Exception {
    WebViewClient client = new Started().page.client;
    String[][] cases = {
        {"/", "200", "text/html", "utf-8", "index"},
        {"", "200", "text/html", "utf-8", "index"},
        {"/index.html?v=2", "200", "text/html", "utf-8", "index"},
        {"/main.js", "200", "text/javascript", "utf-8", "main.js"},
        {"/w.mjs", "200", "text/javascript", "utf-8", "w.mjs"},
        {"/tiny-kitchen.wasm", "200", "application/wasm", null, "tiny-kitchen.wasm"},
        {"/a.json", "200", "application/json", null, "a.json"},
        {"/manifest.webmanifest", "200", "application/manifest+json", null, "manifest.webmanifest"},
        {"/icons/icon-192.png", "200", "image/png", null, "icons/icon-192.png"},
        {"/icons/icon.svg", "200", "image/svg+xml", null, "icons/icon.svg"},
        {"/style.css", "200", "text/css", "utf-8", "style.css"},
        {"/font.woff2", "200", "font/woff2", null, "font.woff2"},
        {"/notes.txt", "200", "text/plain", "utf-8", "notes.txt"},
        {"/tiny-kitchen.pack", "200", "application/octet-stream", null, "tiny-kitchen.pack"},
        {"/data.bin", "200", "application/octet-stream", null, "data.bin"},
        {"/missing.js", "404", "text/plain", "utf-8", ""},
        {"/icons", "404", "text/plain", "utf-8", ""},
    };
    for (String[] c : cases) {
      WebResourceResponse response = client.shouldInterceptRequest(null, request(kOrigin + c[0]));
      check(response != null, c[0] + " is answered by the shell");
      same(Integer.parseInt(c[1]), response.getStatusCode(), c[0] + " status");
      same(c[2], response.getMimeType(), c[0] + " type");
      same(c[3], response.getEncoding(), c[0] + " encoding");
      same(c[4], new String(response.getData().readAllBytes(), StandardCharsets.UTF_8), c[0] + " body");
    }
  }

  private static void refusals() throws Exception {
    WebViewClient client = new Started().page.client;
    String[] refused = {
        kOrigin + "/../secret.txt", kOrigin + "/%2e%2e/secret.txt", kOrigin + "/icons/..%2f..%2fsecret.txt",
        kOrigin + "/icons/%2e%2e/%2e%2e/secret.txt", kOrigin + "//secret.txt", kOrigin + "/icons/",
        kOrigin + "/..%5csecret.txt", kOrigin + "/index.html%00.png", kOrigin + "/icons//icon.svg",
        "https://example.com/index.html", "http://appassets.androidplatform.net/index.html",
        kOrigin + ":444/index.html",
    };
    for (String url : refused) {
      WebResourceResponse response = client.shouldInterceptRequest(null, request(url));
      check(response != null, url + " is answered by the shell, not the network");
      same(404, response.getStatusCode(), url);
      same(0, response.getData().readAllBytes().length, url + " says nothing");
    }
  }

  // --- fixtures ---

  private static Path makeAssets(Path top) throws IOException {
    Files.writeString(top.resolve("secret.txt"), "secret");
    Path root = top.resolve("assets");
    Files.createDirectories(root.resolve("icons"));
    Files.writeString(root.resolve("index.html"), "index");
    for (String name : new String[] {"main.js", "w.mjs", "tiny-kitchen.wasm", "a.json", "manifest.webmanifest",
                                     "icons/icon-192.png", "icons/icon.svg", "style.css", "font.woff2",
                                     "notes.txt", "tiny-kitchen.pack", "data.bin"}) {
      Files.writeString(root.resolve(name), name);
    }
    return root;
  }

  static WebResourceRequest request(String url) {
    Uri uri = Uri.parse(url);
    return new WebResourceRequest() {
      @Override
      public Uri getUrl() {
        return uri;
      }

      @Override
      public boolean isForMainFrame() {
        return false;
      }

      @Override
      public boolean isRedirect() {
        return false;
      }

      @Override
      public boolean hasGesture() {
        return false;
      }

      @Override
      public String getMethod() {
        return "GET";
      }

      @Override
      public Map<String, String> getRequestHeaders() {
        return Map.of();
      }
    };
  }
}

package tinykitchen.device;

import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.content.res.AssetManager;
import android.view.View;
import android.view.Window;
import android.webkit.WebSettings;
import android.webkit.WebViewClient;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.IdentityHashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

// The device the stubs of Android's classes stand for, and what they were asked: the shell's
// tests on the JVM read it. Only the stubs and the tests name this package; the shell's own code
// cannot (ShellCheck refuses any class outside android, java and the shell's package).
public final class Device {
  private Device() {}

  // What the package's assets hold: this folder's files.
  public static Path assets;
  // Actions no activity of the device answers (startActivity throws for them).
  public static final Set<String> unanswered = new HashSet<>();

  public static final List<String> log = new ArrayList<>();
  public static final List<Intent> started = new ArrayList<>();
  public static final List<Object> finished = new ArrayList<>();

  // What was done to one view or activity.
  public static final class Record {
    public View content;
    public WebViewClient client;
    public final Map<String, Object> bridges = new LinkedHashMap<>();
    public final List<String> loaded = new ArrayList<>();
    public final List<String> scripts = new ArrayList<>();
    public final List<String> lifecycle = new ArrayList<>();
  }

  private static final Map<Object, Record> records = new IdentityHashMap<>();

  public static Record record(Object of) {
    return records.computeIfAbsent(of, o -> new Record());
  }

  public static void reset() {
    unanswered.clear();
    log.clear();
    started.clear();
    finished.clear();
    records.clear();
  }

  public static AssetManager assetManager() {
    return new AssetManager();
  }

  public static void startActivity(Intent intent) {
    if (unanswered.contains(intent.getAction())) throw new ActivityNotFoundException(intent.getAction());
    started.add(intent);
  }

  public static void finish(Object activity) {
    finished.add(activity);
  }

  public static Window newWindow() {
    View decor = new View(null);
    return new Window() {
      @Override
      public View getDecorView() {
        return decor;
      }
    };
  }

  // Android's defaults before API 30: scripts and DOM storage off, file and content access on.
  public static WebSettings newSettings() {
    return new WebSettings() {
      private boolean javaScript;
      private boolean domStorage;
      private boolean fileAccess = true;
      private boolean contentAccess = true;

      @Override
      public void setJavaScriptEnabled(boolean flag) {
        javaScript = flag;
      }

      @Override
      public boolean getJavaScriptEnabled() {
        return javaScript;
      }

      @Override
      public void setDomStorageEnabled(boolean flag) {
        domStorage = flag;
      }

      @Override
      public boolean getDomStorageEnabled() {
        return domStorage;
      }

      @Override
      public void setAllowFileAccess(boolean allow) {
        fileAccess = allow;
      }

      @Override
      public boolean getAllowFileAccess() {
        return fileAccess;
      }

      @Override
      public void setAllowContentAccess(boolean allow) {
        contentAccess = allow;
      }

      @Override
      public boolean getAllowContentAccess() {
        return contentAccess;
      }
    };
  }
}

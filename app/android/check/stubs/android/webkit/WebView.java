package android.webkit;

import android.content.Context;
import android.widget.AbsoluteLayout;
import tinykitchen.device.Device;

public class WebView extends AbsoluteLayout {
  private final WebSettings settings = Device.newSettings();

  public WebView(Context context) {
    super(context);
  }

  public WebSettings getSettings() {
    return settings;
  }

  public void setWebViewClient(WebViewClient client) {
    Device.record(this).client = client;
  }

  public void addJavascriptInterface(Object object, String name) {
    Device.record(this).bridges.put(name, object);
  }

  public void loadUrl(String url) {
    Device.record(this).loaded.add(url);
  }

  public void evaluateJavascript(String script, ValueCallback<String> resultCallback) {
    Device.record(this).scripts.add(script);
  }

  public void onPause() {
    Device.record(this).lifecycle.add("pause");
  }

  public void onResume() {
    Device.record(this).lifecycle.add("resume");
  }

  public void destroy() {
    Device.record(this).lifecycle.add("destroy");
  }
}

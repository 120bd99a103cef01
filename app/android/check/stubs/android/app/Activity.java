package android.app;

import android.content.Intent;
import android.os.Bundle;
import android.view.ContextThemeWrapper;
import android.view.View;
import android.view.Window;
import tinykitchen.device.Device;

public class Activity extends ContextThemeWrapper {
  private final Window window = Device.newWindow();

  public Activity() {}

  protected void onCreate(Bundle savedInstanceState) {}

  protected void onResume() {}

  protected void onPause() {}

  protected void onDestroy() {}

  public void onBackPressed() {
    Device.finish(this);
  }

  public void onWindowFocusChanged(boolean hasFocus) {}

  public void setContentView(View view) {
    Device.record(this).content = view;
  }

  public Window getWindow() {
    return window;
  }

  // The device's UI thread is the test's own thread.
  public final void runOnUiThread(Runnable action) {
    action.run();
  }

  public void finish() {
    Device.finish(this);
  }

  @Override
  public void startActivity(Intent intent) {
    Device.startActivity(intent);
  }
}

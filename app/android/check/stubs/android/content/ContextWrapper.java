package android.content;

import android.content.res.AssetManager;
import tinykitchen.device.Device;

public class ContextWrapper extends Context {
  public ContextWrapper(Context base) {}

  @Override
  public AssetManager getAssets() {
    return Device.assetManager();
  }

  @Override
  public void startActivity(Intent intent) {
    Device.startActivity(intent);
  }
}

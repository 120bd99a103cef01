package android.util;

import tinykitchen.device.Device;

public final class Log {
  private Log() {}

  public static int i(String tag, String msg) {
    Device.log.add("I/" + tag + ": " + msg);
    return 0;
  }

  public static int w(String tag, String msg) {
    Device.log.add("W/" + tag + ": " + msg);
    return 0;
  }

  public static int e(String tag, String msg) {
    Device.log.add("E/" + tag + ": " + msg);
    return 0;
  }
}

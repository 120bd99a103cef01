package android.view;

import android.content.Context;

public class View {
  private int systemUiVisibility;

  public View(Context context) {}

  public void setSystemUiVisibility(int visibility) {
    systemUiVisibility = visibility;
  }

  public int getSystemUiVisibility() {
    return systemUiVisibility;
  }
}

# The whole app: one activity holding one full-screen WebView, which plays the web build from
# the package's own assets (KitchenWebClient serves them). The activity is also what the page
# sees as "TinyKitchenAndroid": a few methods the page calls from its JavaScript thread. What
# they ask of the window or of Android is noted in fields and carried out by run() on the UI
# thread, so the activity is its own Runnable and the shell stays two classes.
#
# Java of the same class, for a machine with the SDK: docs/platforms.md ("The shell's code").

.class public final Lcom/tinykitchen/game/KitchenActivity;
.super Landroid/app/Activity;
.implements Ljava/lang/Runnable;
.source "KitchenActivity.smali"

.field private web:Landroid/webkit/WebView;

# Set by the page's calls, read by run() on the UI thread.
.field private volatile wantAwake:Z
.field private volatile wantQuit:Z
.field private volatile wantWifiSettings:Z


.method public constructor <init>()V
    .registers 1
    invoke-direct {p0}, Landroid/app/Activity;-><init>()V
    return-void
.end method


# Rotation and other configuration changes do not come here again (the manifest's
# configChanges), so the page and the game in it are made once for the activity's life.
.method protected onCreate(Landroid/os/Bundle;)V
    .registers 5
    invoke-super {p0, p1}, Landroid/app/Activity;->onCreate(Landroid/os/Bundle;)V

    new-instance v0, Landroid/webkit/WebView;
    invoke-direct {v0, p0}, Landroid/webkit/WebView;-><init>(Landroid/content/Context;)V
    iput-object v0, p0, Lcom/tinykitchen/game/KitchenActivity;->web:Landroid/webkit/WebView;

    # The game is a page of scripts keeping its progress in local storage; it reads no file
    # and no content of the device.
    invoke-virtual {v0}, Landroid/webkit/WebView;->getSettings()Landroid/webkit/WebSettings;
    move-result-object v1
    const/4 v2, 0x1
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setJavaScriptEnabled(Z)V
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setDomStorageEnabled(Z)V
    const/4 v2, 0x0
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setAllowFileAccess(Z)V
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setAllowContentAccess(Z)V

    new-instance v1, Lcom/tinykitchen/game/KitchenWebClient;
    invoke-direct {v1, p0}, Lcom/tinykitchen/game/KitchenWebClient;-><init>(Landroid/app/Activity;)V
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setWebViewClient(Landroid/webkit/WebViewClient;)V

    # Only our own page is ever loaded (KitchenWebClient sends every other address to the
    # browser), so only it sees these methods; only those marked @JavascriptInterface show.
    const-string v1, "TinyKitchenAndroid"
    invoke-virtual {v0, p0, v1}, Landroid/webkit/WebView;->addJavascriptInterface(Ljava/lang/Object;Ljava/lang/String;)V

    invoke-virtual {p0, v0}, Lcom/tinykitchen/game/KitchenActivity;->setContentView(Landroid/view/View;)V
    const-string v1, "https://appassets.androidplatform.net/"
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->loadUrl(Ljava/lang/String;)V
    return-void
.end method


# Immersive: no status bar and no navigation bar; a swipe from an edge shows them for a moment
# and they hide again by themselves. The system drops the mode when the window loses focus (a
# dialog, another app), so it is asked for again at every return of focus.
.method public onWindowFocusChanged(Z)V
    .registers 4
    invoke-super {p0, p1}, Landroid/app/Activity;->onWindowFocusChanged(Z)V
    if-eqz p1, :done
    invoke-virtual {p0}, Lcom/tinykitchen/game/KitchenActivity;->getWindow()Landroid/view/Window;
    move-result-object v0
    invoke-virtual {v0}, Landroid/view/Window;->getDecorView()Landroid/view/View;
    move-result-object v0
    # IMMERSIVE_STICKY | LAYOUT_FULLSCREEN | LAYOUT_HIDE_NAVIGATION | LAYOUT_STABLE
    #   | FULLSCREEN | HIDE_NAVIGATION
    const/16 v1, 0x1706
    invoke-virtual {v0, v1}, Landroid/view/View;->setSystemUiVisibility(I)V
    :done
    return-void
.end method


# Back belongs to the game (its own back, or the leave-the-kitchen question). The page quits
# through quit() when it has no game to hand back to, so back is never a dead key.
.method public onBackPressed()V
    .registers 2
    const-string v0, "window.tinyKitchenShell && window.tinyKitchenShell.back()"
    invoke-direct {p0, v0}, Lcom/tinykitchen/game/KitchenActivity;->tellPage(Ljava/lang/String;)V
    return-void
.end method


# Hidden: the page stops its sound (and, hidden, draws no frames).
.method protected onPause()V
    .registers 2
    invoke-super {p0}, Landroid/app/Activity;->onPause()V
    const-string v0, "window.tinyKitchenShell && window.tinyKitchenShell.pause()"
    invoke-direct {p0, v0}, Lcom/tinykitchen/game/KitchenActivity;->tellPage(Ljava/lang/String;)V
    iget-object v0, p0, Lcom/tinykitchen/game/KitchenActivity;->web:Landroid/webkit/WebView;
    if-eqz v0, :done
    invoke-virtual {v0}, Landroid/webkit/WebView;->onPause()V
    :done
    return-void
.end method


.method protected onResume()V
    .registers 2
    invoke-super {p0}, Landroid/app/Activity;->onResume()V
    iget-object v0, p0, Lcom/tinykitchen/game/KitchenActivity;->web:Landroid/webkit/WebView;
    if-eqz v0, :told
    invoke-virtual {v0}, Landroid/webkit/WebView;->onResume()V
    :told
    const-string v0, "window.tinyKitchenShell && window.tinyKitchenShell.resume()"
    invoke-direct {p0, v0}, Lcom/tinykitchen/game/KitchenActivity;->tellPage(Ljava/lang/String;)V
    return-void
.end method


.method protected onDestroy()V
    .registers 3
    iget-object v0, p0, Lcom/tinykitchen/game/KitchenActivity;->web:Landroid/webkit/WebView;
    if-eqz v0, :gone
    invoke-virtual {v0}, Landroid/webkit/WebView;->destroy()V
    const/4 v1, 0x0
    iput-object v1, p0, Lcom/tinykitchen/game/KitchenActivity;->web:Landroid/webkit/WebView;
    :gone
    invoke-super {p0}, Landroid/app/Activity;->onDestroy()V
    return-void
.end method


# Runs a line of the page's script; its answer is not needed.
.method private tellPage(Ljava/lang/String;)V
    .registers 4
    iget-object v0, p0, Lcom/tinykitchen/game/KitchenActivity;->web:Landroid/webkit/WebView;
    if-eqz v0, :done
    const/4 v1, 0x0
    invoke-virtual {v0, p1, v1}, Landroid/webkit/WebView;->evaluateJavascript(Ljava/lang/String;Landroid/webkit/ValueCallback;)V
    :done
    return-void
.end method


# --- What the page may call (its JavaScript thread) ---

# A web page, in the device's browser; only http and https.
.method public openUrl(Ljava/lang/String;)V
    .registers 2
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    invoke-static {p0, p1}, Lcom/tinykitchen/game/KitchenWebClient;->openOutside(Landroid/app/Activity;Ljava/lang/String;)Z
    return-void
.end method


.method public keepScreenOn(Z)V
    .registers 2
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    iput-boolean p1, p0, Lcom/tinykitchen/game/KitchenActivity;->wantAwake:Z
    invoke-virtual {p0, p0}, Lcom/tinykitchen/game/KitchenActivity;->runOnUiThread(Ljava/lang/Runnable;)V
    return-void
.end method


.method public quit()V
    .registers 2
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    const/4 v0, 0x1
    iput-boolean v0, p0, Lcom/tinykitchen/game/KitchenActivity;->wantQuit:Z
    invoke-virtual {p0, p0}, Lcom/tinykitchen/game/KitchenActivity;->runOnUiThread(Ljava/lang/Runnable;)V
    return-void
.end method


# The game's calls of Android classes by name, its arguments as a JSON array of strings. Only
# the calls listed here are carried out; anything else is refused and answered false, so no
# page can make the shell start what it names.
.method public call(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z
    .registers 7
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    # The no-internet dialog's Wi-Fi shortcut: an Intent for the Wi-Fi settings, started on the
    # activity's UI thread.
    const-string v0, "android.app.Activity"
    invoke-virtual {v0, p1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v0
    if-eqz v0, :refused
    const-string v0, "runOnUiThread"
    invoke-virtual {v0, p2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v0
    if-eqz v0, :refused
    const-string v0, "[\"android.content.Intent\",\"android.settings.WIFI_SETTINGS\",\"startActivity\"]"
    invoke-virtual {v0, p3}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v0
    if-eqz v0, :refused
    const/4 v0, 0x1
    iput-boolean v0, p0, Lcom/tinykitchen/game/KitchenActivity;->wantWifiSettings:Z
    invoke-virtual {p0, p0}, Lcom/tinykitchen/game/KitchenActivity;->runOnUiThread(Ljava/lang/Runnable;)V
    return v0

    :refused
    const-string v0, "TinyKitchen"
    const-string v1, "refused an Android call the shell does not know"
    invoke-static {v0, v1}, Landroid/util/Log;->w(Ljava/lang/String;Ljava/lang/String;)I
    const/4 v0, 0x0
    return v0
.end method


# --- On the UI thread ---

.method public run()V
    .registers 4
    invoke-virtual {p0}, Lcom/tinykitchen/game/KitchenActivity;->getWindow()Landroid/view/Window;
    move-result-object v0
    # WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON
    const/16 v1, 0x80
    iget-boolean v2, p0, Lcom/tinykitchen/game/KitchenActivity;->wantAwake:Z
    if-eqz v2, :may_sleep
    invoke-virtual {v0, v1}, Landroid/view/Window;->addFlags(I)V
    goto :wifi
    :may_sleep
    invoke-virtual {v0, v1}, Landroid/view/Window;->clearFlags(I)V

    :wifi
    iget-boolean v2, p0, Lcom/tinykitchen/game/KitchenActivity;->wantWifiSettings:Z
    if-eqz v2, :quit
    const/4 v2, 0x0
    iput-boolean v2, p0, Lcom/tinykitchen/game/KitchenActivity;->wantWifiSettings:Z
    invoke-direct {p0}, Lcom/tinykitchen/game/KitchenActivity;->openWifiSettings()V

    :quit
    iget-boolean v2, p0, Lcom/tinykitchen/game/KitchenActivity;->wantQuit:Z
    if-eqz v2, :done
    invoke-virtual {p0}, Lcom/tinykitchen/game/KitchenActivity;->finish()V
    :done
    return-void
.end method


.method private openWifiSettings()V
    .registers 4
    new-instance v0, Landroid/content/Intent;
    const-string v1, "android.settings.WIFI_SETTINGS"
    invoke-direct {v0, v1}, Landroid/content/Intent;-><init>(Ljava/lang/String;)V
    :try_start
    invoke-virtual {p0, v0}, Lcom/tinykitchen/game/KitchenActivity;->startActivity(Landroid/content/Intent;)V
    :try_end
    .catch Landroid/content/ActivityNotFoundException; {:try_start .. :try_end} :none
    return-void

    # Some devices (a kiosk, a car) have no such screen.
    :none
    move-exception v0
    const-string v1, "TinyKitchen"
    const-string v2, "this device has no Wi-Fi settings screen"
    invoke-static {v1, v2}, Landroid/util/Log;->w(Ljava/lang/String;Ljava/lang/String;)I
    return-void
.end method

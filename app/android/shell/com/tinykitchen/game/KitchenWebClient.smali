# Serves the web build from the package's assets at https://appassets.androidplatform.net/, a
# secure origin of its own: module scripts, fetch of the module and the pack, and local storage
# work there as on the web, where a file:// page would refuse the first two. Nothing else is
# fetched from inside the game, and every page at another address opens in the device's browser.
#
# The rules, which the tests hold the shell to (app/android/check):
#   - "/" (or nothing) is index.html; any other path names an asset file by its path;
#   - a path with "..", a backslash, a NUL, an empty segment or a trailing "/" is refused: 404;
#   - a missing asset: 404; a request for any other origin: 404;
#   - the type comes from the name's ending (TYPES), text types in UTF-8.
#
# Java of the same class, for a machine with the SDK: docs/platforms.md ("The shell's code").

.class final Lcom/tinykitchen/game/KitchenWebClient;
.super Landroid/webkit/WebViewClient;
.source "KitchenWebClient.smali"

# Pairs: a file name's ending, and the type it is served with.
.field private static final TYPES:[Ljava/lang/String;

.field private final activity:Landroid/app/Activity;


.method static constructor <clinit>()V
    .registers 3
    const/16 v0, 0x18
    new-array v0, v0, [Ljava/lang/String;

    const/4 v1, 0x0
    const-string v2, ".html"
    aput-object v2, v0, v1
    const/4 v1, 0x1
    const-string v2, "text/html"
    aput-object v2, v0, v1

    const/4 v1, 0x2
    const-string v2, ".js"
    aput-object v2, v0, v1
    const/4 v1, 0x3
    const-string v2, "text/javascript"
    aput-object v2, v0, v1

    const/4 v1, 0x4
    const-string v2, ".mjs"
    aput-object v2, v0, v1
    const/4 v1, 0x5
    const-string v2, "text/javascript"
    aput-object v2, v0, v1

    const/4 v1, 0x6
    const-string v2, ".wasm"
    aput-object v2, v0, v1
    const/4 v1, 0x7
    const-string v2, "application/wasm"
    aput-object v2, v0, v1

    const/16 v1, 0x8
    const-string v2, ".json"
    aput-object v2, v0, v1
    const/16 v1, 0x9
    const-string v2, "application/json"
    aput-object v2, v0, v1

    const/16 v1, 0xa
    const-string v2, ".webmanifest"
    aput-object v2, v0, v1
    const/16 v1, 0xb
    const-string v2, "application/manifest+json"
    aput-object v2, v0, v1

    const/16 v1, 0xc
    const-string v2, ".png"
    aput-object v2, v0, v1
    const/16 v1, 0xd
    const-string v2, "image/png"
    aput-object v2, v0, v1

    const/16 v1, 0xe
    const-string v2, ".svg"
    aput-object v2, v0, v1
    const/16 v1, 0xf
    const-string v2, "image/svg+xml"
    aput-object v2, v0, v1

    const/16 v1, 0x10
    const-string v2, ".css"
    aput-object v2, v0, v1
    const/16 v1, 0x11
    const-string v2, "text/css"
    aput-object v2, v0, v1

    const/16 v1, 0x12
    const-string v2, ".woff2"
    aput-object v2, v0, v1
    const/16 v1, 0x13
    const-string v2, "font/woff2"
    aput-object v2, v0, v1

    const/16 v1, 0x14
    const-string v2, ".txt"
    aput-object v2, v0, v1
    const/16 v1, 0x15
    const-string v2, "text/plain"
    aput-object v2, v0, v1

    const/16 v1, 0x16
    const-string v2, ".pack"
    aput-object v2, v0, v1
    const/16 v1, 0x17
    const-string v2, "application/octet-stream"
    aput-object v2, v0, v1

    sput-object v0, Lcom/tinykitchen/game/KitchenWebClient;->TYPES:[Ljava/lang/String;
    return-void
.end method


.method constructor <init>(Landroid/app/Activity;)V
    .registers 2
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V
    iput-object p1, p0, Lcom/tinykitchen/game/KitchenWebClient;->activity:Landroid/app/Activity;
    return-void
.end method


# Called on a thread of the WebView's own for every request the page makes.
.method public shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .registers 5
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-static {v0}, Lcom/tinykitchen/game/KitchenWebClient;->isOurs(Landroid/net/Uri;)Z
    move-result v1
    if-eqz v1, :elsewhere
    invoke-virtual {v0}, Landroid/net/Uri;->getPath()Ljava/lang/String;
    move-result-object v0
    invoke-virtual {p0, v0}, Lcom/tinykitchen/game/KitchenWebClient;->serve(Ljava/lang/String;)Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0
    :elsewhere
    invoke-static {}, Lcom/tinykitchen/game/KitchenWebClient;->notFound()Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0
.end method


# A page at another address (a link the game opens) goes to the browser; ours loads here.
.method public shouldOverrideUrlLoading(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Z
    .registers 5
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-static {v0}, Lcom/tinykitchen/game/KitchenWebClient;->isOurs(Landroid/net/Uri;)Z
    move-result v1
    if-eqz v1, :elsewhere
    const/4 v0, 0x0
    return v0
    :elsewhere
    iget-object v1, p0, Lcom/tinykitchen/game/KitchenWebClient;->activity:Landroid/app/Activity;
    invoke-virtual {v0}, Landroid/net/Uri;->toString()Ljava/lang/String;
    move-result-object v0
    invoke-static {v1, v0}, Lcom/tinykitchen/game/KitchenWebClient;->openOutside(Landroid/app/Activity;Ljava/lang/String;)Z
    const/4 v0, 0x1
    return v0
.end method


# https://appassets.androidplatform.net with no port of its own.
.method static isOurs(Landroid/net/Uri;)Z
    .registers 4
    const/4 v0, 0x0
    if-eqz p0, :no
    const-string v1, "https"
    invoke-virtual {p0}, Landroid/net/Uri;->getScheme()Ljava/lang/String;
    move-result-object v2
    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-eqz v1, :no
    const-string v1, "appassets.androidplatform.net"
    invoke-virtual {p0}, Landroid/net/Uri;->getHost()Ljava/lang/String;
    move-result-object v2
    invoke-virtual {v1, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-eqz v1, :no
    invoke-virtual {p0}, Landroid/net/Uri;->getPort()I
    move-result v1
    const/4 v2, -0x1
    if-ne v1, v2, :no
    const/4 v0, 0x1
    :no
    return v0
.end method


# The asset a decoded request path names, or 404.
.method serve(Ljava/lang/String;)Landroid/webkit/WebResourceResponse;
    .registers 9
    const-string v0, "index.html"
    if-eqz p1, :open
    invoke-virtual {p1}, Ljava/lang/String;->isEmpty()Z
    move-result v1
    if-nez v1, :open
    const-string v1, "/"
    invoke-virtual {v1, p1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v2
    if-nez v2, :open

    invoke-virtual {p1, v1}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v2
    if-eqz v2, :refused
    invoke-virtual {p1, v1}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v2
    if-nez v2, :refused
    const-string v2, ".."
    invoke-virtual {p1, v2}, Ljava/lang/String;->contains(Ljava/lang/CharSequence;)Z
    move-result v2
    if-nez v2, :refused
    const-string v2, "//"
    invoke-virtual {p1, v2}, Ljava/lang/String;->contains(Ljava/lang/CharSequence;)Z
    move-result v2
    if-nez v2, :refused
    const-string v2, "\\"
    invoke-virtual {p1, v2}, Ljava/lang/String;->contains(Ljava/lang/CharSequence;)Z
    move-result v2
    if-nez v2, :refused
    const-string v2, "\u0000"
    invoke-virtual {p1, v2}, Ljava/lang/String;->contains(Ljava/lang/CharSequence;)Z
    move-result v2
    if-nez v2, :refused
    const/4 v2, 0x1
    invoke-virtual {p1, v2}, Ljava/lang/String;->substring(I)Ljava/lang/String;
    move-result-object v0

    :open
    iget-object v1, p0, Lcom/tinykitchen/game/KitchenWebClient;->activity:Landroid/app/Activity;
    :try_start
    invoke-virtual {v1}, Landroid/app/Activity;->getAssets()Landroid/content/res/AssetManager;
    move-result-object v1
    invoke-virtual {v1, v0}, Landroid/content/res/AssetManager;->open(Ljava/lang/String;)Ljava/io/InputStream;
    move-result-object v6
    :try_end
    .catch Ljava/io/IOException; {:try_start .. :try_end} :missing

    invoke-static {v0}, Lcom/tinykitchen/game/KitchenWebClient;->typeOf(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v1
    invoke-static {v1}, Lcom/tinykitchen/game/KitchenWebClient;->encodingOf(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v2
    new-instance v0, Landroid/webkit/WebResourceResponse;
    const/16 v3, 0xc8
    const-string v4, "OK"
    invoke-static {}, Ljava/util/Collections;->emptyMap()Ljava/util/Map;
    move-result-object v5
    invoke-direct/range {v0 .. v6}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/util/Map;Ljava/io/InputStream;)V
    return-object v0

    # AssetManager.open also fails for a folder.
    :missing
    move-exception v0
    :refused
    invoke-static {}, Lcom/tinykitchen/game/KitchenWebClient;->notFound()Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0
.end method


.method static typeOf(Ljava/lang/String;)Ljava/lang/String;
    .registers 5
    sget-object v0, Lcom/tinykitchen/game/KitchenWebClient;->TYPES:[Ljava/lang/String;
    const/4 v1, 0x0
    :next
    array-length v2, v0
    if-ge v1, v2, :unknown
    aget-object v2, v0, v1
    invoke-virtual {p0, v2}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v2
    add-int/lit8 v3, v1, 0x1
    if-eqz v2, :skip
    aget-object v2, v0, v3
    return-object v2
    :skip
    add-int/lit8 v1, v1, 0x2
    goto :next
    :unknown
    const-string v2, "application/octet-stream"
    return-object v2
.end method


.method static encodingOf(Ljava/lang/String;)Ljava/lang/String;
    .registers 3
    const-string v0, "text/"
    invoke-virtual {p0, v0}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :binary
    const-string v0, "utf-8"
    return-object v0
    :binary
    const/4 v0, 0x0
    return-object v0
.end method


.method static notFound()Landroid/webkit/WebResourceResponse;
    .registers 8
    new-instance v0, Landroid/webkit/WebResourceResponse;
    const-string v1, "text/plain"
    const-string v2, "utf-8"
    const/16 v3, 0x194
    const-string v4, "Not Found"
    invoke-static {}, Ljava/util/Collections;->emptyMap()Ljava/util/Map;
    move-result-object v5
    new-instance v6, Ljava/io/ByteArrayInputStream;
    const/4 v7, 0x0
    new-array v7, v7, [B
    invoke-direct {v6, v7}, Ljava/io/ByteArrayInputStream;-><init>([B)V
    invoke-direct/range {v0 .. v6}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/util/Map;Ljava/io/InputStream;)V
    return-object v0
.end method


# Opens a web page in the device's browser (whatever the device has for http and https).
# Any other scheme is refused: a link could otherwise start any app that takes it.
.method static openOutside(Landroid/app/Activity;Ljava/lang/String;)Z
    .registers 6
    const/4 v0, 0x0
    if-eqz p1, :refused
    invoke-static {p1}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v1
    invoke-virtual {v1}, Landroid/net/Uri;->getScheme()Ljava/lang/String;
    move-result-object v2
    const-string v3, "https"
    invoke-virtual {v3, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v3
    if-nez v3, :web
    const-string v3, "http"
    invoke-virtual {v3, v2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v3
    if-eqz v3, :refused

    :web
    new-instance v2, Landroid/content/Intent;
    const-string v3, "android.intent.action.VIEW"
    invoke-direct {v2, v3, v1}, Landroid/content/Intent;-><init>(Ljava/lang/String;Landroid/net/Uri;)V
    const-string v3, "android.intent.category.BROWSABLE"
    invoke-virtual {v2, v3}, Landroid/content/Intent;->addCategory(Ljava/lang/String;)Landroid/content/Intent;
    :try_start
    invoke-virtual {p0, v2}, Landroid/app/Activity;->startActivity(Landroid/content/Intent;)V
    :try_end
    .catch Landroid/content/ActivityNotFoundException; {:try_start .. :try_end} :no_browser
    const/4 v0, 0x1
    return v0

    :no_browser
    move-exception v1
    const-string v1, "TinyKitchen"
    const-string v2, "no browser on this device opens web pages"
    invoke-static {v1, v2}, Landroid/util/Log;->w(Ljava/lang/String;Ljava/lang/String;)I
    return v0

    :refused
    const-string v1, "TinyKitchen"
    const-string v2, "refused to open an address that is not a web page"
    invoke-static {v1, v2}, Landroid/util/Log;->w(Ljava/lang/String;Ljava/lang/String;)I
    return v0
.end method

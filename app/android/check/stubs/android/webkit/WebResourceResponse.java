package android.webkit;

import java.io.InputStream;
import java.util.Map;

public class WebResourceResponse {
  private String mimeType;
  private String encoding;
  private int statusCode = 200;
  private String reasonPhrase = "OK";
  private Map<String, String> responseHeaders;
  private InputStream data;

  public WebResourceResponse(String mimeType, String encoding, InputStream data) {
    this.mimeType = mimeType;
    this.encoding = encoding;
    this.data = data;
  }

  // As Android's: a status outside 100-599 or a redirect, or a missing or non-ASCII reason,
  // is refused.
  public WebResourceResponse(String mimeType, String encoding, int statusCode, String reasonPhrase,
                             Map<String, String> responseHeaders, InputStream data) {
    this(mimeType, encoding, data);
    if (statusCode < 100 || statusCode > 599 || (statusCode >= 300 && statusCode <= 399)) {
      throw new IllegalArgumentException("statusCode can't be " + statusCode);
    }
    if (reasonPhrase == null || reasonPhrase.trim().isEmpty()) {
      throw new IllegalArgumentException("reasonPhrase can't be empty.");
    }
    for (char c : reasonPhrase.toCharArray()) {
      if (c > 0x7f) throw new IllegalArgumentException("reasonPhrase can't contain non-ASCII characters.");
    }
    this.statusCode = statusCode;
    this.reasonPhrase = reasonPhrase;
    this.responseHeaders = responseHeaders;
  }

  public String getMimeType() {
    return mimeType;
  }

  public String getEncoding() {
    return encoding;
  }

  public int getStatusCode() {
    return statusCode;
  }

  public String getReasonPhrase() {
    return reasonPhrase;
  }

  public Map<String, String> getResponseHeaders() {
    return responseHeaders;
  }

  public InputStream getData() {
    return data;
  }
}

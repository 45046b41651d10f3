package android.content;

import android.net.Uri;

/** A stand-in that only remembers what it was made of. */
public class Intent {
    public static final String ACTION_VIEW = "view";

    private final String summary;

    public Intent(String action, Uri uri) { summary = action + " " + uri.text; }

    @Override
    public String toString() { return summary; }
}

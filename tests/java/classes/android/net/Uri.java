package android.net;

/** A stand-in that only remembers its text. */
public class Uri {
    public String text;

    public static Uri parse(String text) {
        Uri uri = new Uri();
        uri.text = text;
        return uri;
    }
}

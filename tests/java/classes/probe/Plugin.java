package probe;

/** A counter that is reached through a static method, as an Android plug-in is. */
public class Plugin extends Counter {
    private Plugin() { super(40); }

    public static Plugin shared() { return new Plugin(); }
    public static void forget() { motto = ""; }

    public void reset() { count = 0; }
    public int times(int factor) { return count * factor; }
    public void track(String name, String[] values) { label = name + java.util.Arrays.toString(values); }
}

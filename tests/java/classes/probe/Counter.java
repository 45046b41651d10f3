package probe;

/** Has one member of each kind that the bridge can reach. */
public class Counter {
    public static String motto = "one by one";
    public static long made;

    public int count;
    public double weight;
    public String label;

    public Counter(int start) {
        count = start;
        made++;
    }

    public void add(int amount) { count += amount; }
    public void fail() { throw new IllegalStateException("out of fingers"); }

    public static String takes(int value) { return "int"; }
    public static String takes(double value) { return "double"; }
    public static String takes(boolean value) { return "boolean"; }
    public static String takes(String value) { return "String"; }
    public static String takes(Object value) { return "Object"; }

    public static Object same(Object value) { return value; }
    public static String shout(String text) { return text + "!" + text.length(); }
}

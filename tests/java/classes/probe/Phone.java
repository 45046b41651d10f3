package probe;

import android.content.Intent;
import java.util.ArrayList;
import java.util.List;

/** Stands in for an activity and its package manager. */
public class Phone {
    public static class App {
        public String packageName;
    }

    public String started;
    public boolean hasStore = true;
    private final List<App> apps = new ArrayList<>();

    public void install(String packageName) {
        App app = new App();
        app.packageName = packageName;
        apps.add(app);
    }

    public Phone getPackageManager() { return this; }
    public List<App> getInstalledPackages(int flags) { return List.copyOf(apps); }

    public void startActivity(Intent intent) {
        if (!hasStore) throw new IllegalStateException("nothing handles " + intent);
        started = intent.toString();
    }
}

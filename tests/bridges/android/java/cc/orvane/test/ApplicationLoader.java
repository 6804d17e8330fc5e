// Loads the game's library the way an Android application does: from a class of the application,
// whose class loader (not the system's) is the one that knows the application's classes.
package cc.orvane.test;

import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

public class ApplicationLoader {
    // Loads the classes under classesDir in a loader of their own (nothing from the system's class
    // path), has that loader's copy of this class load the library, and returns its AppActivity.
    public static Class<?> loadLibraryAsApplication(String classesDir, String library) throws Exception {
        URLClassLoader application =
            new URLClassLoader(new URL[] {new File(classesDir).toURI().toURL()}, null);
        Class<?> loader = application.loadClass("cc.orvane.test.ApplicationLoader");
        Method load = loader.getMethod("load", String.class);
        load.invoke(null, library);
        return application.loadClass("cc.orvane.main.AppActivity");
    }

    public static void load(String library) {
        System.load(library);
    }
}

// A stand-in for the Android host's activity, for the bridge's tests: it records every command the
// game sends and answers the way a host does, through the native hostReply, from a thread of its
// own. What it records and how it answers are set by the tests through its static fields.
package cc.orvane.main;

import java.util.ArrayList;
import java.util.List;

public class AppActivity {
    private static final List<String> calls = new ArrayList<>();
    // A command that makes commonCall throw, as a host that fails would.
    public static volatile String throwOn = "";
    // When not null, each call with a handle is answered with this value, twice (the second reply
    // must find its handle gone), from a Java thread, before commonCall returns.
    public static volatile String replyWith = null;

    public static void commonCall(String command, String argument, int handle) {
        synchronized (calls) {
            calls.add(command + "\t" + argument + "\t" + handle + "\t" + Thread.currentThread().getName());
        }
        if (command.equals(throwOn)) throw new IllegalStateException("the banner is not ready for " + command);
        final String value = replyWith;
        if (handle != 0 && value != null) {
            Thread answer = new Thread(() -> {
                hostReply(handle, value);
                hostReply(handle, "again");
            }, "host reply");
            answer.start();
            try {
                answer.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }

    public static native void hostReply(int handle, String value);

    // Each call as "command<TAB>argument<TAB>handle<TAB>thread", in order, and a fresh start.
    public static String[] recorded() {
        synchronized (calls) {
            return calls.toArray(new String[0]);
        }
    }

    public static void clear() {
        synchronized (calls) {
            calls.clear();
        }
        throwOn = "";
        replyWith = null;
    }
}

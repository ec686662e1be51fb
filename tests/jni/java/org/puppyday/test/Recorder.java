package org.puppyday.test;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** What the stand-in Java classes were asked, and what they answer. */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Map<String, Boolean> throwing = new HashMap<>();

    private Recorder() {}

    /** Records "method(arg,arg)"; throws if the test asked this method to throw. */
    public static synchronized void record(String method, Object... args) {
        StringBuilder b = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) b.append(',');
            b.append(args[i]);
        }
        calls.add(b.append(')').toString());
        if (throwing.containsKey(method)) throw new IllegalStateException("asked to throw: " + method);
    }

    /** The answer set for a method; null when none is set. */
    public static synchronized String answer(String method) {
        return answers.get(method);
    }

    public static synchronized void setAnswer(String method, String text) {
        answers.put(method, text);
    }

    public static synchronized void setThrowing(String method) {
        throwing.put(method, Boolean.TRUE);
    }

    /** The calls so far, one per line, and forgets them. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        throwing.clear();
    }
}

package com.kelvantoria;

/** The game's entry points. Call them all on one thread, with an OpenGL ES 2 context current. */
public final class Game {
    static {
        System.loadLibrary("Orvane");
    }

    public static native void start(String assetFolder, String storeFile, int width, int height);
    public static native void stop();
    public static native void surfaceRecreated(int width, int height);
    public static native void surfaceResized(int width, int height);
    /** Lets that much time pass and draws. Returns false once the player has left the game. */
    public static native boolean frame(double seconds);
    public static native void enterBackground();
    public static native void enterForeground();
    /** In pixels from the top left. */
    public static native void touchBegan(int finger, float x, float y);
    public static native void touchMoved(int finger, float x, float y);
    public static native void touchEnded(int finger, float x, float y);
    public static native void backKey();
}

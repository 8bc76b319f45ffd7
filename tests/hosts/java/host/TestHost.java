import com.kelvantoria.Game;
import com.sdk.vandrel.VandrelRewardedAdmob;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Plays from the splash to a baby unlocked by a reward from another thread. The ad SDK and the activity
 * come from the class path, and print what they are asked.
 */
public final class TestHost {
    private static final int WIDTH = 384, HEIGHT = 512;
    private static final double FRAME = 0.1;

    private static native void newContext();
    private static native int pixelAt(int x, int y);

    public static void main(String[] args) throws Exception {
        System.loadLibrary("test_surface");
        final String assets = args[0];
        final double splashSeconds = Double.parseDouble(args[1]);
        final Path store = Files.createTempDirectory("kelvantoria").resolve("store");
        try {
            newContext();
            Game.start(assets, store.toString(), WIDTH, HEIGHT);
            playToTheBabies(splashSeconds);
            shrugsOffTimesAndPointsThatAreNoNumbers();
            unlockTheSecondBaby();
            check(Files.readString(store).contains("Selection_LockOpen_2"), "the unlock is stored");
            survivesLosingItsContext();
            Game.backKey();
            check(Game.frame(FRAME), "back leads to the title");
            Game.backKey();
            check(!Game.frame(FRAME), "back on the title ends the game");
            Game.stop();
            check(!Game.frame(FRAME), "a stopped game does nothing");
        } finally {
            Files.deleteIfExists(store);
            Files.deleteIfExists(store.resolveSibling("store.lock"));  // Where the game locks the store to change it.
            Files.delete(store.getParent());
        }
        System.out.println("played to the end");
    }

    private static void playToTheBabies(double splashSeconds) {
        Game.enterBackground();
        play(2);
        Game.enterForeground();
        play(splashSeconds + 1);
        tap(395, 210);
        play(1);
    }

    /** As a faulty app might send them. */
    private static void shrugsOffTimesAndPointsThatAreNoNumbers() {
        for (final double time : new double[] {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, -1}) {
            check(Game.frame(time), "the game runs after a frame of " + time);
        }
        Game.touchBegan(8, Float.NaN, 0);
        Game.touchMoved(8, 0, Float.POSITIVE_INFINITY);
        Game.touchEnded(8, Float.NaN, Float.NaN);
        play(FRAME);
    }

    private static void unlockTheSecondBaby() throws InterruptedException {
        tap(588, 575);
        play(1);
        tap(384, 315);
        play(1);
        final Thread sdk = new Thread(() -> {
            VandrelRewardedAdmob.VandrelOnRewardADLoaded();
            VandrelRewardedAdmob.VandrelOnRewardAdFailedToLoad();
            VandrelRewardedAdmob.VandrelOnUserEarnedReward();
        });
        sdk.start();
        while (sdk.isAlive()) play(FRAME);
        sdk.join();
        play(FRAME);
    }

    private static void survivesLosingItsContext() {
        final int wall = pixelAt(4, HEIGHT / 2);
        check(wall != 0, "something is drawn");
        newContext();
        Game.surfaceRecreated(WIDTH / 2, HEIGHT / 2);
        Game.surfaceResized(WIDTH, HEIGHT);
        // A frame in which no time passes, since what floats over the screen moves at random.
        check(Game.frame(0), "the game runs");
        check(pixelAt(4, HEIGHT / 2) == wall, "the same is drawn in a new context");
    }

    /** At a design point. */
    private static void tap(float x, float y) {
        final float left = x * WIDTH / 768, top = (1024 - y) * HEIGHT / 1024;
        Game.touchBegan(7, left, top);
        Game.touchMoved(7, left + 1, top);
        Game.touchEnded(7, left + 1, top);
    }

    private static void play(double seconds) {
        for (long frames = Math.round(seconds / FRAME); frames > 0; --frames) check(Game.frame(FRAME), "the game runs");
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }
}

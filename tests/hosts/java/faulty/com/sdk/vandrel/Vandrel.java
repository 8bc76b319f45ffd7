package com.sdk.vandrel;

/** An ad SDK that throws, answers null and lacks most methods. There is no activity beside it. */
public final class Vandrel {
    public static String isIconLoaded() { return null; }
    public static String isLoadinterstitialAd() { throw new IllegalStateException("no network"); }

    public static void RewardVideoAD() {
        System.out.println("RewardVideoAD");
        throw new IllegalStateException("no video");
    }
}

package com.sdk.vandrel;

/** An ad SDK that has everything loaded. */
public final class Vandrel {
    public static String isIconLoaded() { return "YES"; }
    public static String isLoadinterstitialAd() { return "YES"; }
    public static String bannerHeight() { return "48"; }

    public static void bannerAdTop() { System.out.println("bannerAdTop"); }
    public static void hideBanner() { System.out.println("hideBanner"); }
    public static void interstitialAd() { System.out.println("interstitialAd"); }
    public static void showRectangleBanner(int position) { System.out.println("showRectangleBanner " + position); }
    public static void rectangleBannerHide() { System.out.println("rectangleBannerHide"); }
    public static void moreApps() { System.out.println("moreApps"); }
    public static void RewardVideoAD() { System.out.println("RewardVideoAD"); }

    public static void showIconAd(int left, int top, int width, int height) {
        System.out.println("showIconAd " + left + " " + top + " " + width + " " + height);
    }
}

package com.sdk.vandrel;

/** The reward notifications. They may come on any thread. */
public final class VandrelRewardedAdmob {
    public static native void VandrelOnRewardADLoaded();
    public static native void VandrelOnRewardAdFailedToLoad();
    public static native void VandrelOnUserEarnedReward();
}

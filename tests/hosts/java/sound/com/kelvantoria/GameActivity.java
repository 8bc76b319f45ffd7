package com.kelvantoria;

public final class GameActivity {
    public static void AppOpenMethod() { System.out.println("AppOpenMethod"); }
    public static void Review_Popup() { System.out.println("Review_Popup"); }
}

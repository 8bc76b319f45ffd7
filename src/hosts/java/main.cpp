// What libOrvane.so exports. The README has the host's side of the contract.

#include "bridges/vandrel.h"
#include "hosts/java/java_host.h"

namespace {

using game::Vandrel::postRewardNews;
using game::Vandrel::RewardNews;
using java::JavaHost;

// The JVM calls JNI_OnLoad while it loads the library, so this is set before `start` dereferences
// it.
JavaVM* javaVm = nullptr;

/// Only `stop` ends the game: at process exit its thread and its GL context may be gone already.
std::unique_ptr<JavaHost>& running() {
    // The pointer lives on the heap and is never freed. A plain static unique_ptr would destroy
    // the host at process exit.
    static auto& host = *new std::unique_ptr<JavaHost>;
    return host;
}

engine::Size sizeOf(jint width, jint height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// No C++ exception may reach the JVM.
template <class Work>
void guarded(JNIEnv* env, const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // ThrowNew only marks the exception as pending. Java sees it when the native function
        // returns.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

/// A call that comes before `start` or after `stop` does nothing.
template <class Work>
void withHost(JNIEnv* env, const Work& work) {
    if (running()) guarded(env, [&] { work(*running()); });
}

// The event is a pointer to a member of Input, so that a touch's beginning, moves and end share
// one conversion and one check.
void forwardTouch(JNIEnv* env, void (engine::Input::*event)(engine::Input::Finger, engine::Vec2), jint finger, jfloat x,
                  jfloat y) {
    withHost(env, [=](JavaHost& host) {
        // A point that is not a number would be carried into whatever the finger drags.
        if (const engine::Vec2 point = host.surface().toDesign(x, y); point.finite()) {
            (host.game().input().*event)(finger, point);
        }
    });
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    platform::ConsoleLog().line("main", "the game's library is loaded");
    javaVm = vm;
    return JNI_VERSION_1_6;
}

// The folder is checked before the running game is touched, so a wrong path throws and leaves that
// game as it was.
JNIEXPORT void Java_com_kelvantoria_Game_start(JNIEnv* env, jclass, jstring assetFolder, jstring store, jint width,
                                               jint height) {
    guarded(env, [&] {
        const JavaHost::Files files{java::textOf(*env, assetFolder), java::textOf(*env, store)};
        if (!is_directory(files.assetFolder)) throw std::runtime_error(files.assetFolder.string() + " is no folder");
        // The old host is destroyed before the new one is built, so the two never exist side by
        // side. If the new one throws while it is built, no game is running afterwards.
        running().reset();
        running() = std::make_unique<JavaHost>(*javaVm, files, sizeOf(width, height));
    });
}

// A second call finds the pointer empty and does nothing.
JNIEXPORT void Java_com_kelvantoria_Game_stop(JNIEnv*, jclass) {
    running().reset();
}

// Only the renderer inside the Surface is replaced. The Surface that the game was given stays the
// same object, so the game goes on with it.
JNIEXPORT void Java_com_kelvantoria_Game_surfaceRecreated(JNIEnv* env, jclass, jint width, jint height) {
    withHost(env, [=](JavaHost& host) { host.surface().renew(sizeOf(width, height)); });
}

// Unlike surfaceRecreated, this keeps the renderer, and so relies on its context still being the
// current one.
JNIEXPORT void Java_com_kelvantoria_Game_surfaceResized(JNIEnv* env, jclass, jint width, jint height) {
    withHost(env, [=](JavaHost& host) { host.surface().resize(sizeOf(width, height)); });
}

JNIEXPORT jboolean Java_com_kelvantoria_Game_frame(JNIEnv* env, jclass, jdouble seconds) {
    withHost(env, [=](JavaHost& host) {
        host.game().advance(seconds);
        host.game().draw();
    });
    // The answer is false when the player wants to quit, and also before `start` and after `stop`.
    // If the frame threw, the exception is pending by now and Java gets that instead of the
    // answer.
    return running() && !running()->game().wantsToQuit() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void Java_com_kelvantoria_Game_enterBackground(JNIEnv* env, jclass) {
    withHost(env, [](JavaHost& host) { host.game().enterBackground(); });
}

JNIEXPORT void Java_com_kelvantoria_Game_enterForeground(JNIEnv* env, jclass) {
    withHost(env, [](JavaHost& host) { host.game().enterForeground(); });
}

JNIEXPORT void Java_com_kelvantoria_Game_touchBegan(JNIEnv* env, jclass, jint finger, jfloat x, jfloat y) {
    forwardTouch(env, &engine::Input::touchBegan, finger, x, y);
}

JNIEXPORT void Java_com_kelvantoria_Game_touchMoved(JNIEnv* env, jclass, jint finger, jfloat x, jfloat y) {
    forwardTouch(env, &engine::Input::touchMoved, finger, x, y);
}

JNIEXPORT void Java_com_kelvantoria_Game_touchEnded(JNIEnv* env, jclass, jint finger, jfloat x, jfloat y) {
    forwardTouch(env, &engine::Input::touchEnded, finger, x, y);
}

JNIEXPORT void Java_com_kelvantoria_Game_backKey(JNIEnv* env, jclass) {
    withHost(env, [](JavaHost& host) { host.game().input().backKey(); });
}

// This callback and the two below do not go through withHost: the news is posted whether or not a
// game is running.
JNIEXPORT void Java_com_sdk_vandrel_VandrelRewardedAdmob_VandrelOnRewardADLoaded(JNIEnv*, jobject) {
    postRewardNews(RewardNews::Loaded);
}

JNIEXPORT void Java_com_sdk_vandrel_VandrelRewardedAdmob_VandrelOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    postRewardNews(RewardNews::FailedToLoad);
}

JNIEXPORT void Java_com_sdk_vandrel_VandrelRewardedAdmob_VandrelOnUserEarnedReward(JNIEnv*, jobject) {
    postRewardNews(RewardNews::Earned);
}

}  // extern "C"

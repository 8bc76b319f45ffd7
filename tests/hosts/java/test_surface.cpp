// Gives the Java test host what an app's view would: a GL context.

#include <GLES2/gl2.h>
#include <jni.h>

#include <array>
#include <optional>

#include "platform/window.h"

extern "C" {

JNIEXPORT void Java_TestHost_newContext(JNIEnv*, jclass) {
    static auto& window = *new std::optional<platform::Window>;  // The JVM exits on another thread.
    window.emplace("test", platform::Window::Kind::Offscreen);
}

JNIEXPORT jint Java_TestHost_pixelAt(JNIEnv*, jclass, jint x, jint y) {
    std::array<GLubyte, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}
}

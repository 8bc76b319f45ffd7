/*
 * Carries the game's calls to static Java methods. Each call builds a short-lived StaticMethod,
 * which looks up the environment, the class and the method in turn. A step that fails leaves the
 * method id null, and the call is then skipped.
 */
#include "hosts/java/jni_link.h"

namespace java {
namespace {

const char* pathOf(game::HostLink::Class owner) {
    return owner == game::HostLink::Class::AdSdk ? "com/sdk/vandrel/Vandrel" : "com/kelvantoria/GameActivity";
}

/// One static method, for one call. Whatever the call leaves behind ends with this object.
class StaticMethod {
public:
    StaticMethod(JavaVM& vm, game::HostLink::Class owner, const std::string& name, const std::string& signature) {
        constexpr jint References = 4;
        // On a thread that is not attached to the JVM this fails, and nothing further is looked
        // up.
        if (vm.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) return;
        hasFrame_ = env_->PushLocalFrame(References) == JNI_OK;
        if (hasFrame_) owner_ = env_->FindClass(pathOf(owner));
        if (owner_ != nullptr) method_ = env_->GetStaticMethodID(owner_, name.c_str(), signature.c_str());
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    // Popping the frame frees the references to the class and the answer together.
    ~StaticMethod() {
        if (env_ == nullptr) return;
        env_->ExceptionClear();
        if (hasFrame_) env_->PopLocalFrame(nullptr);
    }

    void call(const std::vector<jvalue>& arguments) const {
        if (method_ != nullptr) env_->CallStaticVoidMethodA(owner_, method_, arguments.data());
    }

    [[nodiscard]] std::string callForText() const {
        if (method_ == nullptr) return {};
        auto* const answer = static_cast<jstring>(env_->CallStaticObjectMethodA(owner_, method_, nullptr));
        // An exception has to be ruled out first, because textOf makes JNI calls that are not
        // allowed while one is pending.
        return env_->ExceptionCheck() == JNI_TRUE ? std::string() : textOf(*env_, answer);
    }

private:
    JNIEnv* env_ = nullptr;
    bool hasFrame_ = false;
    jclass owner_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace

void JniLink::tell(Class owner, const std::string& method, const std::vector<int>& arguments) {
    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const int argument : arguments) values.push_back({.i = argument});
    // The signature follows from the number of arguments: two give "(II)V", none gives "()V".
    StaticMethod(vm_, owner, method, '(' + std::string(arguments.size(), 'I') + ")V").call(values);
}

std::string JniLink::ask(Class owner, const std::string& method) {
    return StaticMethod(vm_, owner, method, "()Ljava/lang/String;").callForText();
}

// The buffer is sized in bytes of modified UTF-8, but the region is counted in UTF-16 units. The
// two differ as soon as the text goes beyond ASCII, so neither length can stand in for the other.
std::string textOf(JNIEnv& env, jstring string) {
    if (string == nullptr) return {};
    std::string text(env.GetStringUTFLength(string), '\0');
    env.GetStringUTFRegion(string, 0, env.GetStringLength(string), text.data());
    return text;
}

}  // namespace java

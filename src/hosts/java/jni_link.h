#pragma once

#include <jni.h>

#include "bridges/host_link.h"

namespace java {

/// Calls the host's static methods through JNI. A class or a method that is missing, a null answer and a thrown
/// exception are all skipped: no exception stays pending and no reference is kept.
class JniLink final : public game::HostLink {
public:
    explicit JniLink(JavaVM& vm) : vm_(vm) {}

    void tell(Class owner, const std::string& method, const std::vector<int>& arguments) override;
    std::string ask(Class owner, const std::string& method) override;

private:
    JavaVM& vm_;
};

/// Null reads as empty.
std::string textOf(JNIEnv& env, jstring string);

}  // namespace java

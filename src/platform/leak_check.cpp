#include "platform/leak_check.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

/// LeakSanitizer asks for this. SDL looks for a desktop's message bus, and where there is none that library loses a
/// block of its own. No code of ours runs inside it.
extern "C" [[gnu::visibility("default")]] const char*
__lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}

namespace platform {

void keepLibrariesForLeakCheck() {
    if (dlsym(RTLD_DEFAULT, "__lsan_do_leak_check") == nullptr) return;
    using Names = std::vector<std::string>;
    Names libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* names) {
            static_cast<Names*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const auto& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace platform

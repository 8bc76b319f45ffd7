#pragma once

namespace platform {

/// Under LeakSanitizer, keeps every shared library that is loaded now until the process ends; otherwise does nothing.
///
/// The GL driver keeps some memory in its globals for good. Were it unloaded with the window, that memory would look
/// leaked. This way nothing of it has to be suppressed, and every real leak is still reported.
void keepLibrariesForLeakCheck();

}  // namespace platform

#pragma once

#include "bake/job.h"

/// Each kind of source, turned into jobs. docs/assets.md describes the formats. A broken source throws, with its name.
namespace bake {

Jobs pictureJobs(const fs::path& artFolder);
Jobs particleJobs(const fs::path& particleFolder);
Jobs soundJobs(const fs::path& soundFolder);
Jobs fontJobs();

}  // namespace bake

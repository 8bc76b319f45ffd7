/*
 * Keeps the text of logged lines in order and drops their tags, for tests to inspect.
 */
#pragma once

#include <vector>

#include "engine/log.h"

struct KeptLog final : engine::Log {
    void line(const std::string& /*tag*/, const std::string& text) override { lines.push_back(text); }

    std::vector<std::string> lines;
};

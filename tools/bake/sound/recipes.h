#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/job.h"

namespace bake {

/// A verb and its arguments.
using Words = std::vector<std::string>;

/// One line of a recipe: a source, and the steps that it passes through.
struct Layer {
    Words source;             ///< Empty where the line goes on with the mix of the lines above it.
    std::vector<Layer> part;  ///< If the source names a shared part: its lines, with the settings filled in.
    std::vector<Words> steps;
    double level = 0;  ///< In dB against the other layers.
};

/// A sound's recipe, which needs nothing from any other file.
struct Sound {
    std::string file;
    fs::path source;
    double loudness = -20;         ///< In dB of full scale.
    std::optional<double> length;  ///< In seconds.
    bool loops = false;
    std::vector<Layer> layers;
    std::string text;  ///< Every line and tune that went into it.
};

std::vector<Sound> readSounds(const fs::path& folder);

/// Throws unless the whole word is a number.
double number(const std::string& word);

}  // namespace bake

#pragma once

#include "drill/Exercise.h"
#include "tasks/TaskGenerator.h"

#include <memory>

// The task generator that an exercise's row names, with its draw parameters.
std::unique_ptr<TaskGenerator> MakeGenerator(const Exercise& Settings, RandomSource& Random);

#pragma once

#include "tasks/RandomSource.h"
#include "tasks/Task.h"

// Makes the next task of one exercise, drawing its numbers from the run's random source.
class TaskGenerator {
public:
    TaskGenerator(RandomSource& random, bool reseedEachTask)
        : Random(random)
        , ReseedEachTask(reseedEachTask) {}
    virtual ~TaskGenerator() = default;
    TaskGenerator(const TaskGenerator&) = delete;
    TaskGenerator& operator=(const TaskGenerator&) = delete;

    Task MakeTask() {
        if (ReseedEachTask)
            Random.SeedFromClock(Clock::TimeOfDay);
        return Compose();
    }

protected:
    // Draws the task's numbers in the exercise's order and writes its texts.
    virtual Task Compose() = 0;

    RandomSource& Random;

private:
    const bool ReseedEachTask;
};

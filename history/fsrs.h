// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The Free Spaced Repetition Scheduler, version 4.5, with its published default weights: a
// memory is a difficulty (1 to 10) and a stability (days until the predicted recall falls to
// 90%); recall decays on a power curve. Times are in days and may be fractions of a day.
namespace velkora::fsrs {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
    double stability = 0.0;  // days
    double difficulty = 0.0; // 1 (easy) to 10 (hard)
    friend bool operator==(const MemoryState &, const MemoryState &) = default;
};

inline constexpr std::array<double, 17> kDefaultWeights{
    0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
    0.1367, 1.0461, 2.1072, 0.0793,  0.3246, 1.587,  0.2272, 2.8755};

inline constexpr double kDecay = -0.5;
// Makes the recall exactly 0.9 when the elapsed time equals the stability.
inline constexpr double kFactor = 19.0 / 81.0;
inline constexpr double kTargetRetention = 0.9;
// A floor that keeps the power curve defined whatever the weights give.
inline constexpr double kMinStability = 0.01;

// Predicted probability of recall after elapsedDays (negative counts as 0).
double retrievability(double elapsedDays, double stability);

// Days after a review at which the predicted recall falls to retention.
double intervalDays(double stability, double retention = kTargetRetention);

// The memory after the first review of an item.
MemoryState firstReview(Grade grade);

// The memory after a later review, elapsedDays after the one before.
MemoryState nextReview(MemoryState memory, double elapsedDays, Grade grade);

} // namespace velkora::fsrs

#pragma once
// The statistics of a set of scores and of right/wrong items, by their textbook formulas. Each
// is empty (nullopt) where its formula is undefined: too few scores, or scores that do not vary.
#include <optional>
#include <vector>

struct Moments {
    double mean = 0, median = 0;
    std::optional<double> sd, skewness, kurtosis;
};

// Of any scores; sd is the sample one (n - 1), skewness and kurtosis the adjusted Fisher-Pearson
// estimators G1 and G2 (excess kurtosis), as spreadsheets' SKEW and KURT give them.
Moments momentsOf(std::vector<double> scores);

// Sample variance (n - 1) from the count, the sum and the sum of squares; empty below two values.
std::optional<double> sampleVariance(double n, double sum, double sumOfSquares);

// Coefficient of internal consistency of k items whose sample variances add up to itemVariances,
// over totals of sample variance totalVariance: Cronbach's alpha, which for right/wrong items is
// KR-20.  alpha = k / (k - 1) * (1 - sum of item variances / total variance).
std::optional<double> cronbachAlpha(int k, double itemVariances, double totalVariance);

// Pearson's correlation from sums over n pairs; empty when either side does not vary.
std::optional<double> correlation(double n, double sumX, double sumY, double sumXY, double sumXX, double sumYY);

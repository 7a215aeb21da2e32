#include "ScoreStatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

double medianOfSorted(const std::vector<double>& sorted) {
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Sum of ((x - mean) / sd)^power over the scores.
double standardisedPowerSum(const std::vector<double>& scores, double mean, double sd, int power) {
    double sum = 0;
    for (double x : scores) sum += std::pow((x - mean) / sd, power);
    return sum;
}

}  // namespace

std::optional<double> sampleVariance(double n, double sum, double sumOfSquares) {
    if (n < 2) return std::nullopt;
    // Never below zero: rounding of nearly equal scores must not give a negative variance.
    return std::max(0.0, (sumOfSquares - sum * sum / n) / (n - 1));
}

Moments momentsOf(std::vector<double> scores) {
    Moments m;
    if (scores.empty()) return m;
    const double n = double(scores.size());
    m.mean = std::accumulate(scores.begin(), scores.end(), 0.0) / n;
    std::sort(scores.begin(), scores.end());
    m.median = medianOfSorted(scores);
    if (n < 2) return m;
    double squares = 0;
    for (double x : scores) squares += (x - m.mean) * (x - m.mean);
    const double sd = std::sqrt(squares / (n - 1));  // s = sqrt(sum (x - mean)^2 / (n - 1))
    m.sd = sd;
    if (!(sd > 0)) return m;
    // G1 = n / ((n - 1)(n - 2)) * sum ((x - mean) / s)^3
    if (n >= 3) m.skewness = n / ((n - 1) * (n - 2)) * standardisedPowerSum(scores, m.mean, sd, 3);
    // G2 = n (n + 1) / ((n - 1)(n - 2)(n - 3)) * sum ((x - mean) / s)^4 - 3 (n - 1)^2 / ((n - 2)(n - 3))
    if (n >= 4)
        m.kurtosis = n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * standardisedPowerSum(scores, m.mean, sd, 4) -
                     3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
    return m;
}

std::optional<double> cronbachAlpha(int k, double itemVariances, double totalVariance) {
    if (k < 2 || !(totalVariance > 0)) return std::nullopt;
    return double(k) / (k - 1) * (1 - itemVariances / totalVariance);
}

std::optional<double> correlation(double n, double sumX, double sumY, double sumXY, double sumXX, double sumYY) {
    // r = (n sum xy - sum x sum y) / sqrt((n sum x^2 - (sum x)^2)(n sum y^2 - (sum y)^2))
    const double covariance = n * sumXY - sumX * sumY;
    const double spread = (n * sumXX - sumX * sumX) * (n * sumYY - sumY * sumY);
    if (!(spread > 0)) return std::nullopt;
    return covariance / std::sqrt(spread);
}

#pragma once
// Records with known answers, and their bytes as a workstation writes them.
#include "ResultRecord.h"

#include <QByteArray>
#include <QDate>
#include <array>
#include <cstdint>
#include <vector>

// answers[i]: the answer chosen for row i + 1 (0 unanswered). Boxes show the answers in `order`
// (order[b - 1]: the answer in box b), reversed unless told, so a reader that takes the box for
// the answer is caught.
ResultRecord answeredRecord(const char* last, const char* group, const char* title, QDate date,
                            const std::vector<int>& answers, const std::array<std::int32_t, 5>& order = {5, 4, 3, 2, 1});
QByteArray bytesOf(const std::vector<ResultRecord>& records);

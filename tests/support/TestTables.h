#pragma once
// The tables of a test file as our Jet writer takes them, shaped freely: a column can be left
// out or hold a value of the wrong type, as the fixtures of damaged files need.
#include "JetWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A TestInfo table with one row; a column whose value is nullopt is left out of the table.
struct InfoRow {
    std::optional<jet::Value> title = std::string("Физика");
    std::optional<jet::Value> questionCount = std::int32_t{10};
    std::optional<jet::Value> minutes = std::int32_t{20};
    std::optional<jet::Value> balls = std::int32_t{10};
    std::optional<jet::Value> allowReturn = false;
    std::optional<jet::Value> resultHere = true;
};
jet::Table infoTable(const InfoRow& row);

// A Test table; each row is Q, A1..A5 as stored.
jet::Table questionTable(const std::vector<std::vector<jet::Value>>& rows);

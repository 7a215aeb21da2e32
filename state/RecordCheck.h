#pragma once
// Whether bytes are a record some writer of results files produced, field by field: lengths
// within their fields, counts within the slots, rows, answers and chosen boxes in range. The
// journal reads with it, and the results helper accepts only what it accepts.
#include "ResultRecord.h"

#include <cstdint>

enum class RecordState { Whole, Empty, Damaged };

// Empty: all zero, as the padding after a torn record. Damaged: fields no writer produces.
RecordState classifyRecord(const std::uint8_t* bytes);  // reads RecordSize bytes

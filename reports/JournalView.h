#pragma once
// What the teacher chose to see of the journal: a filter, an order by any column, and the totals
// of what is shown.
#include "Attempt.h"
#include "MarkScale.h"

#include <array>
#include <vector>

enum class JournalColumn { Date, LastName, FirstName, Group, Test, TimeSpent, Correct, Points, Percent, Mark, Seal };
inline constexpr int JournalColumnCount = 11;

struct JournalFilter {
    QDate from, to;      // null: open-ended
    QString group, test;  // empty: any
    QString name;        // part of the last or first name, any case
    bool confirmedOnly = false;  // only records whose signature was checked and matches
    bool accepts(const Attempt& attempt) const;
};

// Negative, zero or positive, as a before, with or after b in the column's order; the journal's
// table sorts with it through its proxy model.
int compareAttempts(const Attempt& a, const Attempt& b, JournalColumn column, const MarkSettings& marks);

struct JournalTotals {
    int count = 0;
    double meanPercent = 0, medianPercent = 0;
    std::array<int, 4> marks{};  // how many 2, 3, 4 and 5
};

JournalTotals totalsOf(const std::vector<const Attempt*>& shown, const MarkSettings& marks);

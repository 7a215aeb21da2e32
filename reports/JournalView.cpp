/*
 * Filters, orders and totals the journal's attempts. accepts checks one attempt against every
 * criterion that is set. compareAttempts gives a three-way order per column, using a per-thread
 * collator for text and the mark settings for marks. totalsOf turns the shown attempts into a
 * mean, a median and a count per mark. Marks are never stored: both the sort and the totals work
 * them out from the test's scale each time.
 */
#include "JournalView.h"

#include <QCollator>
#include <algorithm>

// Each condition can reject on its own. The date bounds are inclusive, so an attempt dated exactly
// on from or to passes. The name is matched as a substring of either name, so an empty name
// accepts everyone.
bool JournalFilter::accepts(const Attempt& a) const {
    if (from.isValid() && a.date < from) return false;
    if (to.isValid() && a.date > to) return false;
    if (!group.isEmpty() && a.group != group) return false;
    if (!test.isEmpty() && a.test != test) return false;
    if (confirmedOnly && a.seal != RecordSeal::Confirmed) return false;
    return name.isEmpty() || a.lastName.contains(name, Qt::CaseInsensitive) ||
           a.firstName.contains(name, Qt::CaseInsensitive);
}

namespace {

template <typename T>
int threeWay(const T& a, const T& b) {
    // Uses only operator<, so it works for any type that has one, such as enums and std::pair.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// One collator for the thread, built once: localeAwareCompare would look the locale up each time.
int compareText(const QString& a, const QString& b) {
    thread_local const QCollator collator;
    return collator.compare(a, b);
}

}  // namespace

int compareAttempts(const Attempt& a, const Attempt& b, JournalColumn column, const MarkSettings& marks) {
    switch (column) {
    case JournalColumn::Date: return threeWay(a.date, b.date);
    case JournalColumn::LastName: return compareText(a.lastName, b.lastName);
    case JournalColumn::FirstName: return compareText(a.firstName, b.firstName);
    case JournalColumn::Group: return compareText(a.group, b.group);
    case JournalColumn::Test: return compareText(a.test, b.test);
    case JournalColumn::TimeSpent: return threeWay(a.seconds, b.seconds);
    case JournalColumn::Correct: return threeWay(a.correct, b.correct);
    case JournalColumn::Points: return threeWay(a.points, b.points);
    case JournalColumn::Percent: return threeWay(a.percent, b.percent);
    case JournalColumn::Mark:
        return threeWay(marks.markOf(a.test, a.correct, a.asked), marks.markOf(b.test, b.correct, b.asked));
    // std::pair compares its members in turn: the seal decides first, and onlyInCopy only breaks
    // ties between equal seals.
    case JournalColumn::Seal: return threeWay(std::pair(a.seal, a.onlyInCopy), std::pair(b.seal, b.onlyInCopy));
    }
    // Reached only for a value outside the enum; such values compare as equal.
    return 0;
}

JournalTotals totalsOf(const std::vector<const Attempt*>& shown, const MarkSettings& marks) {
    JournalTotals totals;
    totals.count = int(shown.size());
    // The early return keeps the mean from dividing by zero and the median from indexing an empty
    // vector; the totals then stay at zero.
    if (shown.empty()) return totals;
    std::vector<double> percents;
    percents.reserve(shown.size());
    double sum = 0;
    for (const Attempt* a : shown) {
        percents.push_back(a->percent);
        sum += a->percent;
        // Marks run from 2 to 5, so subtracting 2 gives indexes 0 to 3: a mark of 4 is counted at
        // index 2.
        ++totals.marks[std::size_t(marks.markOf(a->test, a->correct, a->asked) - 2)];
    }
    totals.meanPercent = sum / double(shown.size());
    std::sort(percents.begin(), percents.end());
    const std::size_t middle = percents.size() / 2;
    // With an odd count the middle value is the median. With an even count it is the mean of the
    // two middle values: 50, 60, 70, 90 give middle 2 and a median of (60+70)/2 = 65.
    totals.medianPercent = percents.size() % 2 ? percents[middle] : (percents[middle - 1] + percents[middle]) / 2;
    return totals;
}

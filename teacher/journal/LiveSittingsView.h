#pragma once
// "In progress": the tests the workstations are running now, read from the shared sittings
// folder every 2 s off the window's thread (network shares send no change notices), with the
// teacher's way to give selected students more time. Finished tests leave the view once their
// record is in the journal; interrupted and abandoned ones stay.
#include "LiveSittings.h"

#include <QFutureWatcher>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// How a finished attempt ended; unusual when not by the student's own hand.
struct AttemptEnding {
    QString text;
    bool unusual = false;
    bool operator==(const AttemptEnding&) const = default;
};

class LiveSittingsView : public QWidget {
    Q_OBJECT
public:
    explicit LiveSittingsView(QWidget* parent = nullptr);
    ~LiveSittingsView() override;

    void openFolder(const QString& resultsFolder);
    // Whether the journal holds the record of this fingerprint: its sitting then leaves the view.
    void setRecordInJournal(std::function<bool(std::size_t)> held);
    void pollNow();             // a poll in the background, unless one is under way
    bool pollAndWait(int ms);   // for tests: a poll begun now, and shown

    // Adds the minutes to every selected sitting that still runs; false when a grant file
    // could not be written.
    bool grantMinutes(int minutes);
    void askAndGrantMinutes();  // "Add minutes..."

    // How each finished attempt ended, by its record's fingerprint, for the table of attempts.
    const std::unordered_map<std::size_t, AttemptEnding>& endings() const { return endings_; }
    static QString endingText(SittingEnding ending, int question);

    QTableWidget* table() const { return table_; }
    QPushButton* addMinutesButton() const { return addMinutes_; }
    QLabel* refusedLabel() const { return refused_; }
    const LivePoll& lastPoll() const { return last_; }
    const std::vector<const LiveSittingRow*>& shownRows() const { return shown_; }

signals:
    void endingsChanged();

private:
    void showPoll(LivePoll poll);
    void fillRow(int row, const LiveSittingRow& sitting);
    static QString stateText(LiveState state);

    std::shared_ptr<LiveSittings> sittings_;
    std::shared_ptr<LiveSittings> polled_;  // what the poll under way reads
    QFutureWatcher<LivePoll> watcher_;
    std::function<bool(std::size_t)> held_;
    LivePoll last_;
    int shownPolls_ = 0;
    std::vector<const LiveSittingRow*> shown_;
    std::unordered_map<std::size_t, AttemptEnding> endings_;
    QTimer* poll_;
    QTableWidget* table_;
    QPushButton* addMinutes_;
    QLabel* refused_;
};

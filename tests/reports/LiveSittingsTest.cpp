// The live view's reading of the shared sittings folder: one row per sitting with its state and
// time left, refused files named, and a poll that reads again only what changed.
#include "LiveSittings.h"
#include "SittingFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// A fixed clock in milliseconds is passed to every poll, so time left and the stopped check come
// out the same on each run.
constexpr qint64 Now = 1'765'000'000'000;

// Started 10 minutes before Now with a 20-minute limit, so a running sitting has 10 × 60000 ms
// left. It was saved 5 seconds before Now and has one of two questions answered.
Sitting sittingOf(std::uint64_t id, const char* lastName) {
    Sitting s;
    s.id = id;
    s.startedMs = Now - 10 * 60'000;
    s.savedMs = Now - 5'000;
    s.timeLimitMs = 20 * 60'000;
    s.questionCount = 2;
    s.currentPosition = 2;
    s.answeredCount = 1;
    ResultRecord record;
    record.LastName = lastName;
    record.FirstName = "Anna";
    record.Group = "M-3";
    for (int p = 1; p <= 2; ++p) {
        record.slot(p).QuestionRow = p;
        record.slot(p).AnswerOrder = {1, 2, 3, 4, 5};
    }
    record.slot(1).ChosenBox = 1;
    s.record = encodeRecord(record);
    s.testTitle = "Geography";
    s.workstation = QStringLiteral("class-03");
    return s;
}

class LiveSittingsTest : public ::testing::Test {
protected:
    // Sittings are written into a sittings subfolder while the view is opened on its parent.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + "/sittings/";
        QDir().mkpath(folder);
        live.open(dir.path());
    }
    // Each sitting is written whole through writeFileAtomically, so a poll never meets a
    // half-written file from put.
    void put(const Sitting& s) { ASSERT_TRUE(writeFileAtomically(folder + s.fileName(), encodeSitting(s))); }
    const LiveSittingRow* row(const LivePoll& poll, const QString& lastName) {
        for (const LiveSittingRow& r : poll.rows)
            if (r.lastName == lastName) return &r;
        return nullptr;
    }

    QTemporaryDir dir;
    QString folder;
    LiveSittings live;
};

TEST_F(LiveSittingsTest, EachSittingIsARowWithItsState) {
    put(sittingOf(1, "Running"));
    Sitting stopped = sittingOf(2, "Stopped");
    // Last saved 31 seconds ago instead of 5, which the view reports as interrupted while still
    // giving time left.
    stopped.savedMs = Now - 31'000;
    put(stopped);
    Sitting resumed = sittingOf(3, "Resumed");
    resumed.resumeCount = 1;
    put(resumed);
    Sitting finished = sittingOf(4, "Finished");
    finished.state = SittingState::Finished;
    finished.ending = SittingEnding::UnreadableQuestion;
    finished.unreadableQuestion = 2;
    finished.completedRecord = finished.record;
    put(finished);
    Sitting abandoned = sittingOf(5, "Abandoned");
    abandoned.state = SittingState::Abandoned;
    put(abandoned);

    const LivePoll poll = live.poll(Now);
    ASSERT_EQ(poll.rows.size(), 5u);
    struct Case {
        const char* name;
        LiveState state;
        bool running;
    };
    for (const Case& c : {Case{"Running", LiveState::Running, true}, Case{"Stopped", LiveState::Interrupted, true},
                          Case{"Resumed", LiveState::Resumed, true}, Case{"Finished", LiveState::Finished, false},
                          Case{"Abandoned", LiveState::Abandoned, false}}) {
        const LiveSittingRow* r = row(poll, c.name);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->state, c.state) << c.name;
        // Only the running, interrupted and resumed rows carry a time left; the finished and
        // abandoned ones have none.
        EXPECT_EQ(r->msLeft.has_value(), c.running) << c.name;
    }
    const LiveSittingRow& running = *row(poll, "Running");
    EXPECT_EQ(*running.msLeft, 10 * 60'000);
    EXPECT_EQ(running.answered, 1);
    EXPECT_EQ(running.asked, 2);
    EXPECT_EQ(running.test, QStringLiteral("Geography"));
    EXPECT_EQ(running.workstation, QStringLiteral("class-03"));
    const LiveSittingRow& done = *row(poll, "Finished");
    EXPECT_EQ(done.ending, SittingEnding::UnreadableQuestion);
    EXPECT_EQ(done.unreadableQuestion, 2);
    // The fingerprint is qHash over the RecordSize bytes of the record.
    EXPECT_EQ(done.recordFingerprint, qHash(QByteArrayView(finished.record.data(), qsizetype(RecordSize))));
}

TEST_F(LiveSittingsTest, GrantedMinutesLengthenTheTimeLeft) {
    const Sitting s = sittingOf(7, "Granted");
    put(s);
    // A grant of 5 minutes for sitting 7 lifts its 10 minutes left to 15.
    ASSERT_TRUE(writeGrantMinutes(folder, 7, 5));
    const LivePoll poll = live.poll(Now);
    ASSERT_EQ(poll.rows.size(), 1u);
    EXPECT_EQ(poll.rows.front().addedMinutes, 5);
    EXPECT_EQ(*poll.rows.front().msLeft, 15 * 60'000);
}

TEST_F(LiveSittingsTest, DamagedAndHostileFilesAreNamedAndNeverBlock) {
    put(sittingOf(1, "Good"));
    // Writes only the first 500 bytes of an encoded sitting, which is refused as cut short. On
    // Unix a pipe under a sitting's name must not stall the poll; neither file yields a row.
    QFile torn(folder + "00000000000000aa.qzs");
    ASSERT_TRUE(torn.open(QIODevice::WriteOnly));
    torn.write(encodeSitting(sittingOf(2, "Torn")).left(500));
    torn.close();
#ifndef _WIN32
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "00000000000000bb.qzs").constData(), 0600), 0);
#endif
    const LivePoll poll = live.poll(Now);
    ASSERT_EQ(poll.rows.size(), 1u);
    EXPECT_EQ(poll.rows.front().lastName, QStringLiteral("Good"));
    EXPECT_TRUE(poll.refused.join('\n').contains("00000000000000aa.qzs: cut short")) << poll.refused.join('\n').toStdString();
}

// The second poll of an unchanged class reads no file at all; a save is read again.
TEST_F(LiveSittingsTest, APollReadsOnlyWhatChanged) {
    // Forty sittings. The first poll lists once and reads every file; the second looks at all 40
    // and reads none. After sitting 3 is saved with a second answer, only that file is read again.
    for (std::uint64_t id = 1; id <= 40; ++id) put(sittingOf(id, "Student"));
    const LivePoll first = live.poll(Now);
    EXPECT_EQ(first.rows.size(), 40u);
    EXPECT_EQ(first.listings, 1);
    EXPECT_EQ(first.reads, 40);
    const LivePoll second = live.poll(Now);
    EXPECT_EQ(second.reads, 0);
    EXPECT_EQ(second.looks, 40);
    Sitting moved = sittingOf(3, "Moved");
    moved.answeredCount = 2;
    ResultRecord r = decodeRecord(moved.record.data());
    r.slot(2).ChosenBox = 3;
    moved.record = encodeRecord(r);
    put(moved);
    const LivePoll third = live.poll(Now);
    EXPECT_EQ(third.reads, 1);
    ASSERT_TRUE(row(third, "Moved"));
    EXPECT_EQ(row(third, "Moved")->answered, 2);
}

// A folder that does not exist gives no rows rather than an error.
TEST_F(LiveSittingsTest, AMissingFolderIsAnEmptyClass) {
    LiveSittings elsewhere;
    elsewhere.open(dir.path() + "/nowhere");
    EXPECT_TRUE(elsewhere.poll(Now).rows.empty());
}

}  // namespace

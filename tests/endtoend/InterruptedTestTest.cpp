// A test stopped with SIGKILL at any moment, then continued, ends with exactly one record in each
// results file: the record an uninterrupted run with the same answers leaves, but for TimeSpent.
// The student program runs as a process of its own (student/SittingStudent.cpp), its windows
// worked offscreen, and kills itself at the moment each case names.
#include "Classroom.h"
#include "ResultRecord.h"
#include "RtfWriter.h"
#include "Sitting.h"
#include "TestFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef _WIN32

namespace {

constexpr int QuestionsAsked = 3, Rows = 5, Minutes = 5;
const QString Pattern = QStringLiteral("cwc");
const QString ResumeQuestion =
    QStringLiteral("question: Продолжить прерванный тест «География» (Иванов Петр, ФИ-21)?");

QString studentProgram() { return QStringLiteral(QUIZZARD_BINARY_DIR "/tests/endtoend/student/sitting_student"); }

// One classroom: a program folder with param.ini, the tests, the shared results folder, and the
// Reports folders of as many workstations as a case needs.
class Classroom {
public:
    Classroom() {
        EXPECT_TRUE(dir_.isValid());
        root = dir_.path() + QLatin1Char('/');
        EXPECT_TRUE(makeClassroomFolders(root));
        TestSpec test = geographyTest(Rows, QuestionsAsked);
        test.timeForAnswer = Minutes;
        writeTest(root + "tests/География.qzt", test);
    }

    struct Run {
        int exitStatus = 0;  // QProcess::NormalExit or CrashExit
        QStringList lines;
    };

    Run run(const QString& workstation, const QString& kill, qint64 clockOffsetMs = 0) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(studentProgram(), {root, root + workstation, Pattern, kill, QString::number(clockOffsetMs)});
        EXPECT_TRUE(process.waitForFinished(60000)) << kill.toStdString();
        Run result;
        result.exitStatus = process.exitStatus();
        result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return result;
    }

    // The day's results file, named as the student program's locale names the day.
    QByteArray results(const QString& folder) const {
        const QStringList days = QDir(root + folder).entryList({"*.qzr"}, QDir::Files);
        EXPECT_LE(days.size(), 1) << folder.toStdString();
        QFile file(root + folder + days.value(0));
        return !days.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray shared() const { return results("shared/"); }
    QByteArray local(const QString& workstation) const { return results(workstation + "/Reports/"); }

    std::vector<Sitting> sittings(const QString& folder) const {
        std::vector<Sitting> found;
        for (const QString& name : QDir(root + folder).entryList({"*.qzs"}, QDir::Files))
            if (SittingRead read = readSittingFile(root + folder + name); read.sitting) found.push_back(*read.sitting);
        return found;
    }

    QString root;

private:
    QTemporaryDir dir_;
};

// The record with its TimeSpent blanked, the one field an interruption may change.
QByteArray withoutTimeSpent(QByteArray record) {
    if (record.size() == qsizetype(RecordSize))
        record.replace(qsizetype(RecordLayout::TimeSpent), 1 + qsizetype(RecordLayout::TimeSpentCapacity),
                       QByteArray(1 + qsizetype(RecordLayout::TimeSpentCapacity), '\0'));
    return record;
}

QByteArray uninterruptedRecord() {
    static const QByteArray record = [] {
        Classroom room;
        const Classroom::Run run = room.run("a", "none");
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_FALSE(run.lines.contains(ResumeQuestion));
        EXPECT_EQ(room.shared().size(), qsizetype(RecordSize)) << run.lines.join('\n').toStdString();
        EXPECT_EQ(room.shared(), room.local("a"));
        return room.shared();
    }();
    return record;
}

struct KillCase {
    const char* kill;
    const char* when;
};

class KilledAndContinued : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledAndContinued, LeavesExactlyOneRecordInEachFileEqualToTheUninterruptedOne) {
    const QByteArray expected = uninterruptedRecord();
    ASSERT_EQ(expected.size(), qsizetype(RecordSize));
    Classroom room;
    const Classroom::Run killed = room.run("a", GetParam().kill);
    ASSERT_EQ(killed.exitStatus, QProcess::CrashExit) << "the program was to stop " << GetParam().when;

    const Classroom::Run continued = room.run("a", "none");
    EXPECT_EQ(continued.exitStatus, QProcess::NormalExit);
    EXPECT_TRUE(continued.lines.contains(ResumeQuestion)) << continued.lines.join('\n').toStdString();
    EXPECT_FALSE(continued.lines.filter("notice").size()) << continued.lines.join('\n').toStdString();

    for (const QByteArray& file : {room.shared(), room.local("a")}) {
        ASSERT_EQ(file.size(), qsizetype(RecordSize)) << "one record, never two";
        EXPECT_EQ(withoutTimeSpent(file), withoutTimeSpent(expected));
    }
    const std::vector<Sitting> local = room.sittings("a/Reports/sittings/");
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local.front().state, SittingState::Finished);
    EXPECT_EQ(local.front().resumeCount, 1);

    const Classroom::Run again = room.run("a", "cancel");
    EXPECT_FALSE(again.lines.contains(ResumeQuestion)) << "a finished sitting is not offered again";
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryMoment, KilledAndContinued,
    ::testing::Values(KillCase{"after:0", "before any answer"}, KillCase{"after:1", "after one answer"},
                      KillCase{"after:2", "after two answers"}, KillCase{"after:3", "after all answers"},
                      KillCase{"save:3", "in the middle of the sitting's save after two answers"},
                      KillCase{"results", "between the shared and the local record"},
                      KillCase{"finish:1", "at the finish question"}),
    [](const ::testing::TestParamInfo<KillCase>& info) {
        return QString::fromLatin1(info.param.kill).replace(':', '_').toStdString();
    });

// No means no: the sitting is abandoned and the program goes on as it always did.
TEST(InterruptedTest, NoAbandonsTheSittingAndStartsAfresh) {
    Classroom room;
    ASSERT_EQ(room.run("a", "after:1").exitStatus, QProcess::CrashExit);
    const std::vector<Sitting> before = room.sittings("a/Reports/sittings/");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before.front().state, SittingState::Running);
    EXPECT_EQ(before.front().answeredCount, 1);
    EXPECT_EQ(before.front().currentPosition, 2);

    const Classroom::Run declined = room.run("a", "decline");
    EXPECT_TRUE(declined.lines.contains(ResumeQuestion));
    ASSERT_EQ(room.shared().size(), qsizetype(RecordSize)) << "a new test from the selection on";
    const std::vector<Sitting> after = room.sittings("a/Reports/sittings/");
    ASSERT_EQ(after.size(), 2u);
    int abandoned = 0, finished = 0;
    for (const Sitting& s : after) {
        abandoned += s.state == SittingState::Abandoned ? 1 : 0;
        finished += s.state == SittingState::Finished ? 1 : 0;
    }
    EXPECT_EQ(abandoned, 1);
    EXPECT_EQ(finished, 1);
}

// A workstation dies; the student registers on another one, which continues the attempt from the
// shared copy. The first workstation, started again, does not offer it any more.
TEST(InterruptedTest, ContinuesOnASecondWorkstationFromTheSharedCopy) {
    const QByteArray expected = uninterruptedRecord();
    Classroom room;
    ASSERT_EQ(room.run("a", "after:1").exitStatus, QProcess::CrashExit);
    const Classroom::Run second = room.run("b", "none", 60'000);
    EXPECT_EQ(second.exitStatus, QProcess::NormalExit);
    EXPECT_TRUE(second.lines.contains(ResumeQuestion)) << second.lines.join('\n').toStdString();
    ASSERT_EQ(room.shared().size(), qsizetype(RecordSize));
    EXPECT_EQ(withoutTimeSpent(room.shared()), withoutTimeSpent(expected));
    EXPECT_EQ(room.local("b"), room.shared());
    EXPECT_TRUE(room.local("a").isEmpty());

    const Classroom::Run first = room.run("a", "cancel");
    EXPECT_FALSE(first.lines.contains(ResumeQuestion)) << "the attempt went on elsewhere";
    const std::vector<Sitting> left = room.sittings("a/Reports/sittings/");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().state, SittingState::Abandoned);
    ASSERT_EQ(room.shared().size(), qsizetype(RecordSize));
}

// Not saved to for 30 s is the sign of a dead workstation; a sitting saved a moment ago is
// another student's test still running, and is not offered.
TEST(InterruptedTest, ASittingSavedRecentlyIsNotOfferedElsewhere) {
    Classroom room;
    ASSERT_EQ(room.run("a", "after:1").exitStatus, QProcess::CrashExit);
    const Classroom::Run second = room.run("b", "after:0");
    EXPECT_FALSE(second.lines.contains(ResumeQuestion));
}

// The clock runs on while the program is down: continued after the limit, the test ends at once
// with "Время вышло!!!" and its record holds the answer given before.
TEST(InterruptedTest, AContinuedTestWhoseTimeRanOutEndsAtOnceWithItsRecord) {
    Classroom room;
    ASSERT_EQ(room.run("a", "after:1").exitStatus, QProcess::CrashExit);
    const Classroom::Run continued = room.run("a", "none", (Minutes + 1) * 60'000);
    EXPECT_TRUE(continued.lines.contains(ResumeQuestion));
    EXPECT_TRUE(continued.lines.contains(QStringLiteral("notice: Время вышло!!!"))) << continued.lines.join('\n').toStdString();
    const QByteArray shared = room.shared();
    ASSERT_EQ(shared.size(), qsizetype(RecordSize));
    const ResultRecord record = decodeRecord(reinterpret_cast<const std::uint8_t*>(shared.constData()));
    int answered = 0;
    for (int p = 1; p <= QuestionsAsked; ++p) answered += record.slot(p).ChosenBox > 0 ? 1 : 0;
    EXPECT_EQ(answered, 1);
    const std::vector<Sitting> local = room.sittings("a/Reports/sittings/");
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local.front().ending, SittingEnding::TimeOut);
}

}  // namespace

#endif

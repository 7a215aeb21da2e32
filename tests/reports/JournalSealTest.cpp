// The journal's signatures and tamper evidence: seals of the records of a signed file, records
// found only in a copy, the filter to signed records, and files cut or rewritten behind it.
#include "FileBytes.h"
#include "Journal.h"
#include "JournalView.h"
#include "RecordFixtures.h"
#include "ResultsSignature.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDate Day(2026, 12, 7);
const QByteArray Key("school key, 32 bytes long.......");

class SignedFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ResultRecord a = answeredRecord("A", "G1", "T", Day, {1, 1});
    ResultRecord b = answeredRecord("B", "G1", "T", Day, {1, 2});
    ResultRecord c = answeredRecord("C", "G2", "T", Day, {2, 2});
    ResultRecord d = answeredRecord("D", "G2", "T", Day, {1, 2});
    QString shared = dir.filePath("07.12.2026.qzr");

    static QByteArray codeOf(const ResultRecord& r, const QString& name, std::uint64_t offset) {
        return recordCode(Key, encodeRecord(r).data(), name, offset);
    }
    Journal opened(const QByteArray& key = Key) {
        Journal journal;
        journal.setKey(key);
        journal.open(dir.path());
        return journal;
    }
    static std::map<QString, std::pair<RecordSeal, bool>> sealsByName(const Journal& journal) {
        std::map<QString, std::pair<RecordSeal, bool>> seals;
        for (const Attempt& at : journal.attempts()) seals[at.lastName] = {at.seal, at.onlyInCopy};
        return seals;
    }
};

// A signed and intact, B changed after it was signed (its code is of another record), C written
// beside the helper; D only in a workstation's copy of the same day, E in a copy of a day whose
// shared file is not here, so nothing is known to be missing.
TEST_F(SignedFolder, EachRecordIsMarkedConfirmedAlteredOrUnsignedAndWhatOnlyACopyHolds) {
    writeAll(shared, bytesOf({a, b, c}));
    writeAll(signatureFileOf(shared), signatureEntry(0, codeOf(a, "07.12.2026.qzr", 0)) +
                                           signatureEntry(RecordSize, codeOf(d, "07.12.2026.qzr", RecordSize)));
    writeAll(dir.filePath("copies/ws3/07.12.2026.qzr"), bytesOf({a, d}));
    writeAll(dir.filePath("copies/ws3/06.12.2026.qzr"), bytesOf({answeredRecord("E", "G2", "T", Day, {1})}));

    const auto seals = sealsByName(opened());

    using S = RecordSeal;
    const std::map<QString, std::pair<RecordSeal, bool>> expected{
        {"A", {S::Confirmed, false}}, {"B", {S::Altered, false}}, {"C", {S::Unsigned, false}},
        {"D", {S::Unsigned, true}},   {"E", {S::Unsigned, false}}};
    EXPECT_EQ(seals, expected);
}

TEST_F(SignedFolder, RecordMovedToAnotherOffsetOrFileIsNotConfirmed) {
    writeAll(shared, bytesOf({b, a}));  // A's code is for offset 0
    writeAll(signatureFileOf(shared), signatureEntry(0, codeOf(a, "07.12.2026.qzr", 0)) +
                                           signatureEntry(RecordSize, codeOf(a, "06.12.2026.qzr", RecordSize)));
    const auto seals = sealsByName(opened());
    EXPECT_EQ(seals.at("A").first, RecordSeal::Altered);
    EXPECT_EQ(seals.at("B").first, RecordSeal::Altered);
}

TEST_F(SignedFolder, WithoutTheKeyNothingIsCheckedAndTheFilterShowsOnlyConfirmed) {
    writeAll(shared, bytesOf({a, c}));
    writeAll(signatureFileOf(shared), signatureEntry(0, codeOf(a, "07.12.2026.qzr", 0)));
    const Journal keyless = opened(QByteArray());
    for (const Attempt& at : keyless.attempts()) EXPECT_EQ(at.seal, RecordSeal::NotChecked);

    const Journal journal = opened();
    JournalFilter filter;
    filter.confirmedOnly = true;
    std::vector<const Attempt*> shown;
    for (const Attempt& attempt : journal.attempts())
        if (filter.accepts(attempt)) shown.push_back(&attempt);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->lastName, "A");
}

void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Records are only appended: a file cut, rewritten in place or removed is named, and the
// attempts read from it stay; records new to the journal are added.
TEST_F(SignedFolder, FileCutRewrittenOrRemovedIsNamedAndWhatWasReadStays) {
    writeAll(shared, bytesOf({a, b, c}));
    Journal journal = opened();
    ASSERT_EQ(journal.attempts().size(), 3u);
    EXPECT_TRUE(journal.tampering().isEmpty());

    writeAll(shared, bytesOf({a}));
    EXPECT_TRUE(journal.refresh());
    EXPECT_EQ(journal.attempts().size(), 3u);
    EXPECT_EQ(journal.tampering(),
              QStringList{shared + ": shorter than when it was read (3472 bytes, was 10416)"});

    const QDateTime before = QFileInfo(shared).lastModified();
    writeAll(shared, bytesOf({d}));
    setModified(shared, before.addSecs(5));
    EXPECT_TRUE(journal.refresh());
    ASSERT_EQ(journal.attempts().size(), 4u);
    EXPECT_EQ(journal.attempts()[3].lastName, "D");
    EXPECT_EQ(journal.tampering().size(), 2);
    EXPECT_TRUE(journal.tampering()[1].endsWith("rewritten without growing"));

    appendToFile(shared, bytesOf({c}));
    EXPECT_TRUE(journal.refresh());
    EXPECT_EQ(journal.attempts().size(), 4u) << "C was read before";
    EXPECT_EQ(journal.tampering().size(), 2) << "a file that grows is an append";

    QFile::remove(shared);
    EXPECT_TRUE(journal.refresh());
    EXPECT_EQ(journal.attempts().size(), 4u);
    EXPECT_EQ(journal.tampering().back(), shared + ": removed since it was read");
    EXPECT_FALSE(journal.refresh());
}

}  // namespace

// What a test cannot show (audio, video, other files, broken or missing pictures): the question
// is kept without it, and the summary names the question and the file.
#include "BankFormats.h"
#include "BankTestSupport.h"
#include "MoodleXmlFormat.h"
#include "WordProcessorFormat.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Encodes a sample picture as PNG in memory and returns it as base64, the form a Moodle file
// element holds; base64 is ASCII, so Latin-1 decoding loses nothing.
QString base64Png(QColor colour) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    samplePicture(colour).save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// One multiple-choice question whose text is `html` and holds `files`.
QByteArray moodleQuestion(const QString& name, const QString& html, const QString& files) {
    // The multi-argument arg() fills all three places in one pass, so a "%1" or "%2" inside the
    // HTML or the files is not filled again; the files are placed inside questiontext, after its
    // text.
    return QString("<question type=\"multichoice\"><name><text>%1</text></name>"
                   "<questiontext format=\"html\"><text><![CDATA[%2]]></text>%3</questiontext>"
                   "<answer fraction=\"100\"><text>да</text></answer><answer fraction=\"0\"><text>нет</text></answer>"
                   "</question>\n")
        .arg(name, html, files)
        .toUtf8();
}

QByteArray moodleBank(const QByteArray& questions) { return "<?xml version=\"1.0\"?>\n<quiz>\n" + questions + "</quiz>\n"; }

QString fileElement(const QString& name, const QString& base64) {
    return QString("<file name=\"%1\" path=\"/\" encoding=\"base64\">%2</file>").arg(name, base64);
}

// Keeps only the Lost warnings, as "number title: reason" with the question index made 1-based, so
// index 0 reads as "1".
QStringList lostReasons(const ImportReport& report) {
    QStringList reasons;
    for (const ImportWarning& warning : report.warned)
        if (warning.kind == WarningKind::Lost)
            reasons << QString("%1 %2: %3").arg(warning.question + 1).arg(warning.title, warning.reason);
    return reasons;
}

// One dropped-media shape: the question's HTML, the file elements the bank holds for it, the
// single Lost warning expected, and how many pictures must survive in the question's text.
struct MediaCase {
    const char* name;
    QString html;
    QString files;
    const char* lost;  // the warning, after the question's number and title
    int pictures;      // kept in the question's text
};

class MoodleMedia : public testing::TestWithParam<MediaCase> {};

// Every case has one question with two answers, so only the first two answer texts are compared,
// and exactly one Lost warning is expected.
TEST_P(MoodleMedia, QuestionIsKeptAndTheLossNamed) {
    const MediaCase c = GetParam();
    const ImportResult result = importMoodleXml(moodleBank(moodleQuestion("Звук", c.html, c.files)));
    ASSERT_EQ(result.document.questions.size(), 1u);
    EXPECT_EQ(answerTexts(result.document.questions[0]).mid(0, 2), QStringList({"да", "нет"}));
    EXPECT_EQ(picturesOf(result.document.questions[0].question).size(), std::size_t(c.pictures));
    EXPECT_EQ(lostReasons(result.report), QStringList({QString("1 Звук: ") + c.lost}));
}

// The audio source is written percent-encoded, while the file element and the expected warning use
// the plain name "запись.mp3"; the picture a.png beside it must survive in both audio cases.
const QString kAudioHtml = "<p>Послушайте.</p><audio controls><source src=\"@@PLUGINFILE@@/%D0%B7%D0%B0%D0%BF%D0%B8%D1%81%D1%8C.mp3\"></audio>"
                           "<img src=\"@@PLUGINFILE@@/a.png\">";

// Each case's name becomes the test's name, so names must be unique and use only letters, digits
// and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Files, MoodleMedia,
    testing::Values(
        MediaCase{"HeldAudio", kAudioHtml, fileElement("запись.mp3", "SUQzBAAAAAAAI1RTU0U=") + fileElement("a.png", base64Png(Qt::red)),
                  "audio dropped: запись.mp3", 1},
        MediaCase{"LinkedAudioNotHeld", kAudioHtml, fileElement("a.png", base64Png(Qt::red)), "audio dropped: запись.mp3", 1},
        MediaCase{"VideoLink", "<a href=\"@@PLUGINFILE@@/опыт.mp4\">видео</a>", "", "video dropped: опыт.mp4", 0},
        MediaCase{"OtherFile", "<a href=\"@@PLUGINFILE@@/табл.pdf\">pdf</a>", fileElement("табл.pdf", "JVBERi0xLjQ="),
                  "file dropped, a test shows only pictures: табл.pdf", 0},
        MediaCase{"MissingPicture", "<p>Где?</p><img src=\"@@PLUGINFILE@@/map.png\">", "",
                  "picture missing, the bank does not hold it: map.png", 0},
        MediaCase{"PictureOutsideTheBank", "<img src=\"http://example.org/map.png\">", "",
                  "picture missing, the bank does not hold it: http://example.org/map.png", 0},
        MediaCase{"BrokenBase64", "<img src=\"@@PLUGINFILE@@/a.png\">", fileElement("a.png", "iVBO*!!"),
                  "picture dropped, its data cannot be read: a.png", 0},
        MediaCase{"BrokenPictureBytes", "<img src=\"@@PLUGINFILE@@/a.png\">", fileElement("a.png", "aGVsbG8="),
                  "picture dropped, its data cannot be read: a.png", 0}),
    [](const testing::TestParamInfo<MediaCase>& info) { return std::string(info.param.name); });

// The old layout puts the picture in image and image_base64 elements instead of HTML; the second
// copy loses its image_base64, so the first question's data cannot be read and the second's is not
// held, each warning numbered by position though both share one title.
TEST(MoodleMedia, OldLayoutPictureBrokenOrNotHeld) {
    const QByteArray broken = "<question type=\"multichoice\"><name><text>Старый</text></name>"
                              "<questiontext><text>Q</text></questiontext><image>map.png</image>"
                              "<image_base64>aGVsbG8=</image_base64><answer fraction=\"100\"><text>a</text></answer>"
                              "<answer fraction=\"0\"><text>b</text></answer></question>";
    QByteArray missing = broken;
    missing.replace("<image_base64>aGVsbG8=</image_base64>", "");
    const ImportResult result = importMoodleXml(moodleBank(broken + missing));
    EXPECT_EQ(result.report.imported, 2);
    EXPECT_EQ(lostReasons(result.report),
              QStringList({"1 Старый: picture dropped, its data cannot be read: map.png",
                           "2 Старый: picture missing, the bank does not hold it: map.png"}));
}

// A picture with broken PNG data in a word-processor bank: dropped like the Moodle one; a picture
// that reads stays.
TEST(WordProcessorMedia, BrokenPictureIsDroppedAndNamed) {
    // Rewrites a run of hex digits inside the fixture's picture data so that, as the test expects,
    // the picture no longer reads; the warning places it by paragraph in the document.
    const QByteArray rtf = fixture("teacher.rtf").replace("89504e470d0a1a0a0000000d4948", "89be688fba6a512d15f89b8c528a");
    const ImportResult result = importWordProcessorRtf(rtf);
    ASSERT_EQ(result.document.questions.size(), 2u);
    EXPECT_TRUE(picturesOf(result.document.questions[1].question).empty());
    EXPECT_EQ(lostReasons(result.report),
              QStringList({"2 2. Что на рисунке?: picture dropped, its data cannot be read: paragraph 7"}));
    // The unchanged fixture keeps its one picture, which shows that the edit above, not the
    // fixture, causes the loss.
    EXPECT_EQ(picturesOf(importWordProcessorRtf(fixture("teacher.rtf")).document.questions[1].question).size(), 1u);
}

// The platform bank of a class: one question with audio, one with a missing picture, routine ones.
TEST(ImportSummary, LeftOutAndLostFirstThenRoutineNotesCounted) {
    // Six plain questions take numbers 1 to 6, "Звук" 7, the true/false question 8, the essay is
    // skipped, and "Карта" becomes 9, giving 9 imported, 1 skipped and 2 with something dropped.
    QByteArray questions;
    for (int i = 1; i <= 6; ++i) questions += moodleQuestion(QString("Обычный %1").arg(i), "<p>Q</p>", "");
    questions += moodleQuestion("Звук", kAudioHtml, fileElement("a.png", base64Png(Qt::red)));
    questions += "<question type=\"truefalse\"><name><text>Верно ли</text></name><questiontext><text>Q</text>"
                 "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
                 "<answer fraction=\"0\"><text>false</text></answer></question>\n"
                 "<question type=\"essay\"><name><text>Эссе</text></name><questiontext><text>Q</text></questiontext>"
                 "</question>\n";
    questions += moodleQuestion("Карта", "<img src=\"@@PLUGINFILE@@/map.png\">", "");
    ImportResult result = importMoodleXml(moodleBank(questions));
    // The summary line's "read as Moodle XML" is expected from this field, which the test sets
    // itself.
    result.report.format = "moodle-xml";
    // Each question in the bank ends with a newline, so after the declaration, the quiz tag and
    // eight questions the essay is the eleventh line of the bank; the eight multiple-choice
    // questions each have two answers, hence the first note, and the trailing "" means the text
    // ends with a newline.
    EXPECT_EQ(summaryText("bank.xml", result.report).split('\n'),
              QStringList({"bank.xml, read as Moodle XML: 9 questions imported, 1 skipped, 2 with something dropped",
                           "  skipped: line 11 \"Эссе\": essay question; a test holds only questions with one correct answer",
                           "  dropped: question 7 \"Звук\": audio dropped: запись.mp3",
                           "  dropped: question 9 \"Карта\": picture missing, the bank does not hold it: map.png",
                           "  note: 8 question(s) with fewer than five answers: the other slots are empty",
                           "  note: 1 true/false question(s): two answers, the other three slots are empty", ""}));
}

}  // namespace

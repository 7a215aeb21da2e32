// Times our reader (parse plus layout) in process and as a started program, against unrtf --html
// on the same files, and prints the figures with their ratios. Then the hostile shapes whose
// layout time grows with the square of their size, shown in the test window's view, each in a
// child process with a deadline. "--bounds" runs the hostile shapes only.
#include "RichTextView.h"
#include "RtfReader.h"
#include "SampleDocuments.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper of the two middle values, e.g. index 2 of 4. The
    // callers here pass 3, 9, 50 or 100 values.
    return values[values.size() / 2];
}

double parseAndLayoutMs(const QByteArray& rtf) {
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    readRtf(rtf, document);
    document.setTextWidth(640);
    // Layout is lazy; asking for the size at 640 pixels wide forces it inside the timed span.
    document.documentLayout()->documentSize();
    return timer.nsecsElapsed() / 1e6;
}

double processMs(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    // Output goes to the null device, so a full pipe cannot stall the child.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // A run is capped at 60 s, and the timer still counts a run that hit the cap.
    process.waitForFinished(60000);
    return timer.nsecsElapsed() / 1e6;
}

QString writeFile(const QTemporaryDir& folder, const char* name, const QByteArray& rtf) {
    // E.g. "question" becomes question.rtf in the temporary folder.
    const QString path = folder.filePath(QString::fromLatin1(name) + ".rtf");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(rtf);
    return path;
}

struct ProcessTimes {
    double ours, unrtf;
};

ProcessTimes processMedians(const QString& path, const QString& folder) {
    std::vector<double> ours, unrtf;
    // The two programs alternate, so a slowdown of the machine falls on both alike; the median of
    // 9 is the fifth fastest.
    for (int i = 0; i < 9; ++i) {
        ours.push_back(processMs(QStringLiteral(RTF2TEXT_PATH), {path}, folder));
        unrtf.push_back(processMs(QStringLiteral("unrtf"), {QStringLiteral("--html"), path}, folder));
    }
    return {median(ours), median(unrtf)};
}

// Both programs on an empty document: what starting the process costs before any reading.
ProcessTimes startUpFloor(const QTemporaryDir& folder) {
    // The smallest document both programs accept, so its time is mostly start-up.
    return processMedians(writeFile(folder, "empty", "{\\rtf1 }"), folder.path());
}

void measure(const char* name, const QByteArray& rtf, double goalMs, const QTemporaryDir& folder,
             const ProcessTimes& floor) {
    const QString path = writeFile(folder, name, rtf);

    parseAndLayoutMs(rtf);  // fonts and image plugins load on first use
    std::vector<double> inProcess;
    for (int i = 0; i < 50; ++i) inProcess.push_back(parseAndLayoutMs(rtf));
    const ProcessTimes process = processMedians(path, folder.path());
    const double parsed = median(inProcess);
    // E.g. 12 ms for rtf2text against a floor of 10 ms leaves 2 ms of reading.
    const double oursBeyond = process.ours - floor.ours, unrtfBeyond = process.unrtf - floor.unrtf;
    std::printf("%-10s %7.1f KB  parse+layout median %7.3f ms (goal < %.0f ms: %s)\n", name, rtf.size() / 1024.0,
                parsed, goalMs, parsed < goalMs ? "met" : "MISSED");
    std::printf("%-10s             process median: rtf2text %7.2f ms, unrtf --html %7.2f ms, ratio ours/unrtf %.2f\n",
                name, process.ours, process.unrtf, process.ours / process.unrtf);
    std::printf("%-10s             beyond start-up: rtf2text %7.2f ms, unrtf --html %7.2f ms, ratio ours/unrtf %.2f\n",
                name, oursBeyond, unrtfBeyond, oursBeyond / unrtfBeyond);
}

// How much of the picture document's time is the PNG decoder itself, which no reader avoids.
void printPictureDecodeShare(const QByteArray& rtf) {
    // Takes the first picture: its hex digits run from the space after \pichgoal up to the next
    // closing brace.
    const qsizetype start = rtf.indexOf("\\pichgoal");
    const qsizetype hexStart = rtf.indexOf(' ', start) + 1;
    const QByteArray png = QByteArray::fromHex(rtf.mid(hexStart, rtf.indexOf('}', hexStart) - hexStart));
    std::vector<double> decode;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer timer;
        timer.start();
        QImage image;
        image.loadFromData(png, "PNG");
        decode.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("picture                PNG decode alone median %7.3f ms\n", median(decode));
}

// Loading into a shown 640 x 300 view, with the layout and the pending paint done.
double viewLoadMs(const QByteArray& rtf) {
    RichTextView view;
    view.resize(640, 300);
    view.show();
    // Lets the view's first paint happen before the timer starts, so showing it is not counted.
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    view.loadRtf(rtf);
    view.document()->documentLayout()->documentSize();
    // Runs the paint that the load queued, so the time covers what the student waits to see.
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

QByteArray repeated(const QByteArray& piece, int count) {
    QByteArray body;
    body.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i) body += piece;
    // Wraps the repeats in one document header and its closing brace.
    return "{\\rtf1\\ansi " + body + "}";
}

QByteArray tableRows(int rows, int columns) {
    QByteArray row = "\\trowd";
    // Cell right edges step by 400 twips, e.g. 4 columns give \cellx400 to \cellx1600.
    for (int c = 1; c <= columns; ++c) row += "\\cellx" + QByteArray::number(c * 400);
    for (int c = 0; c < columns; ++c) row += "\\intbl x\\cell ";
    return repeated(row + "\\row ", rows);
}

struct Shape {
    const char* name;
    // A function, so a shape's large document is built only when it is run or measured.
    QByteArray (*rtf)();
};

// Shapes whose layout time would grow with the square of their size without the reader's bounds.
const Shape hostileShapes[] = {
    {"100 KB unbroken line", [] { return repeated("x", 100'000); }},
    {"1 MB unbroken line", [] { return repeated("x", 1'000'000); }},
    {"1 MB unbroken Cyrillic", [] { return repeated("\\'e6", 1'000'000 / 4); }},
    {"100,000 tabs", [] { return repeated("\t", 100'000); }},
    {"100,000 \\tab words", [] { return repeated("\\tab ", 100'000); }},
    {"tabs and long words", [] { return repeated(QByteArray(1999, 'y') + "\t", 2'000); }},
    {"1,000,000 empty paragraphs", [] { return repeated("\\par ", 1'000'000); }},
    {"1,000,000 line breaks", [] { return repeated("\\line ", 1'000'000); }},
    {"1 MB of words, no break", [] { return repeated("word ", 200'000); }},
    {"200,000 one-letter formats", [] { return repeated("\\b x\\b0 y", 100'000); }},
    {"100,000 one-letter colours", [] { return repeated("{\\colortbl;\\red255\\green0\\blue0;}\\cf1 x\\cf0 y", 50'000); }},
    {"10,000 rows of 4 cells", [] { return tableRows(10'000, 4); }},
    {"1,000 rows of 64 cells", [] { return tableRows(1'000, 64); }},
    {"10,000 one-cell tables", [] { return repeated("\\trowd\\cellx400\\intbl x\\cell\\row\\pard\\par ", 10'000); }},
    {"100,000 small pictures",
     [] { return repeated("{\\pict\\pngblip\\picw1\\pich1\\picwgoal15\\pichgoal15 00}", 100'000); }},
};
// A shape over this is reported as not finished and counted at the full 60 s.
constexpr int ShapeDeadlineMs = 60'000;
constexpr int ShapeRepetitions = 3;

// One shape, run by the bench in a child process so that a shape the bounds miss cannot hold it up.
int printShapeTime(int index) {
    // An index outside the table prints no number, so the parent sees no time.
    if (index < 0 || index >= static_cast<int>(std::size(hostileShapes))) return 2;
    const QByteArray rtf = hostileShapes[index].rtf();
    viewLoadMs("{\\rtf1 warm}");  // fonts load on first use
    std::vector<double> times;
    for (int i = 0; i < ShapeRepetitions; ++i) times.push_back(viewLoadMs(rtf));
    // The only line on standard output, which the parent reads as the time.
    std::printf("%.1f\n", median(times));
    return 0;
}

void printLayoutBounds() {
    double worst = 0;
    const char* worstName = "";
    for (int i = 0; i < static_cast<int>(std::size(hostileShapes)); ++i) {
        const Shape& shape = hostileShapes[i];
        QProcess child;
        // The same program started with --shape, so a shape that runs away is killed without
        // stopping the bench.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--shape"), QString::number(i)});
        const bool finished = child.waitForFinished(ShapeDeadlineMs);
        if (!finished) child.kill(), child.waitForFinished();
        bool read = false;
        // Output that is not a number, as from a child that crashed, also leaves read false.
        const double ms = finished ? QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&read) : 0;
        // Built again in this process only for its size.
        const double kb = shape.rtf().size() / 1024.0;
        if (!read) {
            std::printf("layout bound: %-28s %8.1f KB  view load not finished within %d s\n", shape.name, kb,
                        ShapeDeadlineMs / 1000);
            // The deadline stands in the worst case, so the goal below is missed.
            worst = ShapeDeadlineMs;
            worstName = shape.name;
            continue;
        }
        std::printf("layout bound: %-28s %8.1f KB  view load median %8.1f ms\n", shape.name, kb, ms);
        if (ms > worst) {
            worst = ms;
            worstName = shape.name;
        }
    }
    std::printf("layout bound: worst case %s, %.1f ms (goal < 200 ms: %s)\n", worstName, worst,
                worst < 200 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display the view still lays out and paints, offscreen, unless a platform is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Checked before the line buffering below, since a child prints its one line and exits.
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--shape")) return printShapeTime(arguments[2].toInt());
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure shows as soon as it is measured
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--bounds")) return printLayoutBounds(), 0;
    QTemporaryDir folder;
    // Measured once, before the documents, and subtracted from each of their process times.
    const ProcessTimes floor = startUpFloor(folder);
    std::printf("start-up on an empty document: rtf2text %.2f ms, unrtf --html %.2f ms\n", floor.ours, floor.unrtf);
    measure("question", typicalQuestion(), 1.0, folder, floor);
    measure("picture", questionWithPicture(), 10.0, folder, floor);
    printPictureDecodeShare(questionWithPicture());
    printLayoutBounds();
    return 0;
}

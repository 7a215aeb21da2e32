/*
 * Implements the page cursor. Each block measures its height, calls ensureRoom, paints at y and
 * then moves y down. newPage paints the footer of the page being left before starting the next
 * one, and the destructor paints the last page's footer, so a ReportPages must be destroyed before
 * its QPainter. paintPages runs the same PagePainter twice: first into a throwaway PDF to count
 * the pages, then on the real device with that total. Both runs must therefore paint the same
 * pages. writeReportPdf wraps this in an A4 PDF with 12 mm margins at 96 dpi.
 */
#include "ReportPages.h"

#include "WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Set both on the counting PDF and on the written one, so that both lay out text alike.
constexpr int Resolution = 96;  // dots per inch of the page's coordinates, as on screen

QPageLayout reportLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

// The pages the painting takes, found by painting into a PDF that is thrown away.
int countPages(const QPageLayout& layout, const PagePainter& paint) {
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&scratch);
    pdf.setResolution(Resolution);
    pdf.setPageLayout(layout);
    QPainter painter(&pdf);
    // A total of 0 makes each footer show only its page number. After painting, pageNumber is the
    // number of the last page, which is the count.
    ReportPages pages(pdf, painter, 0, {});
    paint(pages);
    return pages.pageNumber();
}

// The font of the text's first character, what the text names filled in from its default font.
QFont startingFont(QTextDocument& document) {
    QTextCursor cursor(&document);
    // At position 0 there is no character before the cursor, so it is moved past the first one to
    // read that character's format.
    cursor.movePosition(QTextCursor::NextCharacter);  // a cursor has the format of the character before it
    // resolve fills every property the text leaves unset from the document's default font.
    return cursor.charFormat().font().resolve(document.defaultFont());
}

// Where the first line of laid-out text stands, from the text's top.
double firstBaseline(QTextDocument& document) {
    const QTextLayout* layout = document.begin().layout();
    // With no layout or no lines yet, e.g. an empty first block, the baseline is estimated from
    // the document margin plus the default font's ascent.
    if (!layout || layout->lineCount() == 0)
        return document.documentMargin() + QFontMetricsF(document.defaultFont()).ascent();
    const QTextLine first = layout->lineAt(0);
    // Block position, plus the line's offset within the block, plus its ascent, gives the baseline
    // measured from the document's top.
    return layout->position().y() + first.y() + first.ascent();
}

}  // namespace

ReportPages::ReportPages(QPagedPaintDevice& device, QPainter& painter, int totalPages, const QString& footer)
    : device_(device), painter_(painter), total_(totalPages), footer_(footer),
      width_(device.width()), bottom_(device.height() - QFontMetricsF(painter.font()).height() * 1.6) {}

ReportPages::~ReportPages() { paintFooter(); }

// The spacing of every line and table row is 1.35 times the font's height.
double ReportPages::lineHeight() const { return QFontMetricsF(painter_.font()).height() * 1.35; }

void ReportPages::paintFooter() {
    // With a total the footer reads e.g. "3 / 7", without one just "3".
    const QString number = total_ > 0 ? QStringLiteral("%1 / %2").arg(page_).arg(total_) : QString::number(page_);
    const double height = QFontMetricsF(painter_.font()).height();
    const QRectF area(0, device_.height() - height, width_, height);
    painter_.save();
    painter_.setPen(Qt::darkGray);
    painter_.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, footer_);
    painter_.drawText(area, Qt::AlignRight | Qt::AlignVCenter, number);
    painter_.restore();
}

void ReportPages::newPage() {
    paintFooter();
    device_.newPage();
    ++page_;
    y = 0;
}

void ReportPages::ensureRoom(double height) {
    // The y > 0 test stops a block taller than a whole page from starting one empty page after
    // another. At the top of a page it is painted anyway and runs past the bottom.
    if (y > 0 && y + height > bottom_) newPage();
}

void ReportPages::title(const QString& text) {
    QFont font = painter_.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    painter_.save();
    painter_.setFont(font);
    // The height comes from the enlarged font, so the room check covers the bigger title.
    const double height = QFontMetricsF(font).height() * 1.4;
    ensureRoom(height);
    painter_.drawText(QRectF(0, y, width_, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter_.restore();
    y += height;
}

void ReportPages::line(const QString& text, bool bold) {
    ensureRoom(lineHeight());
    painter_.save();
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
    painter_.drawText(QRectF(0, y, width_, lineHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(font).elidedText(text, Qt::ElideRight, width_));
    painter_.restore();
    y += lineHeight();
}

void ReportPages::paragraph(const QString& text) {
    // Measured first in a box 1e6 tall, so the wrapped height is known before deciding on a new
    // page. A fifth of a line is added below it.
    const QRectF bounds = painter_.boundingRect(QRectF(0, 0, width_, 1e6), Qt::TextWordWrap, text);
    ensureRoom(bounds.height());
    painter_.drawText(QRectF(0, y, width_, bounds.height()), Qt::TextWordWrap, text);
    y += bounds.height() + lineHeight() * 0.2;
}

void ReportPages::tableRow(const QStringList& cells, const std::vector<double>& shares, bool bold,
                           const std::vector<QColor>& backgrounds, double indent) {
    const double height = lineHeight();
    ensureRoom(height);
    painter_.save();
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
    const QFontMetricsF metrics(font);
    double x = indent;
    // Columns stop at whichever runs out first, shares or cells. Each share is a fraction of the
    // width less indent: 0.25 of 800 with no indent gives a 200-wide cell.
    for (std::size_t c = 0; c < shares.size() && c < std::size_t(cells.size()); ++c) {
        const QRectF cell(x, y, shares[c] * (width_ - indent), height);
        if (c < backgrounds.size() && backgrounds[c].isValid()) painter_.fillRect(cell, backgrounds[c]);
        // Two units of padding on each side, so the text is elided to the cell's width minus 4.
        painter_.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          metrics.elidedText(cells[qsizetype(c)], Qt::ElideRight, cell.width() - 4));
        x += cell.width();
    }
    painter_.restore();
    y += height;
}

double ReportPages::fit(QTextDocument& document, double indent) const {
    // Setting the font and the width lays the document out. labelledDocument relies on this layout
    // for startingFont and firstBaseline.
    document.setDefaultFont(painter_.font());
    document.setTextWidth(width_ - indent);
    return document.size().height();
}

void ReportPages::document(QTextDocument& document, double indent) {
    const double height = fit(document, indent);
    ensureRoom(height);
    painter_.save();
    painter_.translate(indent, y);
    document.drawContents(&painter_);
    painter_.restore();
    y += height;
}

void ReportPages::labelledDocument(QTextDocument& document, const QString& label, double indent,
                                   const std::optional<QFont>& labelFont, const QColor& background) {
    const double height = fit(document, indent);
    ensureRoom(height);
    // The starting font is read after fit, so it is resolved against the page's font.
    const QFont font = labelFont ? *labelFont : startingFont(document);
    constexpr double Padding = 2;
    painter_.save();
    // The background fills only the margin, the indent's width, beside the text's whole height.
    if (background.isValid()) painter_.fillRect(QRectF(0, y, indent, height), background);
    painter_.setFont(font);
    // The label stands on the text's first baseline, so "1)" lines up with the first line of the
    // answer.
    painter_.drawText(QPointF(Padding, y + firstBaseline(document)),
                      QFontMetricsF(font).elidedText(label, Qt::ElideRight, indent - 2 * Padding));
    painter_.restore();
    // "this->" is needed because the parameter named document hides the member function.
    this->document(document, indent);
}

void paintPages(QPagedPaintDevice& device, const QString& footer, const PagePainter& paint) {
    // Counting uses the device's own page layout, so that both passes break pages in the same
    // places.
    const int total = countPages(device.pageLayout(), paint);
    QPainter painter(&device);
    ReportPages pages(device, painter, total, footer);
    paint(pages);
}

QString writeReportPdf(const QString& path, const QString& title, QPageLayout::Orientation orientation,
                       const QString& footer, const PagePainter& paint) {
    // The QPainter inside paintPages is destroyed before this lambda returns its empty string,
    // which means success.
    return writeWholeFile(path, [&](QIODevice& out) {
        QPdfWriter pdf(&out);
        pdf.setResolution(Resolution);
        pdf.setPageLayout(reportLayout(orientation));
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Quizzard"));
        paintPages(pdf, footer, paint);
        return QString();
    });
}

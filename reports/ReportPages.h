#pragma once
// Reports painted on pages, for PDF and the printer alike: a cursor down the page that starts a
// new page when a block does not fit, and a footer with the page number of every page ("3 / 7").
// Pages are laid out at 96 dots per inch, as on screen, so pictures in questions print the size
// the teacher saw them.
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

class ReportPages {
public:
    ReportPages(QPagedPaintDevice& device, QPainter& painter, int totalPages, const QString& footer);
    ~ReportPages();  // the last page's footer

    QPainter& painter() { return painter_; }
    double width() const { return width_; }
    double lineHeight() const;
    double y = 0;  // where the next block goes

    void newPage();
    void ensureRoom(double height);  // a new page unless height fits below y
    void title(const QString& text);
    void line(const QString& text, bool bold = false);
    void paragraph(const QString& text);  // wrapped to the page's width
    void gap(double lines = 0.5) { y += lineHeight() * lines; }
    // Cells in columns of the given shares of the page's width, elided to fit; a background when valid.
    void tableRow(const QStringList& cells, const std::vector<double>& shares, bool bold = false,
                  const std::vector<QColor>& backgrounds = {}, double indent = 0);
    void document(QTextDocument& document, double indent = 0);  // rich text with its pictures
    // Rich text with a label in the margin at its left, standing on the baseline of the text's
    // first line: an answer's number beside the answer. The label is set in labelFont, or in the
    // font the text starts with, so that "1)" is as large as the answer it numbers; a valid
    // background fills the margin beside the whole text.
    void labelledDocument(QTextDocument& document, const QString& label, double indent,
                          const std::optional<QFont>& labelFont = std::nullopt, const QColor& background = {});
    // Lays the text out to the page's width less indent, in the page's font where it names none;
    // returns its height, so that a block of several texts can be kept on one page.
    double fit(QTextDocument& document, double indent = 0) const;
    int pageNumber() const { return page_; }
    void setFooter(const QString& footer) { footer_ = footer; }  // from this page on

private:
    void paintFooter();

    QPagedPaintDevice& device_;
    QPainter& painter_;
    int total_;
    QString footer_;
    double width_, bottom_;
    int page_ = 1;
};

using PagePainter = std::function<void(ReportPages& pages)>;

// Paints twice: once to count the pages, once with "page of pages" in every footer.
void paintPages(QPagedPaintDevice& device, const QString& footer, const PagePainter& paint);

// A PDF written whole or not at all; empty on success, otherwise why not.
QString writeReportPdf(const QString& path, const QString& title, QPageLayout::Orientation orientation,
                       const QString& footer, const PagePainter& paint);

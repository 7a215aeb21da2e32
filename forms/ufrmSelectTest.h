#pragma once
// The selection window: the test files found under TestPath, and the Open dialog for any other.
#include "Catalogue.h"

#include <QDialog>
#include <QFutureWatcher>

class QPushButton;
class QTreeWidget;
class QWidget;

class TfrmSelectTest : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectTest(QWidget* parent = nullptr);
    ~TfrmSelectTest() override;

    // One entry per path, captioned with its file name and carrying its index in the list.
    void listTestFiles(const QStringList& paths);
    // Lists the catalogue of TestPath that the search finds, as TestFileList: at once when it is
    // done, else when it is, the window working meanwhile. A catalogue of another folder, or one
    // cut short, is not shown: TestPath is searched again.
    void listCatalogue(const QFuture<Catalogue>& search);
    bool searching() const { return searching_; }

    QTreeWidget* ListView1;
    QWidget* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ListView1DblClick();

    void showCatalogue(const QFuture<Catalogue>& search);

    bool movingByKey_ = false;  // a key passed on to the list while the filter waits
    bool searching_ = false;
    QFutureWatcher<Catalogue> search_;
};

// The main loop's step that obtains a test file: the remembered one, or one from the window.
void ChooseTest();
void ShowTestList();
bool BrowseForTestFile();

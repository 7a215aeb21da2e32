/*
 * Tests the test-selection window reached through ChooseTest: the fixture fills a temporary
 * TestPath with accepted, refused and decoy entries, points the shared state at it, and installs a
 * scripted open dialog and recorded notices. Each test queues a driver on a zero-time timer before
 * calling ChooseTest, so the driver runs inside the window's modal loop, then checks what
 * ChooseTest leaves in the shared state: ContinueFlag, TestTitle, QuestionRecordCount,
 * CmdLineTestFile and TestFileList. A search made earlier is fed in through holdCatalogueAhead as
 * a QPromise future, finished or still running. Shared() is one state for every test, so SetUp
 * resets the fields the tests read, and TearDown removes the dialog, any end request and any held
 * search.
 */
#include "Catalogue.h"
#include "OpenDialog.h"
#include "QtPrinting.h"
#include "RtfWriter.h"
#include "SharedState.h"
#include "TestDoubles.h"
#include "TestFileBuilder.h"
#include "WindowSystem.h"
#include "ufrmSelectTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPromise>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Notice texts compared whole: the load failure, and two refusals that differ by the trailing
// exclamation marks, the first given for a list entry and the second for a file chosen in the open
// dialog.
const QString LoadFailed = QStringLiteral("Не удалось загрузить файл тестов");
const QString ListRefused = QStringLiteral("Ошибка открытия файла теста");
const QString FileRefused = QStringLiteral("Ошибка открытия файла теста!!!");

// Scripted open dialog: returns the preset answer, where an empty answer acts as a cancelled
// dialog, and records how often it was shown and the title and filter it was given.
class ChosenPath final : public OpenDialog {
public:
    QString answer, title, filter;
    int shown = 0;
    QString choose(const QString& t, const QString& f) override {
        ++shown;
        title = t;
        filter = f;
        return answer;
    }
};

// A TestPath with: good/Физика.qzt (accepted), other/Физика.qzt (accepted, another title),
// short.QZT (as many rows as a test asks: refused), broken.qzt (not a database: refused with
// the load notice), folder.qzt/ (a folder), and a decoy notes.txt.
class SelectionWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + QLatin1Char('/');
        // Two files of the same name in different folders, so the list shows two equal captions
        // told apart only by their position.
        writeTest(root + "good/Физика.qzt", "Физика", 11);
        writeTest(root + "other/Физика.qzt", "Физика 2", 12);
        // The upper-case extension is still listed, so the search matches the extension in any
        // case, while notes.txt never appears.
        writeTest(root + "short.QZT", "Мало", 10);
        QFile broken(root + "broken.qzt");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a database");
        broken.close();
        // A folder named like a test file is listed like one and refused when loaded.
        QDir().mkpath(root + "folder.qzt");
        QFile(root + "notes.txt").open(QIODevice::WriteOnly);

        // ContinueFlag starts at 1 in every test, so a 0 afterwards was set by the window.
        SharedState& s = Shared();
        s.TestPath = root;
        s.CmdLineTestFile.clear();
        s.ContinueFlag = 1;
        s.TestTitle.clear();
        // The scripted dialog is installed for this test only; TearDown removes it before the
        // fixture's member is destroyed.
        setOpenDialog(&dialog);
    }
    void TearDown() override {
        setOpenDialog(nullptr);
        ClearEndRequest();
        dropCatalogueAhead();
    }

    // Writes a test database with the given title and `rows` identical questions, each with five
    // answers as RTF, and questionCountForAnswer at 10; the path goes through QFile::encodeName so
    // the Cyrillic folder and file names reach the byte-string writer in the file system's
    // encoding.
    static void writeTest(const QString& path, const std::string& title, int rows) {
        QDir().mkpath(QFileInfo(path).path());
        TestSpec spec;
        spec.title = title;
        spec.questionCountForAnswer = 10;
        for (int i = 0; i < rows; ++i)
            spec.questions.push_back({plainTextToRtf("Вопрос"), {plainTextToRtf("Да"), plainTextToRtf("Нет"),
                                                                 plainTextToRtf("-"), plainTextToRtf("-"),
                                                                 plainTextToRtf("-")}});
        writeTestFile(QFile::encodeName(path).toStdString(), spec);
    }

    // Runs ChooseTest; `drive` works the selection window once it is open and active and, unless
    // asked not to, its list is there. A window the driver leaves open is cancelled so that a
    // failure never hangs the suite.
    void chooseDriving(std::function<void(TfrmSelectTest&)> drive, bool waitForTheList = true) {
        // The timer fires once ChooseTest's modal loop is running, and the driver finds the window
        // as the active modal widget; ASSERT_NE returns from this lambda only.
        QTimer::singleShot(0, [this, drive, waitForTheList] {
            auto* form = qobject_cast<TfrmSelectTest*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            // Waits for the search to end unless told not to; tests that look at the window while
            // it is still searching pass false.
            if (waitForTheList) EXPECT_TRUE(QTest::qWaitFor([form] { return !form->searching(); }));
            // Lets a test check afterwards whether the window appeared at all.
            windowOpened = true;
            drive(*form);
            // Records whether the driver left the window open; rejecting it then lets ChooseTest
            // return.
            stillOpen = form->isVisible();
            if (stillOpen) form->reject();
        });
        ChooseTest();
    }

    // Finds the nth entry with that caption, counting from 0 and counting down only on matches, so
    // nth 1 is the second Физика.qzt; records a failure and returns nullptr when there is no such
    // entry.
    static QTreeWidgetItem* entry(TfrmSelectTest& form, const QString& caption, int nth = 0) {
        for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = form.ListView1->topLevelItem(i);
            if (item->text(0) == caption && nth-- == 0) return item;
        }
        ADD_FAILURE() << "no entry " << caption.toStdString();
        return nullptr;
    }
    // When the entry is missing, only the failure from entry is recorded.
    static void select(TfrmSelectTest& form, const QString& caption, int nth = 0) {
        if (QTreeWidgetItem* item = entry(form, caption, nth)) item->setSelected(true);
    }

    QStringList captions(const TfrmSelectTest& form) const {
        QStringList texts;
        for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i) texts << form.ListView1->topLevelItem(i)->text(0);
        return texts;
    }
    // The whole catalogue of the fixture's TestPath in path order, notes.txt left out; the list
    // shows captions in this order, which is why both Физика.qzt entries come between folder.qzt
    // and short.QZT.
    QStringList wholeCatalogue() const {
        return {root + "broken.qzt", root + "folder.qzt", root + "good/Физика.qzt", root + "other/Физика.qzt",
                root + "short.QZT"};
    }

    QTemporaryDir dir;
    QString root;
    ChosenPath dialog;
    RecordingNotices notices;
    ScopedNotices scopedNotices{notices};
    bool windowOpened = false, stillOpen = false;
};

}  // namespace

// Checks the fixed layout, texts and tab order, that each entry stores its position and has an
// icon, and that Cancel ends with ContinueFlag 0 while TestFileList keeps the whole catalogue.
TEST_F(SelectionWindow, ListsTheCatalogueByFileNameWithNothingSelected) {
    QStringList captions;
    chooseDriving([&](TfrmSelectTest& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Выбрать тест"));
        EXPECT_EQ(form.size(), QSize(292, 413));
        EXPECT_EQ(form.ListView1->geometry(), QRect(0, 0, 292, 381));
        EXPECT_EQ(form.Panel1->geometry(), QRect(0, 381, 292, 32));
        EXPECT_EQ(form.Button3->geometry(), QRect(5, 4, 89, 25));
        EXPECT_EQ(form.Button2->geometry(), QRect(103, 4, 89, 25));
        EXPECT_EQ(form.Button1->geometry(), QRect(200, 4, 89, 25));
        EXPECT_EQ(form.Button3->text(), QStringLiteral("Отмена"));
        EXPECT_EQ(form.Button2->text(), QStringLiteral("Открыть файл"));
        EXPECT_EQ(form.Button1->text(), QStringLiteral("OK"));
        EXPECT_TRUE(form.Button1->isDefault());
        EXPECT_TRUE(form.ListView1->isHeaderHidden());
        EXPECT_EQ(form.ListView1->headerItem()->text(0), QStringLiteral("Тесты"));
        EXPECT_EQ(form.ListView1->columnWidth(0), 288);
        EXPECT_EQ(form.ListView1->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_TRUE(form.ListView1->selectedItems().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), form.ListView1);
        // Tab from the list visits OK, Open file and Cancel, then comes back to the list.
        for (QWidget* next : {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.Button2),
                              static_cast<QWidget*>(form.Button3), static_cast<QWidget*>(form.ListView1)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next);
        }
        for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = form.ListView1->topLevelItem(i);
            captions << item->text(0);
            // Each entry's UserRole holds its row, which is also its position in TestFileList.
            EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), i);
            EXPECT_FALSE(item->icon(0).isNull());
        }
        form.Button3->click();
    });
    EXPECT_EQ(captions, QStringList({"broken.qzt", "folder.qzt", "Физика.qzt", "Физика.qzt", "short.QZT"}));
    EXPECT_EQ(Shared().TestFileList, wholeCatalogue());
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 0);
}

// A future already finished with the given catalogue, so the window finds the held search done
// when it opens.
QFuture<Catalogue> readyCatalogue(const Catalogue& catalogue) {
    QPromise<Catalogue> promise;
    promise.start();
    promise.addResult(catalogue);
    promise.finish();
    return promise.future();
}

// The search held from start-up is what the first window lists, already there when the window
// opens; the next window searches again, so a test added meanwhile is listed.
TEST_F(SelectionWindow, TheCatalogueSearchedAheadIsListedAsTheWindowOpensAndOnlyOnce) {
    // The third field is true here, unlike the cut-short case further down, and the folder is
    // TestPath itself, so this held result is used.
    holdCatalogueAhead(readyCatalogue({root, {root + "good/Физика.qzt"}, true}));
    bool searchingAtOpen = true;
    QStringList first, firstCatalogue, second;
    chooseDriving([&](TfrmSelectTest& form) {
        searchingAtOpen = form.searching();
        first = captions(form);
        firstCatalogue = Shared().TestFileList;
    }, false);
    // A file added after the first window must appear in the second, which searches again instead
    // of using the held result.
    QFile(root + "new.qzt").open(QIODevice::WriteOnly);
    chooseDriving([&](TfrmSelectTest& form) { second = captions(form); });
    EXPECT_FALSE(searchingAtOpen);
    EXPECT_EQ(first, QStringList{"Физика.qzt"});
    EXPECT_EQ(firstCatalogue, QStringList{root + "good/Физика.qzt"});
    EXPECT_EQ(second, QStringList({"broken.qzt", "folder.qzt", "Физика.qzt", "new.qzt", "Физика.qzt", "short.QZT"}));
}

// A search not done when the window opens: the list is empty and the window works (keys, the
// Open dialog) until the search is done, then the list is there and opens what it shows.
TEST_F(SelectionWindow, AListNotReadyWhenTheWindowOpensAppearsWhenItIs) {
    // Started but not finished: the window opens while the search is still running.
    QPromise<Catalogue> search;
    search.start();
    holdCatalogueAhead(search.future());
    bool searchingAtOpen = false, busyCursor = false, listedWhenDone = false;
    int entriesWhileSearching = -1;
    bool tabbedToOk = false;
    chooseDriving([&](TfrmSelectTest& form) {
        searchingAtOpen = form.searching();
        entriesWhileSearching = form.ListView1->topLevelItemCount();
        busyCursor = form.ListView1->cursor().shape() == Qt::BusyCursor;
        // Keys and the Open dialog are used while the list is empty; the dialog's answer is empty,
        // so it counts as cancelled.
        QTest::keyClick(form.ListView1, Qt::Key_Down);
        QTest::keyClick(form.ListView1, Qt::Key_Tab);
        tabbedToOk = QApplication::focusWidget() == form.Button1;
        form.Button2->click();  // the dialog, cancelled
        // Finishing the promise inside the driver hands the result to the window through its event
        // loop, which qWaitFor keeps running.
        search.addResult(Catalogue{root, {root + "short.QZT", root + "other/Физика.qzt"}, true});
        search.finish();
        listedWhenDone = QTest::qWaitFor([&] { return !form.searching(); });
        // The list follows the held result's order, short.QZT first, and holds only the two paths
        // it gives.
        EXPECT_EQ(captions(form), QStringList({"short.QZT", "Физика.qzt"}));
        EXPECT_EQ(form.ListView1->cursor().shape(), Qt::ArrowCursor);
        // Only the Физика.qzt from other/ is listed here, so OK loads its title.
        select(form, QStringLiteral("Физика.qzt"));
        form.Button1->click();
    }, false);
    EXPECT_TRUE(searchingAtOpen);
    EXPECT_EQ(entriesWhileSearching, 0);
    EXPECT_TRUE(busyCursor);
    EXPECT_TRUE(tabbedToOk);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(listedWhenDone);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 1);
    EXPECT_EQ(Shared().TestTitle, "\xD4\xE8\xE7\xE8\xEA\xE0 2");  // other/Физика.qzt
}

// What the held search found is shown only when it is the whole catalogue of TestPath; else the
// window searches TestPath itself.
TEST_F(SelectionWindow, AHeldCatalogueOfAnotherFolderOrCutShortIsSearchedAgain) {
    // Each held search is one the window must not use: another folder, a search that did not run
    // to the end, a default-built catalogue, or a future that finished with no result; each time
    // TestFileList must end as the whole catalogue of TestPath.
    const struct Case {
        const char* what;
        std::optional<Catalogue> held;  // none: a search that gave no result
    } cases[] = {
        {"another folder", Catalogue{root + "good/", {root + "good/Физика.qzt"}, true}},
        {"cut short", Catalogue{root, {root + "broken.qzt"}, false}},
        {"nothing searched", Catalogue{}},
        {"no result", std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.held) {
            holdCatalogueAhead(readyCatalogue(*c.held));
        } else {
            // Finished without a result, so the future has no value to take.
            QPromise<Catalogue> empty;
            empty.start();
            empty.finish();
            holdCatalogueAhead(empty.future());
        }
        // The empty driver leaves the window open, so chooseDriving cancels it.
        chooseDriving([](TfrmSelectTest&) {});
        EXPECT_EQ(Shared().TestFileList, wholeCatalogue()) << c.what;
    }
}

// Closing the window stops a search still running: nothing more is read for a list nobody sees.
TEST_F(SelectionWindow, ClosingTheWindowStopsItsSearch) {
    // A running search that the window's Cancel must cancel; finish afterwards only completes the
    // promise before it is destroyed.
    QPromise<Catalogue> search;
    search.start();
    holdCatalogueAhead(search.future());
    chooseDriving([](TfrmSelectTest& form) { form.Button3->click(); }, false);
    EXPECT_TRUE(search.isCanceled());
    EXPECT_EQ(Shared().ContinueFlag, 0);
    search.finish();
}

// The second Физика.qzt, from other/, is chosen: its title and its 12 rows are loaded, so OK opens
// the entry's own path and not the first one with that caption.
TEST_F(SelectionWindow, OkOnAnEntryOpensItsOwnPathAndIsNotRemembered) {
    chooseDriving([&](TfrmSelectTest& form) {
        select(form, QStringLiteral("Физика.qzt"), 1);
        form.Button1->click();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 1);
    EXPECT_EQ(Shared().TestTitle, "\xD4\xE8\xE7\xE8\xEA\xE0 2");  // "Физика 2" in cp1251
    EXPECT_EQ(Shared().QuestionRecordCount, 12);
    EXPECT_TRUE(Shared().CmdLineTestFile.isEmpty());
    EXPECT_TRUE(notices.notices.isEmpty());
}

// Enter opens the first Физика.qzt with 11 rows; a double-click on the second opens it with 12;
// ContinueFlag is set to 1 before the second pass as SetUp set it before the first.
TEST_F(SelectionWindow, EnterAndDoubleClickDoWhatOkDoes) {
    chooseDriving([&](TfrmSelectTest& form) {
        form.ListView1->setFocus();
        select(form, QStringLiteral("Физика.qzt"));
        QTest::keyClick(form.ListView1, Qt::Key_Return);
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 1);
    EXPECT_EQ(Shared().QuestionRecordCount, 11);

    Shared().ContinueFlag = 1;
    chooseDriving([&](TfrmSelectTest& form) {
        QTreeWidgetItem* item = entry(form, QStringLiteral("Физика.qzt"), 1);
        ASSERT_NE(item, nullptr);
        const QRect area = form.ListView1->visualItemRect(item);
        // The single click selects the item first, then the double-click on it opens it.
        QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {}, area.center());
        QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {}, area.center());
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 1);
    EXPECT_EQ(Shared().QuestionRecordCount, 12);
}

// With nothing selected the first Down selects the first entry, not the second; three presses
// reach the first Физика.qzt, which Enter opens.
TEST_F(SelectionWindow, ArrowKeysAloneChooseAnEntryThatEnterOpens) {
    QStringList selectedAfterEachKey;
    chooseDriving([&](TfrmSelectTest& form) {
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(form.ListView1, Qt::Key_Down);
            const QList<QTreeWidgetItem*> selected = form.ListView1->selectedItems();
            selectedAfterEachKey << (selected.size() == 1 ? selected.front()->text(0) : QStringLiteral("?"));
        }
        QTest::keyClick(form.ListView1, Qt::Key_Return);
    });
    EXPECT_EQ(selectedAfterEachKey, (QStringList{"broken.qzt", "folder.qzt", "Физика.qzt"}));
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 1);
}

// The first key of a list with nothing selected: Home, End, PageUp and PageDown select the entry
// they move to, the arrows the one the focus sits on.
TEST(SelectionList, FirstJumpKeySelectsTheEntryItMovesTo) {
    // Each case: how many entries, the key pressed first, and the row that key must select.
    struct Case {
        int entries;
        Qt::Key key;
        int expected;  // -1: where the list's own page move lands, past the first entry
    };
    const Case cases[] = {
        {5, Qt::Key_Home, 0},     {5, Qt::Key_End, 4},      {5, Qt::Key_PageUp, 0},
        {5, Qt::Key_PageDown, 4}, {1, Qt::Key_End, 0},      {1, Qt::Key_Home, 0},
        {1, Qt::Key_PageDown, 0}, {100, Qt::Key_PageDown, -1}, {100, Qt::Key_End, 99},
        {5, Qt::Key_Down, 0},     {1, Qt::Key_Up, 0},
    };
    for (const Case& c : cases) {
        // The form is built directly and filled by listTestFiles, without ChooseTest or the shared
        // state; names are padded to three digits, such as /t/007.qzt.
        TfrmSelectTest form;
        QStringList paths;
        for (int i = 0; i < c.entries; ++i) paths << QStringLiteral("/t/%1.qzt").arg(i, 3, 10, QLatin1Char('0'));
        form.listTestFiles(paths);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.ListView1, c.key);
        const QList<QTreeWidgetItem*> selected = form.ListView1->selectedItems();
        ASSERT_EQ(selected.size(), 1) << c.entries << " entries, key " << c.key;
        const int row = form.ListView1->indexOfTopLevelItem(selected.front());
        // The selected entry must also be the current one, so the next arrow key moves on from it.
        EXPECT_EQ(selected.front(), form.ListView1->currentItem());
        if (c.expected >= 0) EXPECT_EQ(row, c.expected) << c.entries << " entries, key " << c.key;
        else EXPECT_GT(row, 5) << c.entries << " entries, key " << c.key;
    }
}

// With nothing selected, OK, Enter and a double-click at (100, 370), inside the list's 381-pixel
// height, leave the window open with ContinueFlag 0 and give no notice.
TEST_F(SelectionWindow, OkEnterAndDoubleClickWithNothingSelectedDoNothing) {
    chooseDriving([&](TfrmSelectTest& form) {
        form.Button1->click();
        QTest::keyClick(form.ListView1, Qt::Key_Return);
        QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {}, QPoint(100, 370));
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 0);
    EXPECT_TRUE(notices.notices.isEmpty());
}

// After a refused entry the window stays open with ContinueFlag 0, and choosing good/Физика.qzt in
// the same window then succeeds; a file that cannot be loaded gives the load notice before the
// refusal, while short.QZT, which loads, gives only the refusal.
TEST_F(SelectionWindow, RefusedEntriesGiveTheirNoticesAndTheWindowStaysForAnotherChoice) {
    struct Case {
        const char* caption;
        QStringList expectedNotices;
    };
    const Case cases[] = {
        {"broken.qzt", {LoadFailed, ListRefused}},
        {"folder.qzt", {LoadFailed, ListRefused}},
        {"short.QZT", {ListRefused}},
    };
    for (const Case& c : cases) {
        notices.notices.clear();
        bool stayed = false;
        std::uint8_t flagWhileOpen = 1;
        chooseDriving([&](TfrmSelectTest& form) {
            select(form, QString::fromUtf8(c.caption));
            form.Button1->click();
            stayed = form.isVisible();
            flagWhileOpen = Shared().ContinueFlag;
            form.ListView1->clearSelection();
            select(form, QStringLiteral("Физика.qzt"));
            form.Button1->click();
        });
        EXPECT_EQ(notices.notices, c.expectedNotices) << c.caption;
        EXPECT_TRUE(stayed) << c.caption;
        EXPECT_EQ(flagWhileOpen, 0) << c.caption;
        EXPECT_FALSE(stillOpen) << c.caption;
        EXPECT_EQ(Shared().ContinueFlag, 1) << c.caption;
        EXPECT_EQ(Shared().TestTitle, "\xD4\xE8\xE7\xE8\xEA\xE0") << "the good one's settings";
    }
}

// Each way of closing without a choice sets ContinueFlag 0 and never shows the open dialog; the
// flag is set to 1 before each pass so that the 0 comes from that pass.
TEST_F(SelectionWindow, CancelEscapeAndCloseBoxEndTheLoop) {
    const std::function<void(TfrmSelectTest&)> ways[] = {
        [](TfrmSelectTest& form) { form.Button3->click(); },
        [](TfrmSelectTest& form) { QTest::keyClick(form.ListView1, Qt::Key_Escape); },
        [](TfrmSelectTest& form) { form.close(); },
    };
    for (const auto& way : ways) {
        Shared().ContinueFlag = 1;
        chooseDriving([&](TfrmSelectTest& form) {
            select(form, QStringLiteral("Физика.qzt"));
            way(form);
        });
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(Shared().ContinueFlag, 0);
    }
    EXPECT_EQ(dialog.shown, 0);
}

// A file chosen in the dialog is loaded and kept in CmdLineTestFile; the next ChooseTest loads it
// again without asking for the program's end or giving a notice.
TEST_F(SelectionWindow, OpenDialogFileIsAcceptedAndRememberedForLaterPasses) {
    dialog.answer = root + "good/Физика.qzt";
    chooseDriving([&](TfrmSelectTest& form) { form.Button2->click(); });
    EXPECT_EQ(dialog.title, QStringLiteral("Открыть файл тестов"));
    EXPECT_EQ(dialog.filter, QStringLiteral("TestFile (*.qzt);;All files (*)"));
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Shared().ContinueFlag, 1);
    EXPECT_EQ(Shared().CmdLineTestFile, dialog.answer);

    windowOpened = false;
    ChooseTest();  // the next pass opens the remembered file without the window
    // Lets any queued events run before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(windowOpened);
    EXPECT_EQ(Shared().ContinueFlag, 1);
    EXPECT_FALSE(EndRequested());
    EXPECT_TRUE(notices.notices.isEmpty());
}

TEST_F(SelectionWindow, OpenDialogCancelledOrRefusedLeavesTheWindowOpen) {
    struct Case {
        QString answer;
        QStringList expectedNotices;
    };
    // An empty answer is a cancelled dialog and gives no notice; the other answers are refused
    // with the dialog's notice, after the load notice when the file cannot be loaded; in every
    // case the window stays open and nothing is remembered.
    const Case cases[] = {
        {QString(), {}},
        {root + "broken.qzt", {LoadFailed, FileRefused}},
        {root + "missing.qzt", {LoadFailed, FileRefused}},
        {root + "short.QZT", {FileRefused}},
    };
    for (const Case& c : cases) {
        notices.notices.clear();
        dialog.answer = c.answer;
        chooseDriving([&](TfrmSelectTest& form) { form.Button2->click(); });
        EXPECT_TRUE(stillOpen) << c.answer.toStdString();
        EXPECT_EQ(notices.notices, c.expectedNotices) << c.answer.toStdString();
        EXPECT_EQ(Shared().ContinueFlag, 0);
        EXPECT_TRUE(Shared().CmdLineTestFile.isEmpty());
    }
}

// The remembered file is deleted, so the pass without the window fails to load it, gives both
// notices and asks the program to end.
TEST_F(SelectionWindow, RefusedRememberedFileAsksTheProgramToEnd) {
    Shared().CmdLineTestFile = root + "good/Физика.qzt";
    QFile::remove(Shared().CmdLineTestFile);
    ChooseTest();
    EXPECT_EQ(notices.notices, QStringList({LoadFailed, FileRefused}));
    EXPECT_TRUE(EndRequested());
    EXPECT_EQ(Shared().ContinueFlag, 1) << "the registration window, cancelled at once, sets 0";
}

// A TestPath that does not exist gives an empty list with no notice, and a file chosen in the
// dialog is still accepted.
TEST_F(SelectionWindow, MissingTestPathGivesAnEmptyListAndTheDialogStillWorks) {
    Shared().TestPath = root + "nowhere/";
    dialog.answer = root + "good/Физика.qzt";
    int entries = -1;
    chooseDriving([&](TfrmSelectTest& form) {
        entries = form.ListView1->topLevelItemCount();
        form.Button2->click();
    });
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(Shared().ContinueFlag, 1);
}

// With an end already requested, no modal window is active when the timer fires, and ChooseTest
// sets ContinueFlag 0.
TEST_F(SelectionWindow, AfterAnEndRequestTheWindowClosesAtOnce) {
    RequestEnd();
    bool opened = false;
    QTimer::singleShot(0, [&] { opened = QApplication::activeModalWidget() != nullptr; });
    ChooseTest();
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(Shared().ContinueFlag, 0);
}

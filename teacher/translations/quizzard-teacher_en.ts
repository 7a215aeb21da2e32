<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AttemptDetailView</name>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="23"/>
        <source>Unanswered</source>
        <translation>Unanswered</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="24"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="24"/>
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="52"/>
        <source>Attempt of %1 %2</source>
        <translation>Attempt of %1 %2</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="54"/>
        <source>%1, group %2, test &quot;%3&quot;, %4: %5 of %6 correct</source>
        <translation>%1, group %2, test &quot;%3&quot;, %4: %5 of %6 correct</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="83"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="83"/>
        <source>Row in the test</source>
        <translation>Row in the test</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="83"/>
        <source>Box chosen</source>
        <translation>Box chosen</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="83"/>
        <source>Answer chosen</source>
        <translation>Answer chosen</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="83"/>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="84"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="101"/>
        <source>(no such row in the test file)</source>
        <translation>(no such row in the test file)</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="143"/>
        <source>Question %1 (row %2): %3</source>
        <translation>Question %1 (row %2): %3</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="146"/>
        <source>The test file has no row %1.</source>
        <translation>The test file has no row %1.</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="157"/>
        <source>Box %1</source>
        <translation>Box %1</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="158"/>
        <source>chosen, right</source>
        <translation>chosen, right</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="158"/>
        <source>chosen, wrong</source>
        <translation>chosen, wrong</translation>
    </message>
    <message>
        <location filename="../journal/AttemptDetailView.cpp" line="159"/>
        <source>the right answer</source>
        <translation>the right answer</translation>
    </message>
</context>
<context>
    <name>BankActions</name>
    <message>
        <location filename="../BankActions.cpp" line="26"/>
        <source>GIFT</source>
        <translation>GIFT</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="27"/>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="28"/>
        <source>Moodle XML</source>
        <translation>Moodle XML</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="29"/>
        <source>Word processor document</source>
        <translation>Word processor document</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="30"/>
        <source>Plain text</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="31"/>
        <source>Spreadsheet CSV or TSV</source>
        <translation>Spreadsheet CSV or TSV</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="32"/>
        <source>JSON description</source>
        <translation>JSON description</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="51"/>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="86"/>
        <source>Tests and question banks (%1)</source>
        <translation>Tests and question banks (%1)</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="86"/>
        <source>Tests (*.qzt)</source>
        <translation>Tests (*.qzt)</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="94"/>
        <location filename="../BankActions.cpp" line="163"/>
        <location filename="../BankActions.cpp" line="178"/>
        <location filename="../BankActions.cpp" line="206"/>
        <source>Import questions</source>
        <translation>Import questions</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="94"/>
        <source>Nothing was imported from %1:
%2</source>
        <translation>Nothing was imported from %1:
%2</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="102"/>
        <source>%1 questions imported, %2 with warnings, %3 skipped.</source>
        <translation>%1 questions imported, %2 with warnings, %3 skipped.</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="153"/>
        <location filename="../BankActions.cpp" line="192"/>
        <location filename="../BankActions.cpp" line="206"/>
        <source>Export questions</source>
        <translation>Export questions</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="153"/>
        <source>The questions were not exported to %1:
%2</source>
        <translation>The questions were not exported to %1:
%2</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="157"/>
        <source>%1 questions exported to %2.</source>
        <translation>%1 questions exported to %2.</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="164"/>
        <source>Make a new test of the imported questions, or append them to the open test?</source>
        <translation>Make a new test of the imported questions, or append them to the open test?</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="167"/>
        <source>New test</source>
        <translation>New test</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="168"/>
        <source>Append</source>
        <translation>Append</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="179"/>
        <source>Question banks (%1)</source>
        <translation>Question banks (%1)</translation>
    </message>
</context>
<context>
    <name>EditedTest</name>
    <message>
        <location filename="../EditedTest.cpp" line="175"/>
        <source>Add question</source>
        <translation>Add question</translation>
    </message>
    <message>
        <location filename="../EditedTest.cpp" line="181"/>
        <source>Duplicate question</source>
        <translation>Duplicate question</translation>
    </message>
    <message>
        <location filename="../UndoCommands.cpp" line="6"/>
        <source>Change settings</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <location filename="../UndoCommands.cpp" line="31"/>
        <source>Delete question</source>
        <translation>Delete question</translation>
    </message>
    <message>
        <location filename="../UndoCommands.cpp" line="34"/>
        <source>Import questions</source>
        <translation>Import questions</translation>
    </message>
    <message>
        <location filename="../UndoCommands.cpp" line="37"/>
        <source>Move question</source>
        <translation>Move question</translation>
    </message>
    <message>
        <location filename="../UndoCommands.cpp" line="40"/>
        <source>Edit text</source>
        <translation>Edit text</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <location filename="../FileActions.cpp" line="54"/>
        <location filename="../FileActions.cpp" line="64"/>
        <source>Open test</source>
        <translation>Open test</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="65"/>
        <source>Cannot open %1:
%2</source>
        <translation>Cannot open %1:
%2</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="92"/>
        <source>Save test</source>
        <translation>Save test</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="93"/>
        <source>The test was not saved to %1; the file there is unchanged.
%2</source>
        <translation>The test was not saved to %1; the file there is unchanged.
%2</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="123"/>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="124"/>
        <source>The test has unsaved changes. Save them?</source>
        <translation>The test has unsaved changes. Save them?</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="125"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="126"/>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="127"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="136"/>
        <source>Save test as</source>
        <translation>Save test as</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="136"/>
        <source>Tests (*.qzt)</source>
        <translation>Tests (*.qzt)</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="32"/>
        <location filename="../FileActions.cpp" line="161"/>
        <source>Restore unsaved test</source>
        <translation>Restore unsaved test</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="33"/>
        <source>The editor closed without saving a test last time. Restore the unsaved copy?</source>
        <translation>The editor closed without saving a test last time. Restore the unsaved copy?</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="161"/>
        <source>The unsaved copy cannot be read.</source>
        <translation>The unsaved copy cannot be read.</translation>
    </message>
</context>
<context>
    <name>FormatToolBar</name>
    <message>
        <location filename="../FormatToolBar.cpp" line="29"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="31"/>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="37"/>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="43"/>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="49"/>
        <source>Subscript</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="51"/>
        <source>Superscript</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="57"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="65"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="76"/>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="82"/>
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="88"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="89"/>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="90"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="91"/>
        <source>Justify</source>
        <translation>Justify</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="106"/>
        <source>Bulleted list</source>
        <translation>Bulleted list</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="107"/>
        <source>Numbered list</source>
        <translation>Numbered list</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="219"/>
        <source>Paste picture</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="125"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="120"/>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="121"/>
        <source>From a file…</source>
        <translation>From a file…</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="122"/>
        <source>Paste from the clipboard</source>
        <translation>Paste from the clipboard</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="192"/>
        <source>Text colour</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="200"/>
        <location filename="../FormatToolBar.cpp" line="210"/>
        <source>Insert picture</source>
        <translation>Insert picture</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="201"/>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Pictures (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="210"/>
        <source>%1 is not a PNG or JPEG picture.</source>
        <translation>%1 is not a PNG or JPEG picture.</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="219"/>
        <source>The clipboard holds no picture.</source>
        <translation>The clipboard holds no picture.</translation>
    </message>
</context>
<context>
    <name>ItemAnalysisView</name>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="22"/>
        <source>too easy</source>
        <translation>too easy</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="23"/>
        <source>too hard</source>
        <translation>too hard</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="24"/>
        <source>likely wrong key</source>
        <translation>likely wrong key</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="33"/>
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="33"/>
        <source>Asked</source>
        <translation>Asked</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="34"/>
        <source>Facility</source>
        <translation>Facility</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="34"/>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="35"/>
        <source>Right (1)</source>
        <translation>Right (1)</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="35"/>
        <source>Wrong 2</source>
        <translation>Wrong 2</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="36"/>
        <source>Wrong 3</source>
        <translation>Wrong 3</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="36"/>
        <source>Wrong 4</source>
        <translation>Wrong 4</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="37"/>
        <source>Wrong 5</source>
        <translation>Wrong 5</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="37"/>
        <source>Unanswered</source>
        <translation>Unanswered</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="38"/>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="39"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="76"/>
        <source>Attempts</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="86"/>
        <source>Score distribution, percent</source>
        <translation>Score distribution, percent</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="106"/>
        <source>Item analysis</source>
        <translation>Item analysis</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="108"/>
        <source>Discrimination: point-biserial correlation of the question with the rest of the score.</source>
        <translation>Discrimination: point-biserial correlation of the question with the rest of the score.</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="121"/>
        <source>%1 (%2 attempts)</source>
        <translation>%1 (%2 attempts)</translation>
    </message>
</context>
<context>
    <name>JournalTableModel</name>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="71"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="72"/>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="73"/>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="74"/>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="75"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="76"/>
        <source>Time spent</source>
        <translation>Time spent</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="77"/>
        <source>Correct / asked</source>
        <translation>Correct / asked</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="78"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="79"/>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <location filename="../journal/JournalTableModel.cpp" line="80"/>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
</context>
<context>
    <name>JournalWidget</name>
    <message>
        <location filename="../journal/JournalHarness.cpp" line="11"/>
        <source>Quizzard: results journal</source>
        <translation>Quizzard: results journal</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="41"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="103"/>
        <source>Results folder:</source>
        <translation>Results folder:</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="107"/>
        <source>Recent folders</source>
        <translation>Recent folders</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="112"/>
        <source>Open folder...</source>
        <translation>Open folder...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="122"/>
        <source>Tests folder:</source>
        <translation>Tests folder:</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="127"/>
        <source>Tests folder...</source>
        <translation>Tests folder...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="137"/>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="145"/>
        <source>Name search</source>
        <translation>Name search</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="149"/>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="151"/>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="153"/>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="176"/>
        <source>Attempt...</source>
        <translation>Attempt...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="180"/>
        <source>Item analysis...</source>
        <translation>Item analysis...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="181"/>
        <source>Mark scales...</source>
        <translation>Mark scales...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="183"/>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="183"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="184"/>
        <source>XLSX...</source>
        <translation>XLSX...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="184"/>
        <source>Spreadsheet (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="185"/>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="185"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="186"/>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="208"/>
        <source>Results folder</source>
        <translation>Results folder</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="220"/>
        <source>Tests folder</source>
        <translation>Tests folder</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="226"/>
        <source>looking for tests...</source>
        <translation>looking for tests...</translation>
    </message>
    <message numerus="yes">
        <location filename="../journal/JournalWidget.cpp" line="230"/>
        <source>%n test(s) found</source>
        <translation>
            <numerusform>%n test found</numerusform>
            <numerusform>%n tests found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../journal/JournalWidget.cpp" line="231"/>
        <source>, %n not read</source>
        <translation>
            <numerusform>, %n not read</numerusform>
            <numerusform>, %n not read</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="272"/>
        <source>Shown: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</source>
        <translation>Shown: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="278"/>
        <source>Skipped, not whole records: %1</source>
        <translation>Skipped, not whole records: %1</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="279"/>
        <source> and %1 more</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="298"/>
        <source>No question texts for %1: no test of that title in the tests folder could be read.</source>
        <translation>No question texts for %1: no test of that title in the tests folder could be read.</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="331"/>
        <source>Class report</source>
        <translation>Class report</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="332"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="332"/>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="332"/>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="333"/>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="333"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="333"/>
        <source>Time spent</source>
        <translation>Time spent</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="334"/>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="334"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="334"/>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="335"/>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="356"/>
        <source>journal</source>
        <translation>journal</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="357"/>
        <source>Export the journal as shown</source>
        <translation>Export the journal as shown</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="361"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../journal/JournalWidget.cpp" line="361"/>
        <source>Could not export: %1</source>
        <translation>Could not export: %1</translation>
    </message>
</context>
<context>
    <name>MarkScaleDialog</name>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="33"/>
        <location filename="../journal/MarkScaleDialog.cpp" line="161"/>
        <source>Mark scales</source>
        <translation>Mark scales</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="35"/>
        <source>The lowest percent of right answers for each mark; below the threshold for 3 the mark is 2. Thresholds lie between 0 and 100 and fall from 5 to 3.</source>
        <translation>The lowest percent of right answers for each mark; below the threshold for 3 the mark is 2. Thresholds lie between 0 and 100 and fall from 5 to 3.</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="40"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="40"/>
        <source>5 from, %</source>
        <translation>5 from, %</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="40"/>
        <source>4 from, %</source>
        <translation>4 from, %</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="40"/>
        <source>3 from, %</source>
        <translation>3 from, %</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="45"/>
        <source>Default: every other test</source>
        <translation>Default: every other test</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="55"/>
        <source>Test title</source>
        <translation>Test title</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="56"/>
        <source>Add a scale for this test</source>
        <translation>Add a scale for this test</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="57"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="58"/>
        <source>Usual scale</source>
        <translation>Usual scale</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="59"/>
        <source>5 from 85%, 4 from 65%, 3 from 45%</source>
        <translation>5 from 85%, 4 from 65%, 3 from 45%</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="122"/>
        <source>The default scale</source>
        <translation>The default scale</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="122"/>
        <source>The scale of &quot;%1&quot;</source>
        <translation>The scale of &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="123"/>
        <source>Row %1 has no test title.</source>
        <translation>Row %1 has no test title.</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="124"/>
        <source>&quot;%1&quot; has two scales; keep one.</source>
        <translation>&quot;%1&quot; has two scales; keep one.</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="130"/>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="135"/>
        <source>%1: every threshold must lie between 0 and 100.</source>
        <translation>%1: every threshold must lie between 0 and 100.</translation>
    </message>
    <message>
        <location filename="../journal/MarkScaleDialog.cpp" line="137"/>
        <source>%1: the thresholds must fall from 5 to 3, the one for 5 highest.</source>
        <translation>%1: the thresholds must fall from 5 to 3, the one for 5 highest.</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <location filename="../QuestionEditor.cpp" line="22"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../QuestionEditor.cpp" line="23"/>
        <source>Correct answer</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <location filename="../QuestionEditor.cpp" line="24"/>
        <source>Answer %1</source>
        <translation>Answer %1</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <location filename="../QuestionList.cpp" line="32"/>
        <source>Search questions</source>
        <translation>Search questions</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="40"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="41"/>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="42"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="43"/>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="44"/>
        <source>Down</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>QuestionListModel</name>
    <message>
        <location filename="../QuestionListModel.cpp" line="50"/>
        <source>Imported with a warning: %1</source>
        <translation>Imported with a warning: %1</translation>
    </message>
</context>
<context>
    <name>QuestionPreview</name>
    <message>
        <location filename="../QuestionPreview.cpp" line="13"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>QuestionProblems</name>
    <message>
        <location filename="../QuestionProblems.cpp" line="41"/>
        <source>The question is empty</source>
        <translation>The question is empty</translation>
    </message>
    <message>
        <location filename="../QuestionProblems.cpp" line="52"/>
        <source>An answer is empty</source>
        <translation>An answer is empty</translation>
    </message>
    <message>
        <location filename="../QuestionProblems.cpp" line="53"/>
        <source>Two answers are equal</source>
        <translation>Two answers are equal</translation>
    </message>
    <message>
        <location filename="../QuestionProblems.cpp" line="54"/>
        <source>A picture is larger than 1 MB</source>
        <translation>A picture is larger than 1 MB</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <location filename="../SettingsPanel.cpp" line="16"/>
        <source>Allow return to answered questions</source>
        <translation>Allow return to answered questions</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="17"/>
        <source>Show the score during the test</source>
        <translation>Show the score during the test</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="30"/>
        <source>0 — the test ends at once</source>
        <translation>0 — the test ends at once</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="35"/>
        <source>The name students see in the list of tests. When empty, the file name is shown.</source>
        <translation>The name students see in the list of tests. When empty, the file name is shown.</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="36"/>
        <source>How many questions one student gets, drawn at random from the file. The file must hold more questions than this.</source>
        <translation>How many questions one student gets, drawn at random from the file. The file must hold more questions than this.</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="38"/>
        <source>Time for the whole test in minutes, up to 23 h 59 min. With 0 the time is over as soon as the test starts.</source>
        <translation>Time for the whole test in minutes, up to 23 h 59 min. With 0 the time is over as soon as the test starts.</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="40"/>
        <source>Points for each correct answer, in steps of one tenth.</source>
        <translation>Points for each correct answer, in steps of one tenth.</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="41"/>
        <source>Students may go back to questions they have already answered.</source>
        <translation>Students may go back to questions they have already answered.</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="42"/>
        <source>Students see their score while they take the test.</source>
        <translation>Students see their score while they take the test.</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="45"/>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="46"/>
        <source>Questions per test:</source>
        <translation>Questions per test:</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="48"/>
        <source>Minutes:</source>
        <translation>Minutes:</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="49"/>
        <source>Points per answer:</source>
        <translation>Points per answer:</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="94"/>
        <source>The student program will accept this test: %1 questions in the file, %2 per test.</source>
        <translation>The student program will accept this test: %1 questions in the file, %2 per test.</translation>
    </message>
    <message>
        <location filename="../SettingsPanel.cpp" line="96"/>
        <source>The student program will not accept this test: the file needs more questions than a test asks (%1 in the file, %2 per test).</source>
        <translation>The student program will not accept this test: the file needs more questions than a test asks (%1 in the file, %2 per test).</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <location filename="../TeacherWindow.cpp" line="37"/>
        <source>Test editor</source>
        <translation>Test editor</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="38"/>
        <source>Results journal</source>
        <translation>Results journal</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="88"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="89"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="91"/>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="92"/>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="93"/>
        <source>Open &amp;recent</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="95"/>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="96"/>
        <source>Save &amp;as…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="97"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="99"/>
        <source>&amp;Import…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="101"/>
        <source>&amp;Export…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="104"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="114"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="115"/>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="116"/>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="124"/>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="125"/>
        <source>&amp;Add question</source>
        <translation>&amp;Add question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="126"/>
        <source>&amp;Duplicate question</source>
        <translation>&amp;Duplicate question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="127"/>
        <source>De&amp;lete question</source>
        <translation>De&amp;lete question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="128"/>
        <source>Move &amp;up</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="129"/>
        <source>Move do&amp;wn</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="133"/>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="134"/>
        <source>&amp;Preview question</source>
        <translation>&amp;Preview question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="135"/>
        <source>&amp;Try the test</source>
        <translation>&amp;Try the test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="145"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="146"/>
        <source>&amp;About Quizzard teacher</source>
        <translation>&amp;About Quizzard teacher</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="147"/>
        <source>About Quizzard teacher</source>
        <translation>About Quizzard teacher</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="148"/>
        <source>&lt;b&gt;Quizzard teacher %1&lt;/b&gt;&lt;p&gt;Makes and edits tests for Quizzard, imports and exports question banks, and reads the results journal of a class.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Quizzard teacher %1&lt;/b&gt;&lt;p&gt;Makes and edits tests for Quizzard, imports and exports question banks, and reads the results journal of a class.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="152"/>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="170"/>
        <source>Try the test</source>
        <translation>Try the test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="170"/>
        <source>The test cannot be tried:
%1</source>
        <translation>The test cannot be tried:
%1</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="183"/>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="184"/>
        <source>%1[*] — Quizzard teacher</source>
        <translation>%1[*] — Quizzard teacher</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="189"/>
        <source>Questions: %1</source>
        <translation>Questions: %1</translation>
    </message>
</context>
<context>
    <name>TestTrial</name>
    <message>
        <location filename="../TestTrial.cpp" line="53"/>
        <source>cannot copy %1</source>
        <translation>cannot copy %1</translation>
    </message>
    <message>
        <location filename="../TestTrial.cpp" line="62"/>
        <source>the test is already running</source>
        <translation>the test is already running</translation>
    </message>
    <message>
        <location filename="../TestTrial.cpp" line="63"/>
        <source>the student program is not installed beside this one</source>
        <translation>the student program is not installed beside this one</translation>
    </message>
</context>
<context>
    <name>TestsFolderIndexer</name>
    <message>
        <location filename="../journal/TestsFolderIndexer.cpp" line="34"/>
        <source>The tests folder is still being searched; the questions are shown by their row.</source>
        <translation>The tests folder is still being searched; the questions are shown by their row.</translation>
    </message>
    <message>
        <location filename="../journal/TestsFolderIndexer.cpp" line="37"/>
        <source>No test titled &quot;%1&quot; was found in %2; the questions are shown by their row.</source>
        <translation>No test titled &quot;%1&quot; was found in %2; the questions are shown by their row.</translation>
    </message>
    <message>
        <location filename="../journal/TestsFolderIndexer.cpp" line="42"/>
        <source>The test file %1 could not be read (%2); the questions are shown by their row.</source>
        <translation>The test file %1 could not be read (%2); the questions are shown by their row.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <location filename="../QuestionList.cpp" line="31"/>
        <source>Search questions</source>
        <translation>Search questions</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="39"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="40"/>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="41"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="42"/>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <location filename="../QuestionList.cpp" line="43"/>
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
        <location filename="../TeacherWindow.cpp" line="35"/>
        <source>Test editor</source>
        <translation>Test editor</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="36"/>
        <source>Results journal</source>
        <translation>Results journal</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="81"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="82"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="84"/>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="85"/>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="86"/>
        <source>Open &amp;recent</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="88"/>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="89"/>
        <source>Save &amp;as…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="90"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="92"/>
        <source>&amp;Import…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="94"/>
        <source>&amp;Export…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="97"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="107"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="108"/>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="109"/>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="117"/>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="118"/>
        <source>&amp;Add question</source>
        <translation>&amp;Add question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="119"/>
        <source>&amp;Duplicate question</source>
        <translation>&amp;Duplicate question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="120"/>
        <source>De&amp;lete question</source>
        <translation>De&amp;lete question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="121"/>
        <source>Move &amp;up</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="122"/>
        <source>Move do&amp;wn</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="126"/>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="127"/>
        <source>&amp;Preview question</source>
        <translation>&amp;Preview question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="128"/>
        <source>&amp;Try the test</source>
        <translation>&amp;Try the test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="147"/>
        <source>Try the test</source>
        <translation>Try the test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="147"/>
        <source>The test cannot be tried:
%1</source>
        <translation>The test cannot be tried:
%1</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="160"/>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="161"/>
        <source>%1[*] — Quizzard teacher</source>
        <translation>%1[*] — Quizzard teacher</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="166"/>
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
</TS>

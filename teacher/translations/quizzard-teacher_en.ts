<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AikenFormat</name>
    <message>
        <location filename="../../authoring/formats/AikenFormat.cpp" line="85"/>
        <source>expected an option such as &quot;B) ...&quot; or &quot;ANSWER: A&quot;, found &quot;%1&quot;</source>
        <translation>expected an option such as &quot;B) ...&quot; or &quot;ANSWER: A&quot;, found &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/AikenFormat.cpp" line="93"/>
        <source>no Aiken questions (options &quot;A) ...&quot; and &quot;ANSWER: A&quot;) in the file</source>
        <translation>no Aiken questions (options &quot;A) ...&quot; and &quot;ANSWER: A&quot;) in the file</translation>
    </message>
</context>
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
        <location filename="../BankActions.cpp" line="47"/>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="82"/>
        <source>Tests and question banks (%1)</source>
        <translation>Tests and question banks (%1)</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="82"/>
        <source>Tests (*.qzt)</source>
        <translation>Tests (*.qzt)</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="102"/>
        <location filename="../BankActions.cpp" line="151"/>
        <location filename="../BankActions.cpp" line="235"/>
        <location filename="../BankActions.cpp" line="251"/>
        <location filename="../BankActions.cpp" line="288"/>
        <source>Import questions</source>
        <translation>Import questions</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="102"/>
        <source>Nothing was imported from %1:
%2</source>
        <translation>Nothing was imported from %1:
%2</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="149"/>
        <source>Reading %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="149"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <location filename="../BankActions.cpp" line="156"/>
        <source>Reading %1: %n question(s) so far…</source>
        <translation>
            <numerusform>Reading %1: %n question so far…</numerusform>
            <numerusform>Reading %1: %n questions so far…</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="167"/>
        <source>%1 questions imported, %2 skipped, %3 with something dropped.</source>
        <translation>%1 questions imported, %2 skipped, %3 with something dropped.</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="218"/>
        <location filename="../BankActions.cpp" line="274"/>
        <location filename="../BankActions.cpp" line="288"/>
        <source>Export questions</source>
        <translation>Export questions</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="218"/>
        <source>The questions were not exported to %1:
%2</source>
        <translation>The questions were not exported to %1:
%2</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="222"/>
        <source>%1 questions exported to %2.</source>
        <translation>%1 questions exported to %2.</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="236"/>
        <source>Make a new test of the imported questions, or append them to the open test?</source>
        <translation>Make a new test of the imported questions, or append them to the open test?</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="239"/>
        <source>New test</source>
        <translation>New test</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="240"/>
        <source>Append</source>
        <translation>Append</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="252"/>
        <source>Question banks (%1)</source>
        <translation>Question banks (%1)</translation>
    </message>
    <message>
        <location filename="../BankActions.cpp" line="256"/>
        <source>Keep questions with more than five answers: the correct one and the first four wrong ones</source>
        <translation>Keep questions with more than five answers: the correct one and the first four wrong ones</translation>
    </message>
</context>
<context>
    <name>BankFormats</name>
    <message>
        <location filename="../../authoring/formats/BankFile.cpp" line="15"/>
        <source>cannot read: %1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFile.cpp" line="26"/>
        <source>not a regular file (a folder, a pipe or a device); a bank is a file</source>
        <translation>not a regular file (a folder, a pipe or a device); a bank is a file</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFile.cpp" line="29"/>
        <source>%1 MB; a question bank of over %2 MB is not read</source>
        <translation>%1 MB; a question bank of over %2 MB is not read</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFile.cpp" line="38"/>
        <source>grew past %1 MB while it was read</source>
        <translation>grew past %1 MB while it was read</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="27"/>
        <source>cannot write: %1</source>
        <translation>cannot write: %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="45"/>
        <source>Moodle XML</source>
        <translation>Moodle XML</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="47"/>
        <source>Word processor document</source>
        <translation>Word processor document</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="49"/>
        <source>JSON description</source>
        <translation>JSON description</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="55"/>
        <source>Aiken</source>
        <translation>Aiken</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="57"/>
        <source>GIFT</source>
        <translation>GIFT</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="59"/>
        <source>Plain text</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="61"/>
        <source>Spreadsheet CSV or TSV</source>
        <translation>Spreadsheet CSV or TSV</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="89"/>
        <source>cannot tell the format from the file name or its content; name it with --from or --to (%1)</source>
        <translation>cannot tell the format from the file name or its content; name it with --from or --to (%1)</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="106"/>
        <source>is read only; a test cannot be written in it</source>
        <translation>is read only; a test cannot be written in it</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="144"/>
        <source>unknown format; the formats are %1</source>
        <translation>unknown format; the formats are %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="147"/>
        <source>cannot tell the format from the file name; name it with --from or --to (%1)</source>
        <translation>cannot tell the format from the file name; name it with --from or --to (%1)</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <location filename="../../authoring/formats/AikenFormat.cpp" line="53"/>
        <source>free text (no options A), B), ...)</source>
        <translation>free text (no options A), B), ...)</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="111"/>
        <source>dropped: question %1 &quot;%2&quot;: %3</source>
        <translation>dropped: question %1 &quot;%2&quot;: %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../../authoring/formats/BankFormats.cpp" line="120"/>
        <source>note: %n true/false question(s): two answers, the other three slots are empty</source>
        <translation>
            <numerusform>note: %n true/false question: two answers, the other three slots are empty</numerusform>
            <numerusform>note: %n true/false questions: two answers, the other three slots are empty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../authoring/formats/BankFormats.cpp" line="123"/>
        <source>note: %n question(s) with fewer than five answers: the other slots are empty</source>
        <translation>
            <numerusform>note: %n question with fewer than five answers: the other slots are empty</numerusform>
            <numerusform>note: %n questions with fewer than five answers: the other slots are empty</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="202"/>
        <source>skipped: %1 &quot;%2&quot;: %3</source>
        <translation>skipped: %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="213"/>
        <source>%1, read as %2</source>
        <translation>%1, read as %2</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="214"/>
        <source>%1: %2 questions imported, %3 skipped, %4 with something dropped</source>
        <translation>%1: %2 questions imported, %3 skipped, %4 with something dropped</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/BankFormats.cpp" line="217"/>
        <source>nothing imported; no file written</source>
        <translation>nothing imported; no file written</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/FilePositions.cpp" line="5"/>
        <source>line %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/FilePositions.cpp" line="8"/>
        <source>line %1, column %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/FilePositions.cpp" line="12"/>
        <source>paragraph %1</source>
        <translation>paragraph %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/FilePositions.cpp" line="15"/>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="126"/>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="155"/>
        <source>matching</source>
        <translation>matching</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="135"/>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="153"/>
        <source>short answer</source>
        <translation>short answer</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="151"/>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="156"/>
        <source>essay</source>
        <translation>essay</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="153"/>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="154"/>
        <source>numerical</source>
        <translation>numerical</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="177"/>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="158"/>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="157"/>
        <source>embedded answers (cloze)</source>
        <translation>embedded answers (cloze)</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="159"/>
        <source>calculated</source>
        <translation>calculated</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="160"/>
        <source>drag and drop</source>
        <translation>drag and drop</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="161"/>
        <source>select missing words</source>
        <translation>select missing words</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="164"/>
        <source>&quot;%1&quot;</source>
        <comment>a question type by its name in the file</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="19"/>
        <source>%1 question; a test holds only questions with one correct answer</source>
        <translation>%1 question; a test holds only questions with one correct answer</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="24"/>
        <source>several correct answers (partial marks); a test question has one correct answer</source>
        <translation>several correct answers (partial marks); a test question has one correct answer</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="27"/>
        <source>no correct answer</source>
        <translation>no correct answer</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="29"/>
        <source>%1 correct answers; a test question has one</source>
        <translation>%1 correct answers; a test question has one</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="31"/>
        <source>%1 answers; a test question holds at most five</source>
        <translation>%1 answers; a test question holds at most five</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="34"/>
        <source>only one answer; a test question needs at least two</source>
        <translation>only one answer; a test question needs at least two</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="44"/>
        <source>and %1 more dropped</source>
        <translation>and %1 more dropped</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="49"/>
        <source>%1 answers; kept the correct one and the first four wrong ones</source>
        <translation>%1 answers; kept the correct one and the first four wrong ones</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="55"/>
        <source>a true/false question: two answers, the other three slots are empty</source>
        <translation>a true/false question: two answers, the other three slots are empty</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="60"/>
        <source>%1 answers; the other slots are empty</source>
        <translation>%1 answers; the other slots are empty</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="87"/>
        <source>picture missing, the bank does not hold it: %1</source>
        <translation>picture missing, the bank does not hold it: %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="91"/>
        <source>picture dropped, its data cannot be read: %1</source>
        <translation>picture dropped, its data cannot be read: %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="96"/>
        <source>audio dropped: %1</source>
        <translation>audio dropped: %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="98"/>
        <source>video dropped: %1</source>
        <translation>video dropped: %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/QuestionRules.cpp" line="99"/>
        <source>file dropped, a test shows only pictures: %1</source>
        <translation>file dropped, a test shows only pictures: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../../authoring/formats/QuestionRules.cpp" line="104"/>
        <source>%n picture(s) dropped beyond the most one text keeps</source>
        <translation>
            <numerusform>%n picture dropped beyond the most one text keeps</numerusform>
            <numerusform>%n pictures dropped beyond the most one text keeps</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="120"/>
        <source>free text (no answers marked + or -)</source>
        <translation>free text (no answers marked + or -)</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <location filename="../../authoring/formats/CsvFormat.cpp" line="70"/>
        <source>a quoted cell is never closed</source>
        <translation>a quoted cell is never closed</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/CsvFormat.cpp" line="105"/>
        <source>no rows of question, correct answer and wrong answers</source>
        <translation>no rows of question, correct answer and wrong answers</translation>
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
        <location filename="../FileActions.cpp" line="55"/>
        <location filename="../FileActions.cpp" line="65"/>
        <source>Open test</source>
        <translation>Open test</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="66"/>
        <source>Cannot open %1:
%2</source>
        <translation>Cannot open %1:
%2</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="93"/>
        <source>Save test</source>
        <translation>Save test</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="94"/>
        <source>The test was not saved to %1; the file there is unchanged.
%2</source>
        <translation>The test was not saved to %1; the file there is unchanged.
%2</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="124"/>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="125"/>
        <source>The test has unsaved changes. Save them?</source>
        <translation>The test has unsaved changes. Save them?</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="126"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="127"/>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="128"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="138"/>
        <source>Save test as</source>
        <translation>Save test as</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="138"/>
        <source>Tests (*.qzt)</source>
        <translation>Tests (*.qzt)</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="32"/>
        <location filename="../FileActions.cpp" line="163"/>
        <source>Restore unsaved test</source>
        <translation>Restore unsaved test</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="33"/>
        <source>The editor closed without saving a test last time. Restore the unsaved copy?</source>
        <translation>The editor closed without saving a test last time. Restore the unsaved copy?</translation>
    </message>
    <message>
        <location filename="../FileActions.cpp" line="163"/>
        <source>The unsaved copy cannot be read.</source>
        <translation>The unsaved copy cannot be read.</translation>
    </message>
</context>
<context>
    <name>FormatToolBar</name>
    <message>
        <location filename="../FormatToolBar.cpp" line="31"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="33"/>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="39"/>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="45"/>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="51"/>
        <source>Subscript</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="53"/>
        <source>Superscript</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="59"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="67"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="78"/>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="84"/>
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="90"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="91"/>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="92"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="93"/>
        <source>Justify</source>
        <translation>Justify</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="108"/>
        <source>Bulleted list</source>
        <translation>Bulleted list</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="109"/>
        <source>Numbered list</source>
        <translation>Numbered list</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="223"/>
        <source>Paste picture</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="127"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="122"/>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="123"/>
        <source>From a file…</source>
        <translation>From a file…</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="124"/>
        <source>Paste from the clipboard</source>
        <translation>Paste from the clipboard</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="194"/>
        <source>Text colour</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="202"/>
        <location filename="../FormatToolBar.cpp" line="214"/>
        <source>Insert picture</source>
        <translation>Insert picture</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="203"/>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Pictures (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="214"/>
        <source>%1 is not a PNG or JPEG picture.</source>
        <translation>%1 is not a PNG or JPEG picture.</translation>
    </message>
    <message>
        <location filename="../FormatToolBar.cpp" line="223"/>
        <source>The clipboard holds no picture.</source>
        <translation>The clipboard holds no picture.</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="55"/>
        <source>the answers&apos; &apos;{&apos; is never closed by &apos;}&apos;</source>
        <translation>the answers&apos; &apos;{&apos; is never closed by &apos;}&apos;</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="168"/>
        <source>the title&apos;s &apos;::&apos; is never closed</source>
        <translation>the title&apos;s &apos;::&apos; is never closed</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/GiftFormat.cpp" line="210"/>
        <source>no GIFT questions in the file</source>
        <translation>no GIFT questions in the file</translation>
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
        <location filename="../journal/ItemAnalysisView.cpp" line="73"/>
        <source>Attempts</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="83"/>
        <source>Score distribution, percent</source>
        <translation>Score distribution, percent</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="103"/>
        <source>Item analysis</source>
        <translation>Item analysis</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="105"/>
        <source>Discrimination: point-biserial correlation of the question with the rest of the score.</source>
        <translation>Discrimination: point-biserial correlation of the question with the rest of the score.</translation>
    </message>
    <message>
        <location filename="../journal/ItemAnalysisView.cpp" line="118"/>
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
    <name>JsonDescription</name>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="42"/>
        <source>expected a whole number</source>
        <translation>expected a whole number</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="44"/>
        <source>must be %1 to %2</source>
        <translation>must be %1 to %2</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="51"/>
        <source>expected true or false</source>
        <translation>expected true or false</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="65"/>
        <source>picture %1 is neither .png nor .jpg</source>
        <translation>picture %1 is neither .png nor .jpg</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="68"/>
        <source>picture %1 is not a file</source>
        <translation>picture %1 is not a file</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="71"/>
        <source>cannot read picture %1: %2</source>
        <translation>cannot read picture %1: %2</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="78"/>
        <source>picture %1 is not a readable %2 image</source>
        <translation>picture %1 is not a readable %2 image</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="85"/>
        <source>expected a text, or an object with &quot;rtf&quot;, &quot;text&quot; or &quot;image&quot;</source>
        <translation>expected a text, or an object with &quot;rtf&quot;, &quot;text&quot; or &quot;image&quot;</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="88"/>
        <source>&quot;rtf&quot; must be a text</source>
        <translation>&quot;rtf&quot; must be a text</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="92"/>
        <source>&quot;text&quot; must be a text</source>
        <translation>&quot;text&quot; must be a text</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="94"/>
        <source>expected &quot;rtf&quot;, &quot;text&quot; or &quot;image&quot;</source>
        <translation>expected &quot;rtf&quot;, &quot;text&quot; or &quot;image&quot;</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="97"/>
        <source>&quot;image&quot; must name a .png or .jpg file</source>
        <translation>&quot;image&quot; must name a .png or .jpg file</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="107"/>
        <source>expected an object with &quot;question&quot; and &quot;answers&quot;</source>
        <translation>expected an object with &quot;question&quot; and &quot;answers&quot;</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="109"/>
        <source>&quot;question&quot; is missing</source>
        <translation>&quot;question&quot; is missing</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="113"/>
        <source>expected %1 answers, the first one correct</source>
        <translation>expected %1 answers, the first one correct</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="123"/>
        <source>not valid JSON at byte %1: %2</source>
        <translation>not valid JSON at byte %1: %2</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="125"/>
        <source>expected an object with &quot;title&quot;, &quot;settings&quot; and &quot;questions&quot;</source>
        <translation>expected an object with &quot;title&quot;, &quot;settings&quot; and &quot;questions&quot;</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="144"/>
        <source>expected a text</source>
        <translation>expected a text</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="146"/>
        <source>longer than 255 characters</source>
        <translation>longer than 255 characters</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="149"/>
        <source>expected an object</source>
        <translation>expected an object</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="158"/>
        <source>expected a list of questions</source>
        <translation>expected a list of questions</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/Description.cpp" line="164"/>
        <source>%1 questions given; a test of %2 needs at least %3</source>
        <translation>%1 questions given; a test of %2 needs at least %3</translation>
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
    <name>MoodleXmlFormat</name>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="141"/>
        <source>the answer&apos;s fraction is not a number</source>
        <translation>the answer&apos;s fraction is not a number</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="194"/>
        <source>elements nested deeper than %1</source>
        <translation>elements nested deeper than %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="206"/>
        <source>not well-formed XML: %1</source>
        <translation>not well-formed XML: %1</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="209"/>
        <source>not a Moodle XML question bank: expected &lt;quiz&gt;</source>
        <translation>not a Moodle XML question bank: expected &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <location filename="../QuestionEditor.cpp" line="23"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../QuestionEditor.cpp" line="24"/>
        <source>Correct answer</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <location filename="../QuestionEditor.cpp" line="25"/>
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
        <location filename="../TeacherWindow.cpp" line="97"/>
        <source>Save &amp;as…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="98"/>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="100"/>
        <source>&amp;Import…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="102"/>
        <source>&amp;Export…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="105"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="115"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="116"/>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="117"/>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="125"/>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="126"/>
        <source>&amp;Add question</source>
        <translation>&amp;Add question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="127"/>
        <source>&amp;Duplicate question</source>
        <translation>&amp;Duplicate question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="128"/>
        <source>De&amp;lete question</source>
        <translation>De&amp;lete question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="129"/>
        <source>Move &amp;up</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="130"/>
        <source>Move do&amp;wn</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="134"/>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="135"/>
        <source>&amp;Preview question</source>
        <translation>&amp;Preview question</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="136"/>
        <source>&amp;Try the test</source>
        <translation>&amp;Try the test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="146"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="147"/>
        <source>&amp;About Quizzard teacher</source>
        <translation>&amp;About Quizzard teacher</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="148"/>
        <source>About Quizzard teacher</source>
        <translation>About Quizzard teacher</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="149"/>
        <source>&lt;b&gt;Quizzard teacher %1&lt;/b&gt;&lt;p&gt;Makes and edits tests for Quizzard, imports and exports question banks, and reads the results journal of a class.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Quizzard teacher %1&lt;/b&gt;&lt;p&gt;Makes and edits tests for Quizzard, imports and exports question banks, and reads the results journal of a class.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="153"/>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="173"/>
        <source>Try the test</source>
        <translation>Try the test</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="173"/>
        <source>The test cannot be tried:
%1</source>
        <translation>The test cannot be tried:
%1</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="186"/>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="187"/>
        <source>%1[*] — Quizzard teacher</source>
        <translation>%1[*] — Quizzard teacher</translation>
    </message>
    <message>
        <location filename="../TeacherWindow.cpp" line="192"/>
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
<context>
    <name>TextDecoding</name>
    <message>
        <location filename="../../authoring/formats/TextDecoding.cpp" line="30"/>
        <source>broken UTF-16 text</source>
        <translation>broken UTF-16 text</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/TextDecoding.cpp" line="42"/>
        <source>holds zero bytes: not a text file, nor UTF-16 text</source>
        <translation>holds zero bytes: not a text file, nor UTF-16 text</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/TextDecoding.cpp" line="58"/>
        <source>marked as UTF-8 but is not valid UTF-8</source>
        <translation>marked as UTF-8 but is not valid UTF-8</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/TextDecoding.cpp" line="70"/>
        <source>unknown text encoding: neither UTF-8 nor cp1251</source>
        <translation>unknown text encoding: neither UTF-8 nor cp1251</translation>
    </message>
</context>
<context>
    <name>WordProcessorFormat</name>
    <message>
        <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="138"/>
        <source>an answer &quot;%1&quot; stands before any question</source>
        <translation>an answer &quot;%1&quot; stands before any question</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="148"/>
        <source>no questions: expected a question paragraph and answers starting with + or -</source>
        <translation>no questions: expected a question paragraph and answers starting with + or -</translation>
    </message>
    <message>
        <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="198"/>
        <source>not an RTF document: it must begin with {\rtf</source>
        <translation>not an RTF document: it must begin with {\rtf</translation>
    </message>
</context>
</TS>

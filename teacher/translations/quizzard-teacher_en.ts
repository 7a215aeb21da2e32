<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>AikenFormat</name>
        <message>
            <location filename="../../authoring/formats/AikenFormat.cpp" line="76" />
            <source>expected an option such as "B) ..." or "ANSWER: A", found "%1"</source>
            <translation>expected an option such as "B) ..." or "ANSWER: A", found "%1"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/AikenFormat.cpp" line="84" />
            <source>no Aiken questions (options "A) ..." and "ANSWER: A") in the file</source>
            <translation>no Aiken questions (options "A) ..." and "ANSWER: A") in the file</translation>
        </message>
    </context>
    <context>
        <name>AttemptDetailView</name>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="23" />
            <source>Unanswered</source>
            <translation>Unanswered</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="24" />
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="24" />
            <source>Wrong</source>
            <translation>Wrong</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="52" />
            <source>Attempt of %1 %2</source>
            <translation>Attempt of %1 %2</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="54" />
            <source>%1, group %2, test "%3", %4: %5 of %6 correct</source>
            <translation>%1, group %2, test "%3", %4: %5 of %6 correct</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Row in the test</source>
            <translation>Row in the test</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Box chosen</source>
            <translation>Box chosen</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Answer chosen</source>
            <translation>Answer chosen</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Result</source>
            <translation>Result</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="84" />
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="101" />
            <source>(no such row in the test file)</source>
            <translation>(no such row in the test file)</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="143" />
            <source>Question %1 (row %2): %3</source>
            <translation>Question %1 (row %2): %3</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="146" />
            <source>The test file has no row %1.</source>
            <translation>The test file has no row %1.</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="157" />
            <source>Box %1</source>
            <translation>Box %1</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="158" />
            <source>chosen, right</source>
            <translation>chosen, right</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="158" />
            <source>chosen, wrong</source>
            <translation>chosen, wrong</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="159" />
            <source>the right answer</source>
            <translation>the right answer</translation>
        </message>
    </context>
    <context>
        <name>BankActions</name>
        <message>
            <location filename="../BankActions.cpp" line="154" />
            <location filename="../BankActions.cpp" line="200" />
            <location filename="../BankActions.cpp" line="214" />
            <source>Export questions</source>
            <translation>Export questions</translation>
        </message>
        <message>
            <location filename="../BankActions.cpp" line="154" />
            <source>The questions were not exported to %1:
%2</source>
            <translation>The questions were not exported to %1:
%2</translation>
        </message>
        <message>
            <location filename="../BankActions.cpp" line="158" />
            <source>%1 questions exported to %2.</source>
            <translation>%1 questions exported to %2.</translation>
        </message>
    </context>
    <context>
        <name>BankFormats</name>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="24" />
            <source>cannot read: %1</source>
            <translation>cannot read: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="31" />
            <source>cannot write: %1</source>
            <translation>cannot write: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="73" />
            <source>is read only; a test cannot be written in it</source>
            <translation>is read only; a test cannot be written in it</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="89" />
            <source>unknown format; the formats are %1</source>
            <translation>unknown format; the formats are %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="96" />
            <source>cannot tell the format from the file name; name it with --from or --to (%1)</source>
            <translation>cannot tell the format from the file name; name it with --from or --to (%1)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFile.cpp" line="26" />
            <source>not a regular file (a folder, a pipe or a device); a bank is a file</source>
            <translation>not a regular file (a folder, a pipe or a device); a bank is a file</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFile.cpp" line="29" />
            <source>%1 MB; a question bank of over %2 MB is not read</source>
            <translation>%1 MB; a question bank of over %2 MB is not read</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFile.cpp" line="38" />
            <source>grew past %1 MB while it was read</source>
            <translation>grew past %1 MB while it was read</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="45" />
            <source>Moodle XML</source>
            <translation>Moodle XML</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="47" />
            <source>Word processor document</source>
            <translation>Word processor document</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="49" />
            <source>JSON description</source>
            <translation>JSON description</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="55" />
            <source>Aiken</source>
            <translation>Aiken</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="57" />
            <source>GIFT</source>
            <translation>GIFT</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="59" />
            <source>Plain text</source>
            <translation>Plain text</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="61" />
            <source>Spreadsheet CSV or TSV</source>
            <translation>Spreadsheet CSV or TSV</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="89" />
            <source>cannot tell the format from the file name or its content; name it with --from or --to (%1)</source>
            <translation>cannot tell the format from the file name or its content; name it with --from or --to (%1)</translation>
        </message>
    </context>
    <context>
        <name>BankImport</name>
        <message>
            <location filename="../../authoring/formats/AikenFormat.cpp" line="44" />
            <source>free text (no options A), B), ...)</source>
            <translation>free text (no options A), B), ...)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="128" />
            <source>skipped: %1 "%2": %3</source>
            <translation>skipped: %1 "%2": %3</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="131" />
            <source>nothing imported; no file written</source>
            <translation>nothing imported; no file written</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="5" />
            <source>line %1</source>
            <translation>line %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="8" />
            <source>line %1, column %2</source>
            <translation>line %1, column %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="12" />
            <source>paragraph %1</source>
            <translation>paragraph %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="15" />
            <source>byte %1</source>
            <translation>byte %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="124" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="87" />
            <source>matching</source>
            <translation>matching</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="133" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="85" />
            <source>short answer</source>
            <translation>short answer</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="149" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="88" />
            <source>essay</source>
            <translation>essay</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="151" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="86" />
            <source>numerical</source>
            <translation>numerical</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="175" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="90" />
            <source>description</source>
            <translation>description</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="89" />
            <source>embedded answers (cloze)</source>
            <translation>embedded answers (cloze)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="91" />
            <source>calculated</source>
            <translation>calculated</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="92" />
            <source>drag and drop</source>
            <translation>drag and drop</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="93" />
            <source>select missing words</source>
            <translation>select missing words</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="96" />
            <source>"%1"</source>
            <comment>a question type by its name in the file</comment>
            <translation>"%1"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="14" />
            <source>%1 question; a test holds only questions with one correct answer</source>
            <translation>%1 question; a test holds only questions with one correct answer</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="19" />
            <source>several correct answers (partial marks); a test question has one correct answer</source>
            <translation>several correct answers (partial marks); a test question has one correct answer</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="22" />
            <source>no correct answer</source>
            <translation>no correct answer</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="24" />
            <source>%1 correct answers; a test question has one</source>
            <translation>%1 correct answers; a test question has one</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="26" />
            <source>%1 answers; a test question holds at most five</source>
            <translation>%1 answers; a test question holds at most five</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="29" />
            <source>only one answer; a test question needs at least two</source>
            <translation>only one answer; a test question needs at least two</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="35" />
            <source>a true/false question: two answers, the other three slots are empty</source>
            <translation>a true/false question: two answers, the other three slots are empty</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="38" />
            <source>%1 answers; the other slots are empty</source>
            <translation>%1 answers; the other slots are empty</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="77" />
            <source>free text (no answers marked + or -)</source>
            <translation>free text (no answers marked + or -)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="175" />
            <source>dropped: question %1 "%2": %3</source>
            <translation>dropped: question %1 "%2": %3</translation>
        </message>
        <message numerus="yes">
            <location filename="../../authoring/formats/BankFormats.cpp" line="184" />
            <source>note: %n true/false question(s): two answers, the other three slots are empty</source>
            <translation>
                <numerusform>note: %n true/false question: two answers, the other three slots are empty</numerusform>
                <numerusform>note: %n true/false questions: two answers, the other three slots are empty</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../authoring/formats/BankFormats.cpp" line="187" />
            <source>note: %n question(s) with fewer than five answers: the other slots are empty</source>
            <translation>
                <numerusform>note: %n question with fewer than five answers: the other slots are empty</numerusform>
                <numerusform>note: %n questions with fewer than five answers: the other slots are empty</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="213" />
            <source>%1, read as %2</source>
            <translation>%1, read as %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="214" />
            <source>%1: %2 questions imported, %3 skipped, %4 with something dropped</source>
            <translation>%1: %2 questions imported, %3 skipped, %4 with something dropped</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="44" />
            <source>and %1 more dropped</source>
            <translation>and %1 more dropped</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="49" />
            <source>%1 answers; kept the correct one and the first four wrong ones</source>
            <translation>%1 answers; kept the correct one and the first four wrong ones</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="87" />
            <source>picture missing, the bank does not hold it: %1</source>
            <translation>picture missing, the bank does not hold it: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="91" />
            <source>picture dropped, its data cannot be read: %1</source>
            <translation>picture dropped, its data cannot be read: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="96" />
            <source>audio dropped: %1</source>
            <translation>audio dropped: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="98" />
            <source>video dropped: %1</source>
            <translation>video dropped: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="99" />
            <source>file dropped, a test shows only pictures: %1</source>
            <translation>file dropped, a test shows only pictures: %1</translation>
        </message>
        <message numerus="yes">
            <location filename="../../authoring/formats/QuestionRules.cpp" line="104" />
            <source>%n picture(s) dropped beyond the most one text keeps</source>
            <translation>
                <numerusform>%n picture dropped beyond the most one text keeps</numerusform>
                <numerusform>%n pictures dropped beyond the most one text keeps</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BankReader</name>
        <message>
            <location filename="../BankReader.cpp" line="32" />
            <source>Import questions</source>
            <translation>Import questions</translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="33" />
            <source>Nothing was imported from %1:
%2</source>
            <translation>Nothing was imported from %1:
%2</translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="74" />
            <source>Reading %1…</source>
            <translation>Reading %1…</translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="74" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message numerus="yes">
            <location filename="../BankReader.cpp" line="81" />
            <source>Reading %1: %n question(s) so far…</source>
            <translation>
                <numerusform>Reading %1: %n question so far…</numerusform>
                <numerusform>Reading %1: %n questions so far…</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="91" />
            <source>%1 questions imported, %2 skipped, %3 with something dropped.</source>
            <translation>%1 questions imported, %2 skipped, %3 with something dropped.</translation>
        </message>
    </context>
    <context>
        <name>CsvFormat</name>
        <message>
            <location filename="../../authoring/formats/CsvFormat.cpp" line="70" />
            <source>a quoted cell is never closed</source>
            <translation>a quoted cell is never closed</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/CsvFormat.cpp" line="105" />
            <source>no rows of question, correct answer and wrong answers</source>
            <translation>no rows of question, correct answer and wrong answers</translation>
        </message>
    </context>
    <context>
        <name>EditedTest</name>
        <message>
            <location filename="../EditedTest.cpp" line="175" />
            <source>Add question</source>
            <translation>Add question</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="181" />
            <source>Duplicate question</source>
            <translation>Duplicate question</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="6" />
            <source>Change settings</source>
            <translation>Change settings</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="31" />
            <source>Delete question</source>
            <translation>Delete question</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="34" />
            <source>Import questions</source>
            <translation>Import questions</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="37" />
            <source>Move question</source>
            <translation>Move question</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="40" />
            <source>Edit text</source>
            <translation>Edit text</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="244" />
            <source>The import lost: %1</source>
            <translation>The import lost: %1</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="250" />
            <source>Imported with a warning: %1</source>
            <translation>Imported with a warning: %1</translation>
        </message>
    </context>
    <context>
        <name>FileActions</name>
        <message>
            <location filename="../FileActions.cpp" line="54" />
            <location filename="../FileActions.cpp" line="64" />
            <source>Open test</source>
            <translation>Open test</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="65" />
            <source>Cannot open %1:
%2</source>
            <translation>Cannot open %1:
%2</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="92" />
            <source>Save test</source>
            <translation>Save test</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="93" />
            <source>The test was not saved to %1; the file there is unchanged.
%2</source>
            <translation>The test was not saved to %1; the file there is unchanged.
%2</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="32" />
            <location filename="../FileActions.cpp" line="162" />
            <source>Restore unsaved test</source>
            <translation>Restore unsaved test</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="162" />
            <source>The unsaved copy cannot be read.</source>
            <translation>The unsaved copy cannot be read.</translation>
        </message>
    </context>
    <context>
        <name>FileTypes</name>
        <message>
            <location filename="../FileTypes.cpp" line="25" />
            <source>All files (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../FileTypes.cpp" line="30" />
            <source>Tests (*.qzt)</source>
            <translation>Tests (*.qzt)</translation>
        </message>
        <message>
            <location filename="../FileTypes.cpp" line="33" />
            <source>Tests and question banks (%1)</source>
            <translation>Tests and question banks (%1)</translation>
        </message>
        <message>
            <location filename="../FileTypes.cpp" line="37" />
            <source>Question banks (%1)</source>
            <translation>Question banks (%1)</translation>
        </message>
    </context>
    <context>
        <name>FormatToolBar</name>
        <message>
            <location filename="../FormatToolBar.cpp" line="31" />
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="33" />
            <source>Bold</source>
            <translation>Bold</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="39" />
            <source>Italic</source>
            <translation>Italic</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="45" />
            <source>Underline</source>
            <translation>Underline</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="51" />
            <source>Subscript</source>
            <translation>Subscript</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="53" />
            <source>Superscript</source>
            <translation>Superscript</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="59" />
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="67" />
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="78" />
            <source>Colour</source>
            <translation>Colour</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="84" />
            <source>Paragraph</source>
            <translation>Paragraph</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="90" />
            <source>Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="91" />
            <source>Centre</source>
            <translation>Centre</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="92" />
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="93" />
            <source>Justify</source>
            <translation>Justify</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="108" />
            <source>Bulleted list</source>
            <translation>Bulleted list</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="109" />
            <source>Numbered list</source>
            <translation>Numbered list</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="223" />
            <source>Paste picture</source>
            <translation>Paste picture</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="127" />
            <source>Symbol</source>
            <translation>Symbol</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="122" />
            <source>Picture</source>
            <translation>Picture</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="123" />
            <source>From a file…</source>
            <translation>From a file…</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="124" />
            <source>Paste from the clipboard</source>
            <translation>Paste from the clipboard</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="194" />
            <source>Text colour</source>
            <translation>Text colour</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="202" />
            <location filename="../FormatToolBar.cpp" line="214" />
            <source>Insert picture</source>
            <translation>Insert picture</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="203" />
            <source>Pictures (*.png *.jpg *.jpeg)</source>
            <translation>Pictures (*.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="214" />
            <source>%1 is not a PNG or JPEG picture.</source>
            <translation>%1 is not a PNG or JPEG picture.</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="223" />
            <source>The clipboard holds no picture.</source>
            <translation>The clipboard holds no picture.</translation>
        </message>
    </context>
    <context>
        <name>GiftFormat</name>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="55" />
            <source>the answers' '{' is never closed by '}'</source>
            <translation>the answers' '{' is never closed by '}'</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="166" />
            <source>the title's '::' is never closed</source>
            <translation>the title's '::' is never closed</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="208" />
            <source>no GIFT questions in the file</source>
            <translation>no GIFT questions in the file</translation>
        </message>
    </context>
    <context>
        <name>ItemAnalysisView</name>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="24" />
            <source>sample too small</source>
            <translation>sample too small</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="26" />
            <source>too easy</source>
            <translation>too easy</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="27" />
            <source>too hard</source>
            <translation>too hard</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="28" />
            <source>likely wrong key</source>
            <translation>likely wrong key</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="39" />
            <source>%1 questions an attempt, over %2 attempts: mean %3, median %4, standard deviation %5, skewness %6, kurtosis %7; alpha %8, error ratio %9%, standard error of measurement %10.</source>
            <translation>%1 questions an attempt, over %2 attempts: mean %3, median %4, standard deviation %5, skewness %6, kurtosis %7; alpha %8, error ratio %9%, standard error of measurement %10.</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="48" />
            <source>Questions are drawn %1 at a time from a pool of %2, so each was answered by few students: read its figures with care.</source>
            <translation>Questions are drawn %1 at a time from a pool of %2, so each was answered by few students: read its figures with care.</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="60" />
            <source>Row</source>
            <translation>Row</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="60" />
            <source>Asked</source>
            <translation>Asked</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="61" />
            <source>Facility</source>
            <translation>Facility</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="61" />
            <source>SD</source>
            <translation>SD</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="62" />
            <source>Discrimination</source>
            <translation>Discrimination</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="62" />
            <source>Efficiency</source>
            <translation>Efficiency</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="63" />
            <source>Upper/lower</source>
            <translation>Upper/lower</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="63" />
            <source>Alpha if deleted</source>
            <translation>Alpha if deleted</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="64" />
            <source>Right (1)</source>
            <translation>Right (1)</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="64" />
            <source>Wrong 2</source>
            <translation>Wrong 2</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="65" />
            <source>Wrong 3</source>
            <translation>Wrong 3</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="65" />
            <source>Wrong 4</source>
            <translation>Wrong 4</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="66" />
            <source>Wrong 5</source>
            <translation>Wrong 5</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="66" />
            <source>Unanswered</source>
            <translation>Unanswered</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="67" />
            <source>Flags</source>
            <translation>Flags</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="68" />
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="103" />
            <source>Attempts</source>
            <translation>Attempts</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="113" />
            <source>Score distribution, percent</source>
            <translation>Score distribution, percent</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="133" />
            <source>Item analysis</source>
            <translation>Item analysis</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="144" />
            <source>Flag questions answered at least</source>
            <translation>Flag questions answered at least</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="149" />
            <source>times; below that a row says its sample is too small.</source>
            <translation>times; below that a row says its sample is too small.</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="184" />
            <source>%1 (%2 attempts)</source>
            <translation>%1 (%2 attempts)</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="128" />
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="142" />
            <source>Discrimination: point-biserial correlation of the question with the rest of the score. Answers: times chosen (by the upper/middle/lower third of the class by score).</source>
            <translation>Discrimination: point-biserial correlation of the question with the rest of the score. Answers: times chosen (by the upper/middle/lower third of the class by score).</translation>
        </message>
    </context>
    <context>
        <name>JournalTableModel</name>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="71" />
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="72" />
            <source>Last name</source>
            <translation>Last name</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="73" />
            <source>First name</source>
            <translation>First name</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="74" />
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="75" />
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="76" />
            <source>Time spent</source>
            <translation>Time spent</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="77" />
            <source>Correct / asked</source>
            <translation>Correct / asked</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="78" />
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="79" />
            <source>Percent</source>
            <translation>Percent</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="80" />
            <source>Mark</source>
            <translation>Mark</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="70" />
            <source>Focus losses</source>
            <translation>Focus losses</translation>
        </message>
        <message numerus="yes">
            <location filename="../journal/JournalTableModel.cpp" line="70" />
            <source>%n loss(es)</source>
            <translation>
                <numerusform>%n loss</numerusform>
                <numerusform>%n losses</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="71" />
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="74" />
            <source>%1: away %2 s</source>
            <translation>%1: away %2 s</translation>
        </message>
        <message>
            <source>not checked</source>
            <translation>not checked</translation>
        </message>
        <message>
            <source>confirmed</source>
            <translation>confirmed</translation>
        </message>
        <message>
            <source>unsigned</source>
            <translation>unsigned</translation>
        </message>
        <message>
            <source>altered</source>
            <translation>altered</translation>
        </message>
        <message>
            <source>%1, only in a local copy</source>
            <translation>%1, only in a local copy</translation>
        </message>
        <message>
            <source>Signature</source>
            <translation>Signature</translation>
        </message>
    </context>
    <context>
        <name>JournalWidget</name>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="260" />
            <source>Reading the results files...</source>
            <translation>Reading the results files...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="261" />
            <source>Journal</source>
            <translation>Journal</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="509" />
            <source>Exporting the journal...</source>
            <translation>Exporting the journal...</translation>
        </message>
        <message>
            <location filename="../journal/JournalHarness.cpp" line="11" />
            <source>Quizzard: results journal</source>
            <translation>Quizzard: results journal</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="54" />
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="116" />
            <source>Results folder:</source>
            <translation>Results folder:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="120" />
            <source>Recent folders</source>
            <translation>Recent folders</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="125" />
            <source>Open folder...</source>
            <translation>Open folder...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="135" />
            <source>Tests folder:</source>
            <translation>Tests folder:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="140" />
            <source>Tests folder...</source>
            <translation>Tests folder...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="150" />
            <source>From</source>
            <translation>From</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="158" />
            <source>Name search</source>
            <translation>Name search</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="162" />
            <source>to</source>
            <translation>to</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="164" />
            <source>Group:</source>
            <translation>Group:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="166" />
            <source>Test:</source>
            <translation>Test:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="189" />
            <source>Attempt...</source>
            <translation>Attempt...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="193" />
            <source>Item analysis...</source>
            <translation>Item analysis...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="194" />
            <source>Question matrix...</source>
            <translation>Question matrix...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="195" />
            <source>Paper variants...</source>
            <translation>Paper variants...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="196" />
            <source>Mark scales...</source>
            <translation>Mark scales...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="198" />
            <source>CSV...</source>
            <translation>CSV...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="198" />
            <location filename="../journal/JournalWidget.cpp" line="200" />
            <source>CSV (*.csv)</source>
            <translation>CSV (*.csv)</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="199" />
            <source>XLSX...</source>
            <translation>XLSX...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="199" />
            <source>Spreadsheet (*.xlsx)</source>
            <translation>Spreadsheet (*.xlsx)</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="200" />
            <source>Matrix CSV...</source>
            <translation>Matrix CSV...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="201" />
            <source>Student pages</source>
            <translation>Student pages</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="202" />
            <source>The class report adds a page per attempt, each question with the answer chosen</source>
            <translation>The class report adds a page per attempt, each question with the answer chosen</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="204" />
            <source>PDF...</source>
            <translation>PDF...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="204" />
            <location filename="../journal/JournalWidget.cpp" line="412" />
            <location filename="../journal/JournalWidget.cpp" line="452" />
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="205" />
            <source>Print...</source>
            <translation>Print...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="227" />
            <source>Results folder</source>
            <translation>Results folder</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="239" />
            <source>Tests folder</source>
            <translation>Tests folder</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="245" />
            <source>looking for tests...</source>
            <translation>looking for tests...</translation>
        </message>
        <message numerus="yes">
            <location filename="../journal/JournalWidget.cpp" line="249" />
            <source>%n test(s) found</source>
            <translation>
                <numerusform>%n test found</numerusform>
                <numerusform>%n tests found</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../journal/JournalWidget.cpp" line="250" />
            <source>, %n not read</source>
            <translation>
                <numerusform>, %n not read</numerusform>
                <numerusform>, %n not read</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="291" />
            <source>Shown: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</source>
            <translation>Shown: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="297" />
            <source>Skipped, not whole records: %1</source>
            <translation>Skipped, not whole records: %1</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="298" />
            <source> and %1 more</source>
            <translation> and %1 more</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="324" />
            <source>No question texts for %1: no test of that title in the tests folder could be read.</source>
            <translation>No question texts for %1: no test of that title in the tests folder could be read.</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="400" />
            <location filename="../journal/JournalWidget.cpp" line="404" />
            <location filename="../journal/JournalWidget.cpp" line="408" />
            <location filename="../journal/JournalWidget.cpp" line="412" />
            <location filename="../journal/JournalWidget.cpp" line="416" />
            <location filename="../journal/JournalWidget.cpp" line="417" />
            <source>Paper variants</source>
            <translation>Paper variants</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="400" />
            <source>Choose a test in the filter first.</source>
            <translation>Choose a test in the filter first.</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="438" />
            <source>Print attempt...</source>
            <translation>Print attempt...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="439" />
            <source>Attempt as PDF...</source>
            <translation>Attempt as PDF...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="449" />
            <source>Attempt as PDF</source>
            <translation>Attempt as PDF</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="424" />
            <source>journal</source>
            <translation>journal</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="425" />
            <source>Export the journal as shown</source>
            <translation>Export the journal as shown</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="429" />
            <location filename="../journal/JournalWidget.cpp" line="455" />
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="429" />
            <location filename="../journal/JournalWidget.cpp" line="455" />
            <source>Could not export: %1</source>
            <translation>Could not export: %1</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="361" />
            <source>as it is now</source>
            <translation>as it is now</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="362" />
            <source>version of %1</source>
            <translation>version of %1</translation>
        </message>
        <message>
            <source>Signed only</source>
            <translation>Signed only</translation>
        </message>
        <message>
            <source>Only records the results helper signed and nobody changed since</source>
            <translation>Only records the results helper signed and nobody changed since</translation>
        </message>
        <message>
            <source>Results files changed behind the journal; the attempts read before are still shown: %1</source>
            <translation>Results files changed behind the journal; the attempts read before are still shown: %1</translation>
        </message>
    </context>
    <context>
        <name>JsonDescription</name>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="40" />
            <source>expected a whole number</source>
            <translation>expected a whole number</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="42" />
            <source>must be %1 to %2</source>
            <translation>must be %1 to %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="49" />
            <source>expected true or false</source>
            <translation>expected true or false</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="63" />
            <source>picture %1 is neither .png nor .jpg</source>
            <translation>picture %1 is neither .png nor .jpg</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="66" />
            <source>picture %1 is not a file</source>
            <translation>picture %1 is not a file</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="69" />
            <source>cannot read picture %1: %2</source>
            <translation>cannot read picture %1: %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="76" />
            <source>picture %1 is not a readable %2 image</source>
            <translation>picture %1 is not a readable %2 image</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="83" />
            <source>expected a text, or an object with "rtf", "text" or "image"</source>
            <translation>expected a text, or an object with "rtf", "text" or "image"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="86" />
            <source>"rtf" must be a text</source>
            <translation>"rtf" must be a text</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="90" />
            <source>"text" must be a text</source>
            <translation>"text" must be a text</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="92" />
            <source>expected "rtf", "text" or "image"</source>
            <translation>expected "rtf", "text" or "image"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="95" />
            <source>"image" must name a .png or .jpg file</source>
            <translation>"image" must name a .png or .jpg file</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="105" />
            <source>expected an object with "question" and "answers"</source>
            <translation>expected an object with "question" and "answers"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="107" />
            <source>"question" is missing</source>
            <translation>"question" is missing</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="111" />
            <source>expected %1 answers, the first one correct</source>
            <translation>expected %1 answers, the first one correct</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="121" />
            <source>not valid JSON at byte %1: %2</source>
            <translation>not valid JSON at byte %1: %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="123" />
            <source>expected an object with "title", "settings" and "questions"</source>
            <translation>expected an object with "title", "settings" and "questions"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="138" />
            <source>expected a text</source>
            <translation>expected a text</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="140" />
            <source>longer than 255 characters</source>
            <translation>longer than 255 characters</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="143" />
            <source>expected an object</source>
            <translation>expected an object</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="152" />
            <source>expected a list of questions</source>
            <translation>expected a list of questions</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="158" />
            <source>%1 questions given; a test of %2 needs at least %3</source>
            <translation>%1 questions given; a test of %2 needs at least %3</translation>
        </message>
    </context>
    <context>
        <name>MarkScaleDialog</name>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="33" />
            <location filename="../journal/MarkScaleDialog.cpp" line="161" />
            <source>Mark scales</source>
            <translation>Mark scales</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="35" />
            <source>The lowest percent of right answers for each mark; below the threshold for 3 the mark is 2. Thresholds lie between 0 and 100 and fall from 5 to 3.</source>
            <translation>The lowest percent of right answers for each mark; below the threshold for 3 the mark is 2. Thresholds lie between 0 and 100 and fall from 5 to 3.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>5 from, %</source>
            <translation>5 from, %</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>4 from, %</source>
            <translation>4 from, %</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>3 from, %</source>
            <translation>3 from, %</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="45" />
            <source>Default: every other test</source>
            <translation>Default: every other test</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="55" />
            <source>Test title</source>
            <translation>Test title</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="56" />
            <source>Add a scale for this test</source>
            <translation>Add a scale for this test</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="57" />
            <source>Remove</source>
            <translation>Remove</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="58" />
            <source>Usual scale</source>
            <translation>Usual scale</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="59" />
            <source>5 from 85%, 4 from 65%, 3 from 45%</source>
            <translation>5 from 85%, 4 from 65%, 3 from 45%</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="122" />
            <source>The default scale</source>
            <translation>The default scale</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="122" />
            <source>The scale of "%1"</source>
            <translation>The scale of "%1"</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="123" />
            <source>Row %1 has no test title.</source>
            <translation>Row %1 has no test title.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="124" />
            <source>"%1" has two scales; keep one.</source>
            <translation>"%1" has two scales; keep one.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="130" />
            <source>%1: "%2" is not a number.</source>
            <translation>%1: "%2" is not a number.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="135" />
            <source>%1: every threshold must lie between 0 and 100.</source>
            <translation>%1: every threshold must lie between 0 and 100.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="137" />
            <source>%1: the thresholds must fall from 5 to 3, the one for 5 highest.</source>
            <translation>%1: the thresholds must fall from 5 to 3, the one for 5 highest.</translation>
        </message>
    </context>
    <context>
        <name>MoodleXmlFormat</name>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="73" />
            <source>the answer's fraction is not a number</source>
            <translation>the answer's fraction is not a number</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="121" />
            <source>not well-formed XML: %1</source>
            <translation>not well-formed XML: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="124" />
            <source>not a Moodle XML question bank: expected &lt;quiz&gt;</source>
            <translation>not a Moodle XML question bank: expected &lt;quiz&gt;</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="193" />
            <source>elements nested deeper than %1</source>
            <translation>elements nested deeper than %1</translation>
        </message>
    </context>
    <context>
        <name>QuestionEditor</name>
        <message>
            <location filename="../QuestionEditor.cpp" line="23" />
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <location filename="../QuestionEditor.cpp" line="24" />
            <source>Correct answer</source>
            <translation>Correct answer</translation>
        </message>
        <message>
            <location filename="../QuestionEditor.cpp" line="25" />
            <source>Answer %1</source>
            <translation>Answer %1</translation>
        </message>
    </context>
    <context>
        <name>QuestionList</name>
        <message>
            <location filename="../QuestionList.cpp" line="32" />
            <source>Search questions</source>
            <translation>Search questions</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="40" />
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="41" />
            <source>Duplicate</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="42" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="43" />
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="44" />
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="28" />
            <source>Problems only</source>
            <translation>Problems only</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="36" />
            <source>Show only the questions marked with a problem; F8 goes to the next one</source>
            <translation>Show only the questions marked with a problem; F8 goes to the next one</translation>
        </message>
    </context>
    <context>
        <name>QuestionMatrixView</name>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="39" />
            <source>Student</source>
            <translation>Student</translation>
        </message>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="41" />
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="65" />
            <source>Question matrix</source>
            <translation>Question matrix</translation>
        </message>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="67" />
            <source>1 right, 0 wrong, - unanswered; an empty cell was not asked. A column's tip is its question.</source>
            <translation>1 right, 0 wrong, - unanswered; an empty cell was not asked. A column's tip is its question.</translation>
        </message>
    </context>
    <context>
        <name>QuestionPreview</name>
        <message>
            <location filename="../QuestionPreview.cpp" line="13" />
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
    </context>
    <context>
        <name>QuestionProblems</name>
        <message>
            <location filename="../QuestionProblems.cpp" line="41" />
            <source>The question is empty</source>
            <translation>The question is empty</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="53" />
            <source>Two answers are equal</source>
            <translation>Two answers are equal</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="54" />
            <source>A picture is larger than 1 MB</source>
            <translation>A picture is larger than 1 MB</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="67" />
            <source>The right answer (answer 1) is empty</source>
            <translation>The right answer (answer 1) is empty</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="69" />
            <source>An empty answer stands before a filled one</source>
            <translation>An empty answer stands before a filled one</translation>
        </message>
        <message numerus="yes">
            <location filename="../QuestionProblems.cpp" line="72" />
            <source>%n answer(s); the other boxes stay empty</source>
            <translation>
                <numerusform>%n answer; the other boxes stay empty</numerusform>
                <numerusform>%n answers; the other boxes stay empty</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Reports</name>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="20" />
            <source>5 from %1%, 4 from %2%, 3 from %3%</source>
            <translation>5 from %1%, 4 from %2%, 3 from %3%</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="33" />
            <location filename="../../reports/ClassReport.cpp" line="219" />
            <source>Class report</source>
            <translation>Class report</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="34" />
            <source>Test: %1</source>
            <translation>Test: %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="35" />
            <source>Group: %1</source>
            <translation>Group: %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="37" />
            <source>Dates: %1 to %2</source>
            <translation>Dates: %1 to %2</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="39" />
            <source>Marks: %1</source>
            <translation>Marks: %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="44" />
            <source>Made %1</source>
            <translation>Made %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="54" />
            <source>Attempts: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</source>
            <translation>Attempts: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="61" />
            <source>%1: %2 questions an attempt, over %3 attempts: mean %4, median %5, standard deviation %6, skewness %7, kurtosis %8, alpha %9, error ratio %10%, standard error %11.</source>
            <translation>%1: %2 questions an attempt, over %3 attempts: mean %4, median %5, standard deviation %6, skewness %7, kurtosis %8, alpha %9, error ratio %10%, standard error %11.</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="108" />
            <location filename="../../reports/JournalXlsx.cpp" line="14" />
            <location filename="../../reports/JournalXlsx.cpp" line="23" />
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="108" />
            <location filename="../../reports/JournalXlsx.cpp" line="14" />
            <location filename="../../reports/JournalXlsx.cpp" line="21" />
            <source>Last name</source>
            <translation>Last name</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="108" />
            <location filename="../../reports/JournalXlsx.cpp" line="15" />
            <location filename="../../reports/JournalXlsx.cpp" line="22" />
            <source>First name</source>
            <translation>First name</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="109" />
            <location filename="../../reports/JournalXlsx.cpp" line="15" />
            <location filename="../../reports/JournalXlsx.cpp" line="23" />
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="109" />
            <location filename="../../reports/JournalXlsx.cpp" line="16" />
            <location filename="../../reports/JournalXlsx.cpp" line="57" />
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="109" />
            <location filename="../../reports/JournalXlsx.cpp" line="16" />
            <source>Time spent</source>
            <translation>Time spent</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="110" />
            <location filename="../../reports/JournalXlsx.cpp" line="17" />
            <source>Correct</source>
            <translation>Correct</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="110" />
            <location filename="../../reports/JournalXlsx.cpp" line="18" />
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="110" />
            <location filename="../../reports/JournalXlsx.cpp" line="18" />
            <source>Percent</source>
            <translation>Percent</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="111" />
            <location filename="../../reports/JournalXlsx.cpp" line="19" />
            <source>Mark</source>
            <translation>Mark</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="146" />
            <source>Student</source>
            <translation>Student</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="152" />
            <location filename="../../reports/JournalXlsx.cpp" line="103" />
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="173" />
            <source>Question matrix: %1 (1 right, 0 wrong, - unanswered, empty not asked)</source>
            <translation>Question matrix: %1 (1 right, 0 wrong, - unanswered, empty not asked)</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="190" />
            <source>Class report, %1</source>
            <translation>Class report, %1</translation>
        </message>
        <message>
            <location filename="../../reports/JournalXlsx.cpp" line="17" />
            <source>Asked</source>
            <translation>Asked</translation>
        </message>
        <message>
            <location filename="../../reports/JournalXlsx.cpp" line="128" />
            <source>the spreadsheet library could not start</source>
            <translation>the spreadsheet library could not start</translation>
        </message>
        <message>
            <location filename="../../reports/JournalXlsx.cpp" line="146" />
            <location filename="../../reports/JournalXlsx.cpp" line="154" />
            <source>Journal</source>
            <translation>Journal</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="49" />
            <source>%1, variant %2</source>
            <translation>%1, variant %2</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="57" />
            <source>Question %1</source>
            <translation>Question %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="77" />
            <source>Answer sheet, variant %1</source>
            <translation>Answer sheet, variant %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="78" />
            <source>Name: ______________________________   Group: __________   Date: __________</source>
            <translation>Name: ______________________________   Group: __________   Date: __________</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="81" />
            <location filename="../../reports/PaperVariants.cpp" line="121" />
            <source>Question</source>
            <translation>Question</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="93" />
            <source>variant %1</source>
            <translation>variant %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="94" />
            <source>Name: ______________________________   Group: __________</source>
            <translation>Name: ______________________________   Group: __________</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="100" />
            <source>%1, answer key</source>
            <translation>%1, answer key</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="113" />
            <source>Answer key: %1</source>
            <translation>Answer key: %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="114" />
            <source>The number of the right answer of each question, per variant.</source>
            <translation>The number of the right answer of each question, per variant.</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="119" />
            <source>Variant %1</source>
            <translation>Variant %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="121" />
            <source>Answer</source>
            <translation>Answer</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="15" />
            <source>unanswered</source>
            <translation>unanswered</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="16" />
            <source>right</source>
            <translation>right</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="16" />
            <source>wrong</source>
            <translation>wrong</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="32" />
            <source>Group %1, test "%2"</source>
            <translation>Group %1, test "%2"</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="33" />
            <source>%1, time spent %2</source>
            <translation>%1, time spent %2</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="34" />
            <source>%1 of %2 correct (%3%), %4 points, mark %5</source>
            <translation>%1 of %2 correct (%3%), %4 points, mark %5</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="56" />
            <source>chosen, right</source>
            <translation>chosen, right</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="56" />
            <source>chosen, wrong</source>
            <translation>chosen, wrong</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="57" />
            <source>right answer</source>
            <translation>right answer</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="67" />
            <source>Question %1 (row %2): %3</source>
            <translation>Question %1 (row %2): %3</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="72" />
            <source>Answer chosen: %1 (box %2)</source>
            <translation>Answer chosen: %1 (box %2)</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="86" />
            <source>The test file was not found: questions are shown by their row.</source>
            <translation>The test file was not found: questions are shown by their row.</translation>
        </message>
        <message>
            <location filename="../../reports/WholeFile.cpp" line="13" />
            <source>cannot write %1: %2</source>
            <translation>cannot write %1: %2</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <location filename="../SettingsPanel.cpp" line="16" />
            <source>Allow return to answered questions</source>
            <translation>Allow return to answered questions</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="17" />
            <source>Show the score during the test</source>
            <translation>Show the score during the test</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="30" />
            <source>0 — the test ends at once</source>
            <translation>0 — the test ends at once</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="35" />
            <source>The name students see in the list of tests. When empty, the file name is shown.</source>
            <translation>The name students see in the list of tests. When empty, the file name is shown.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="36" />
            <source>How many questions one student gets, drawn at random from the file. The file must hold more questions than this.</source>
            <translation>How many questions one student gets, drawn at random from the file. The file must hold more questions than this.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="38" />
            <source>Time for the whole test in minutes, up to 23 h 59 min. With 0 the time is over as soon as the test starts.</source>
            <translation>Time for the whole test in minutes, up to 23 h 59 min. With 0 the time is over as soon as the test starts.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="40" />
            <source>Points for each correct answer, in steps of one tenth.</source>
            <translation>Points for each correct answer, in steps of one tenth.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="41" />
            <source>Students may go back to questions they have already answered.</source>
            <translation>Students may go back to questions they have already answered.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="42" />
            <source>Students see their score while they take the test.</source>
            <translation>Students see their score while they take the test.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="45" />
            <source>Title:</source>
            <translation>Title:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="46" />
            <source>Questions per test:</source>
            <translation>Questions per test:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="48" />
            <source>Minutes:</source>
            <translation>Minutes:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="49" />
            <source>Points per answer:</source>
            <translation>Points per answer:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="94" />
            <source>The student program will accept this test: %1 questions in the file, %2 per test.</source>
            <translation>The student program will accept this test: %1 questions in the file, %2 per test.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="96" />
            <source>The student program will not accept this test: the file needs more questions than a test asks (%1 in the file, %2 per test).</source>
            <translation>The student program will not accept this test: the file needs more questions than a test asks (%1 in the file, %2 per test).</translation>
        </message>
    </context>
    <context>
        <name>TeacherDialogs</name>
        <message>
            <location filename="../TeacherDialogs.cpp" line="44" />
            <source>Unsaved changes</source>
            <translation>Unsaved changes</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="44" />
            <source>The test has unsaved changes. Save them?</source>
            <translation>The test has unsaved changes. Save them?</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="46" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="47" />
            <source>Discard</source>
            <translation>Discard</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="48" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="57" />
            <source>Restore unsaved test</source>
            <translation>Restore unsaved test</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="58" />
            <source>The editor closed without saving a test last time. Restore the unsaved copy?</source>
            <translation>The editor closed without saving a test last time. Restore the unsaved copy?</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="63" />
            <source>Questions deleted or moved</source>
            <translation>Questions deleted or moved</translation>
        </message>
        <message numerus="yes">
            <location filename="../TeacherDialogs.cpp" line="64" />
            <source>The results folder holds %n attempt(s) of the test "%1". This save deletes or moves questions, so the rows those results name would hold other questions.</source>
            <translation>
                <numerusform>The results folder holds %n attempt of the test "%1". This save deletes or moves questions, so the rows those results name would hold other questions.</numerusform>
                <numerusform>The results folder holds %n attempts of the test "%1". This save deletes or moves questions, so the rows those results name would hold other questions.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="68" />
            <source>Save as a new test: this file stays as the students saw it, and the changes go to a new file with a new title.
Save anyway: the file is replaced; the journal shows earlier attempts with the version kept in the versions folder.</source>
            <translation>Save as a new test: this file stays as the students saw it, and the changes go to a new file with a new title.
Save anyway: the file is replaced; the journal shows earlier attempts with the version kept in the versions folder.</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="71" />
            <source>Save as a new test...</source>
            <translation>Save as a new test...</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="72" />
            <source>Save anyway</source>
            <translation>Save anyway</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="79" />
            <source>Save as a new test</source>
            <translation>Save as a new test</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="79" />
            <source>Title of the new test:</source>
            <translation>Title of the new test:</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="80" />
            <source>%1 (new)</source>
            <translation>%1 (new)</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="86" />
            <source>Open test</source>
            <translation>Open test</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="91" />
            <source>Save test as</source>
            <translation>Save test as</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="96" />
            <source>Import questions</source>
            <translation>Import questions</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="100" />
            <source>Keep questions with more than five answers: the correct one and the first four wrong ones</source>
            <translation>Keep questions with more than five answers: the correct one and the first four wrong ones</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="110" />
            <source>Make a new test of the imported questions, or append them to the open test?</source>
            <translation>Make a new test of the imported questions, or append them to the open test?</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="113" />
            <source>New test</source>
            <translation>New test</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="114" />
            <source>Append</source>
            <translation>Append</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="126" />
            <source>Export questions</source>
            <translation>Export questions</translation>
        </message>
    </context>
    <context>
        <name>TeacherWindow</name>
        <message>
            <location filename="../TeacherWindow.cpp" line="37" />
            <source>Test editor</source>
            <translation>Test editor</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="38" />
            <source>Results journal</source>
            <translation>Results journal</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="88" />
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="89" />
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="91" />
            <source>&amp;New</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="92" />
            <source>&amp;Open…</source>
            <translation>&amp;Open…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="93" />
            <source>Open &amp;recent</source>
            <translation>Open &amp;recent</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="95" />
            <source>&amp;Save</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="97" />
            <source>Save &amp;as…</source>
            <translation>Save &amp;as…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="98" />
            <source>&amp;Close</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="100" />
            <source>&amp;Import…</source>
            <translation>&amp;Import…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="102" />
            <source>&amp;Export…</source>
            <translation>&amp;Export…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="105" />
            <source>&amp;Quit</source>
            <translation>&amp;Quit</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="115" />
            <source>&amp;Edit</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="116" />
            <source>&amp;Undo</source>
            <translation>&amp;Undo</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="117" />
            <source>&amp;Redo</source>
            <translation>&amp;Redo</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="125" />
            <source>&amp;Questions</source>
            <translation>&amp;Questions</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="126" />
            <source>&amp;Add question</source>
            <translation>&amp;Add question</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="127" />
            <source>&amp;Duplicate question</source>
            <translation>&amp;Duplicate question</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="128" />
            <source>De&amp;lete question</source>
            <translation>De&amp;lete question</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="129" />
            <source>Move &amp;up</source>
            <translation>Move &amp;up</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="130" />
            <source>Move do&amp;wn</source>
            <translation>Move do&amp;wn</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="134" />
            <source>&amp;Test</source>
            <translation>&amp;Test</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="135" />
            <source>&amp;Preview question</source>
            <translation>&amp;Preview question</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="136" />
            <source>&amp;Try the test</source>
            <translation>&amp;Try the test</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="146" />
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="147" />
            <source>&amp;About Quizzard teacher</source>
            <translation>&amp;About Quizzard teacher</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="148" />
            <source>About Quizzard teacher</source>
            <translation>About Quizzard teacher</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="149" />
            <source>&lt;b&gt;Quizzard teacher %1&lt;/b&gt;&lt;p&gt;Makes and edits tests for Quizzard, imports and exports question banks, and reads the results journal of a class.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Quizzard teacher %1&lt;/b&gt;&lt;p&gt;Makes and edits tests for Quizzard, imports and exports question banks, and reads the results journal of a class.&lt;/p&gt;</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="153" />
            <source>About &amp;Qt</source>
            <translation>About &amp;Qt</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="173" />
            <source>Try the test</source>
            <translation>Try the test</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="173" />
            <source>The test cannot be tried:
%1</source>
            <translation>The test cannot be tried:
%1</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="186" />
            <source>Untitled</source>
            <translation>Untitled</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="187" />
            <source>%1[*] — Quizzard teacher</source>
            <translation>%1[*] — Quizzard teacher</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="192" />
            <source>Questions: %1</source>
            <translation>Questions: %1</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="134" />
            <source>&amp;Next problem</source>
            <translation>&amp;Next problem</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="135" />
            <source>No question is marked with a problem.</source>
            <translation>No question is marked with a problem.</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="105" />
            <source>Paper &amp;variants…</source>
            <translation>Paper &amp;variants…</translation>
        </message>
    </context>
    <context>
        <name>TestTrial</name>
        <message>
            <location filename="../TestTrial.cpp" line="53" />
            <source>cannot copy %1</source>
            <translation>cannot copy %1</translation>
        </message>
        <message>
            <location filename="../TestTrial.cpp" line="62" />
            <source>the test is already running</source>
            <translation>the test is already running</translation>
        </message>
        <message>
            <location filename="../TestTrial.cpp" line="63" />
            <source>the student program is not installed beside this one</source>
            <translation>the student program is not installed beside this one</translation>
        </message>
    </context>
    <context>
        <name>TestsFolderIndexer</name>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="34" />
            <source>The tests folder is still being searched; the questions are shown by their row.</source>
            <translation>The tests folder is still being searched; the questions are shown by their row.</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="37" />
            <source>No test titled "%1" was found in %2; the questions are shown by their row.</source>
            <translation>No test titled "%1" was found in %2; the questions are shown by their row.</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="42" />
            <source>The test file %1 could not be read (%2); the questions are shown by their row.</source>
            <translation>The test file %1 could not be read (%2); the questions are shown by their row.</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="99" />
            <source>Questions of the test file as it is now, saved %1 (%2).</source>
            <translation>Questions of the test file as it is now, saved %1 (%2).</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="101" />
            <source>Questions of the version saved %1 and replaced %2 (%3).</source>
            <translation>Questions of the version saved %1 and replaced %2 (%3).</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="105" />
            <source>The test was changed on the day of this attempt: it may have been taken with the version before.</source>
            <translation>The test was changed on the day of this attempt: it may have been taken with the version before.</translation>
        </message>
    </context>
    <context>
        <name>TextDecoding</name>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="30" />
            <source>broken UTF-16 text</source>
            <translation>broken UTF-16 text</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="41" />
            <source>marked as UTF-8 but is not valid UTF-8</source>
            <translation>marked as UTF-8 but is not valid UTF-8</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="52" />
            <source>unknown text encoding: neither UTF-8 nor cp1251</source>
            <translation>unknown text encoding: neither UTF-8 nor cp1251</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="42" />
            <source>holds zero bytes: not a text file, nor UTF-16 text</source>
            <translation>holds zero bytes: not a text file, nor UTF-16 text</translation>
        </message>
    </context>
    <context>
        <name>WordProcessorFormat</name>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="95" />
            <source>an answer "%1" stands before any question</source>
            <translation>an answer "%1" stands before any question</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="104" />
            <source>no questions: expected a question paragraph and answers starting with + or -</source>
            <translation>no questions: expected a question paragraph and answers starting with + or -</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="145" />
            <source>not an RTF document: it must begin with {\rtf</source>
            <translation>not an RTF document: it must begin with {\rtf</translation>
        </message>
    </context>
    <context>
        <name>LiveSittings</name>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>cannot be read</source>
            <translation>cannot be read</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>cut short</source>
            <translation>cut short</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>not a sitting file</source>
            <translation>not a sitting file</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>written by a newer version of Quizzard</source>
            <translation>written by a newer version of Quizzard</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>damaged</source>
            <translation>damaged</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>holds values no test has</source>
            <translation>holds values no test has</translation>
        </message>
    </context>
    <context>
        <name>LiveSittingsView</name>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>In progress</source>
            <translation>In progress</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Student</source>
            <translation>Student</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Workstation</source>
            <translation>Workstation</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Answered</source>
            <translation>Answered</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Time left</source>
            <translation>Time left</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Last save</source>
            <translation>Last save</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>State</source>
            <translation>State</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Focus losses</source>
            <translation>Focus losses</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Add minutes...</source>
            <translation>Add minutes...</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>running</source>
            <translation>running</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>interrupted</source>
            <translation>interrupted</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>resumed</source>
            <translation>resumed</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>finished</source>
            <translation>finished</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>abandoned</source>
            <translation>abandoned</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>finished by the student</source>
            <translation>finished by the student</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>the time ran out</source>
            <translation>the time ran out</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>question %1 of the test file could not be read</source>
            <translation>question %1 of the test file could not be read</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Sittings that cannot be read: %1</source>
            <translation>Sittings that cannot be read: %1</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source> (+%1 min)</source>
            <translation> (+%1 min)</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Add minutes</source>
            <translation>Add minutes</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Minutes to add to the selected tests:</source>
            <translation>Minutes to add to the selected tests:</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>The extra time could not be written to the sittings folder.</source>
            <translation>The extra time could not be written to the sittings folder.</translation>
        </message>
    </context>
    <context>
        <name>PaperVariantsDialog</name>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="23" />
            <location filename="../journal/PaperVariantsDialog.cpp" line="98" />
            <source>Paper variants: %1</source>
            <translation>Paper variants: %1</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="31" />
            <source>variants</source>
            <translation>variants</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="33" />
            <source>Browse...</source>
            <translation>Browse...</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="39" />
            <source>Variants:</source>
            <translation>Variants:</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="40" />
            <source>Questions in each (of %1):</source>
            <translation>Questions in each (of %1):</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="41" />
            <source>PDF file:</source>
            <translation>PDF file:</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="44" />
            <source>The answer key is written beside it, with "-key" added to the name.</source>
            <translation>The answer key is written beside it, with "-key" added to the name.</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="62" />
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="73" />
            <source>Writing the variants...</source>
            <translation>Writing the variants...</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="87" />
            <source>Choose the PDF file.</source>
            <translation>Choose the PDF file.</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="99" />
            <source>The test has no questions.</source>
            <translation>The test has no questions.</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="105" />
            <source>The variants are in %1, the answer key in %2.</source>
            <translation>The variants are in %1, the answer key in %2.</translation>
        </message>
    </context>
</TS>

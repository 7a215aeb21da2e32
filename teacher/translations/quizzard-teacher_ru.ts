<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>AikenFormat</name>
        <message>
            <location filename="../../authoring/formats/AikenFormat.cpp" line="76" />
            <source>expected an option such as "B) ..." or "ANSWER: A", found "%1"</source>
            <translation>ожидался вариант вида «B) ...» или строка «ANSWER: A», а найдено «%1»</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/AikenFormat.cpp" line="84" />
            <source>no Aiken questions (options "A) ..." and "ANSWER: A") in the file</source>
            <translation>в файле нет вопросов Aiken (вариантов «A) ...» и строки «ANSWER: A»)</translation>
        </message>
    </context>
    <context>
        <name>AttemptDetailView</name>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="23" />
            <source>Unanswered</source>
            <translation>Без ответа</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="24" />
            <source>Right</source>
            <translation>Верно</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="24" />
            <source>Wrong</source>
            <translation>Неверно</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="52" />
            <source>Attempt of %1 %2</source>
            <translation>Попытка: %1 %2</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="54" />
            <source>%1, group %2, test "%3", %4: %5 of %6 correct</source>
            <translation>%1, группа %2, тест «%3», %4: верно %5 из %6</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Question</source>
            <translation>Вопрос</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Row in the test</source>
            <translation>Строка в тесте</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Box chosen</source>
            <translation>Выбранное поле</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Answer chosen</source>
            <translation>Выбранный ответ</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="83" />
            <source>Result</source>
            <translation>Итог</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="84" />
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="101" />
            <source>(no such row in the test file)</source>
            <translation>(такой строки нет в файле теста)</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="143" />
            <source>Question %1 (row %2): %3</source>
            <translation>Вопрос %1 (строка %2): %3</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="146" />
            <source>The test file has no row %1.</source>
            <translation>В файле теста нет строки %1.</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="157" />
            <source>Box %1</source>
            <translation>Поле %1</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="158" />
            <source>chosen, right</source>
            <translation>выбран, верно</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="158" />
            <source>chosen, wrong</source>
            <translation>выбран, неверно</translation>
        </message>
        <message>
            <location filename="../journal/AttemptDetailView.cpp" line="159" />
            <source>the right answer</source>
            <translation>верный ответ</translation>
        </message>
    </context>
    <context>
        <name>BankActions</name>
        <message>
            <location filename="../BankActions.cpp" line="154" />
            <location filename="../BankActions.cpp" line="200" />
            <location filename="../BankActions.cpp" line="214" />
            <source>Export questions</source>
            <translation>Экспорт вопросов</translation>
        </message>
        <message>
            <location filename="../BankActions.cpp" line="154" />
            <source>The questions were not exported to %1:
%2</source>
            <translation>Вопросы не экспортированы в %1:
%2</translation>
        </message>
        <message>
            <location filename="../BankActions.cpp" line="158" />
            <source>%1 questions exported to %2.</source>
            <translation>Вопросов экспортировано в %2: %1.</translation>
        </message>
    </context>
    <context>
        <name>BankFormats</name>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="24" />
            <source>cannot read: %1</source>
            <translation>не удаётся прочитать файл: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="31" />
            <source>cannot write: %1</source>
            <translation>не удаётся записать файл: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="73" />
            <source>is read only; a test cannot be written in it</source>
            <translation>формат только для чтения; тест в него не записать</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="89" />
            <source>unknown format; the formats are %1</source>
            <translation>неизвестный формат; есть такие форматы: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="96" />
            <source>cannot tell the format from the file name; name it with --from or --to (%1)</source>
            <translation>по имени файла не понять его формат; укажите формат в --from или --to (%1)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFile.cpp" line="26" />
            <source>not a regular file (a folder, a pipe or a device); a bank is a file</source>
            <translation>не обычный файл (папка, канал или устройство); банк вопросов — это файл</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFile.cpp" line="29" />
            <source>%1 MB; a question bank of over %2 MB is not read</source>
            <translation>%1 МБ; банк вопросов больше %2 МБ не читается</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFile.cpp" line="38" />
            <source>grew past %1 MB while it was read</source>
            <translation>вырос больше %1 МБ, пока его читали</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="45" />
            <source>Moodle XML</source>
            <translation>Moodle XML</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="47" />
            <source>Word processor document</source>
            <translation>Документ текстового редактора</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="49" />
            <source>JSON description</source>
            <translation>Описание JSON</translation>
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
            <translation>Простой текст</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="61" />
            <source>Spreadsheet CSV or TSV</source>
            <translation>Таблица CSV или TSV</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="89" />
            <source>cannot tell the format from the file name or its content; name it with --from or --to (%1)</source>
            <translation>формат не виден ни по имени файла, ни по содержимому; укажите его в --from или --to (%1)</translation>
        </message>
    </context>
    <context>
        <name>BankImport</name>
        <message>
            <location filename="../../authoring/formats/AikenFormat.cpp" line="44" />
            <source>free text (no options A), B), ...)</source>
            <translation>свободный ответ (нет вариантов A), B), ...)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="128" />
            <source>skipped: %1 "%2": %3</source>
            <translation>пропущен: %1 «%2»: %3</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="131" />
            <source>nothing imported; no file written</source>
            <translation>ничего не импортировано; файл не записан</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="5" />
            <source>line %1</source>
            <translation>строка %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="8" />
            <source>line %1, column %2</source>
            <translation>строка %1, столбец %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="12" />
            <source>paragraph %1</source>
            <translation>абзац %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/FilePositions.cpp" line="15" />
            <source>byte %1</source>
            <translation>байт %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="124" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="87" />
            <source>matching</source>
            <translation>на соответствие</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="133" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="85" />
            <source>short answer</source>
            <translation>короткий ответ</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="149" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="88" />
            <source>essay</source>
            <translation>эссе</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="151" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="86" />
            <source>numerical</source>
            <translation>числовой ответ</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="175" />
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="90" />
            <source>description</source>
            <translation>описание</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="89" />
            <source>embedded answers (cloze)</source>
            <translation>вложенные ответы (cloze)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="91" />
            <source>calculated</source>
            <translation>вычисляемый</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="92" />
            <source>drag and drop</source>
            <translation>перетаскивание</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="93" />
            <source>select missing words</source>
            <translation>выбор пропущенных слов</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="96" />
            <source>"%1"</source>
            <comment>a question type by its name in the file</comment>
            <translation>%1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="14" />
            <source>%1 question; a test holds only questions with one correct answer</source>
            <translation>вопрос типа «%1»; в тест входят только вопросы с одним верным ответом</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="19" />
            <source>several correct answers (partial marks); a test question has one correct answer</source>
            <translation>несколько верных ответов (частичные баллы); у вопроса теста верный ответ только один</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="22" />
            <source>no correct answer</source>
            <translation>нет верного ответа</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="24" />
            <source>%1 correct answers; a test question has one</source>
            <translation>верных ответов: %1; у вопроса теста верный ответ только один</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="26" />
            <source>%1 answers; a test question holds at most five</source>
            <translation>ответов: %1; у вопроса теста их не больше пяти</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="29" />
            <source>only one answer; a test question needs at least two</source>
            <translation>только один ответ; у вопроса теста их не меньше двух</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="35" />
            <source>a true/false question: two answers, the other three slots are empty</source>
            <translation>вопрос «верно или неверно»: два ответа, остальные три поля пусты</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="38" />
            <source>%1 answers; the other slots are empty</source>
            <translation>ответов: %1; остальные поля пусты</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="77" />
            <source>free text (no answers marked + or -)</source>
            <translation>свободный ответ (нет ответов, отмеченных + или -)</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="175" />
            <source>dropped: question %1 "%2": %3</source>
            <translation>потеряно: вопрос %1 «%2»: %3</translation>
        </message>
        <message numerus="yes">
            <location filename="../../authoring/formats/BankFormats.cpp" line="184" />
            <source>note: %n true/false question(s): two answers, the other three slots are empty</source>
            <translation>
                <numerusform>примечание: %n вопрос «верно/неверно»: два ответа, остальные три места пусты</numerusform>
                <numerusform>примечание: %n вопроса «верно/неверно»: два ответа, остальные три места пусты</numerusform>
                <numerusform>примечание: %n вопросов «верно/неверно»: два ответа, остальные три места пусты</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../authoring/formats/BankFormats.cpp" line="187" />
            <source>note: %n question(s) with fewer than five answers: the other slots are empty</source>
            <translation>
                <numerusform>примечание: у %n вопроса меньше пяти ответов, остальные места пусты</numerusform>
                <numerusform>примечание: у %n вопросов меньше пяти ответов, остальные места пусты</numerusform>
                <numerusform>примечание: у %n вопросов меньше пяти ответов, остальные места пусты</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="213" />
            <source>%1, read as %2</source>
            <translation>%1, формат: %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/BankFormats.cpp" line="214" />
            <source>%1: %2 questions imported, %3 skipped, %4 with something dropped</source>
            <translation>%1 — импортировано вопросов: %2, пропущено: %3, с потерями: %4</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="44" />
            <source>and %1 more dropped</source>
            <translation>и ещё потеряно: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="49" />
            <source>%1 answers; kept the correct one and the first four wrong ones</source>
            <translation>ответов: %1; оставлены верный и первые четыре неверных</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="87" />
            <source>picture missing, the bank does not hold it: %1</source>
            <translation>рисунка нет в банке: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="91" />
            <source>picture dropped, its data cannot be read: %1</source>
            <translation>рисунок убран, его данные не читаются: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="96" />
            <source>audio dropped: %1</source>
            <translation>звук убран: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="98" />
            <source>video dropped: %1</source>
            <translation>видео убрано: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/QuestionRules.cpp" line="99" />
            <source>file dropped, a test shows only pictures: %1</source>
            <translation>файл убран, тест показывает только рисунки: %1</translation>
        </message>
        <message numerus="yes">
            <location filename="../../authoring/formats/QuestionRules.cpp" line="104" />
            <source>%n picture(s) dropped beyond the most one text keeps</source>
            <translation>
                <numerusform>убрано рисунков сверх предела одного текста: %n</numerusform>
                <numerusform>убрано рисунков сверх предела одного текста: %n</numerusform>
                <numerusform>убрано рисунков сверх предела одного текста: %n</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BankReader</name>
        <message>
            <location filename="../BankReader.cpp" line="32" />
            <source>Import questions</source>
            <translation>Импорт вопросов</translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="33" />
            <source>Nothing was imported from %1:
%2</source>
            <translation>Из %1 ничего не импортировано:
%2</translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="74" />
            <source>Reading %1…</source>
            <translation>Чтение %1…</translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="74" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message numerus="yes">
            <location filename="../BankReader.cpp" line="81" />
            <source>Reading %1: %n question(s) so far…</source>
            <translation>
                <numerusform>Чтение %1: прочитан %n вопрос…</numerusform>
                <numerusform>Чтение %1: прочитано %n вопроса…</numerusform>
                <numerusform>Чтение %1: прочитано %n вопросов…</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../BankReader.cpp" line="91" />
            <source>%1 questions imported, %2 skipped, %3 with something dropped.</source>
            <translation>Импортировано вопросов: %1, пропущено: %2, с потерями: %3.</translation>
        </message>
    </context>
    <context>
        <name>CsvFormat</name>
        <message>
            <location filename="../../authoring/formats/CsvFormat.cpp" line="70" />
            <source>a quoted cell is never closed</source>
            <translation>ячейка, открытая кавычкой, не закрыта</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/CsvFormat.cpp" line="105" />
            <source>no rows of question, correct answer and wrong answers</source>
            <translation>нет строк из вопроса, верного ответа и неверных ответов</translation>
        </message>
    </context>
    <context>
        <name>EditedTest</name>
        <message>
            <location filename="../EditedTest.cpp" line="175" />
            <source>Add question</source>
            <translation>Добавление вопроса</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="181" />
            <source>Duplicate question</source>
            <translation>Копия вопроса</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="6" />
            <source>Change settings</source>
            <translation>Изменение настроек</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="31" />
            <source>Delete question</source>
            <translation>Удаление вопроса</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="34" />
            <source>Import questions</source>
            <translation>Импорт вопросов</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="37" />
            <source>Move question</source>
            <translation>Перемещение вопроса</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="40" />
            <source>Edit text</source>
            <translation>Правка текста</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="244" />
            <source>The import lost: %1</source>
            <translation>Импорт потерял: %1</translation>
        </message>
        <message>
            <location filename="../EditedTest.cpp" line="250" />
            <source>Imported with a warning: %1</source>
            <translation>Импортирован с предупреждением: %1</translation>
        </message>
    </context>
    <context>
        <name>FileActions</name>
        <message>
            <location filename="../FileActions.cpp" line="54" />
            <location filename="../FileActions.cpp" line="64" />
            <source>Open test</source>
            <translation>Открыть тест</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="65" />
            <source>Cannot open %1:
%2</source>
            <translation>Не удалось открыть %1:
%2</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="92" />
            <source>Save test</source>
            <translation>Сохранить тест</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="93" />
            <source>The test was not saved to %1; the file there is unchanged.
%2</source>
            <translation>Тест не сохранён в %1; прежний файл не изменён.
%2</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="32" />
            <location filename="../FileActions.cpp" line="162" />
            <source>Restore unsaved test</source>
            <translation>Восстановить несохранённый тест</translation>
        </message>
        <message>
            <location filename="../FileActions.cpp" line="162" />
            <source>The unsaved copy cannot be read.</source>
            <translation>Несохранённую копию не удалось прочитать.</translation>
        </message>
    </context>
    <context>
        <name>FileTypes</name>
        <message>
            <location filename="../FileTypes.cpp" line="25" />
            <source>All files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <location filename="../FileTypes.cpp" line="30" />
            <source>Tests (*.qzt)</source>
            <translation>Тесты (*.qzt)</translation>
        </message>
        <message>
            <location filename="../FileTypes.cpp" line="33" />
            <source>Tests and question banks (%1)</source>
            <translation>Тесты и банки вопросов (%1)</translation>
        </message>
        <message>
            <location filename="../FileTypes.cpp" line="37" />
            <source>Question banks (%1)</source>
            <translation>Банки вопросов (%1)</translation>
        </message>
    </context>
    <context>
        <name>FormatToolBar</name>
        <message>
            <location filename="../FormatToolBar.cpp" line="31" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="33" />
            <source>Bold</source>
            <translation>Полужирный</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="39" />
            <source>Italic</source>
            <translation>Курсив</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="45" />
            <source>Underline</source>
            <translation>Подчёркнутый</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="51" />
            <source>Subscript</source>
            <translation>Нижний индекс</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="53" />
            <source>Superscript</source>
            <translation>Верхний индекс</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="59" />
            <source>Font</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="67" />
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="78" />
            <source>Colour</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="84" />
            <source>Paragraph</source>
            <translation>Абзац</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="90" />
            <source>Left</source>
            <translation>По левому краю</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="91" />
            <source>Centre</source>
            <translation>По центру</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="92" />
            <source>Right</source>
            <translation>По правому краю</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="93" />
            <source>Justify</source>
            <translation>По ширине</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="108" />
            <source>Bulleted list</source>
            <translation>Маркированный список</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="109" />
            <source>Numbered list</source>
            <translation>Нумерованный список</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="223" />
            <source>Paste picture</source>
            <translation>Вставить рисунок</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="127" />
            <source>Symbol</source>
            <translation>Символ</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="122" />
            <source>Picture</source>
            <translation>Рисунок</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="123" />
            <source>From a file…</source>
            <translation>Из файла…</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="124" />
            <source>Paste from the clipboard</source>
            <translation>Из буфера обмена</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="194" />
            <source>Text colour</source>
            <translation>Цвет текста</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="202" />
            <location filename="../FormatToolBar.cpp" line="214" />
            <source>Insert picture</source>
            <translation>Вставка рисунка</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="203" />
            <source>Pictures (*.png *.jpg *.jpeg)</source>
            <translation>Рисунки (*.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="214" />
            <source>%1 is not a PNG or JPEG picture.</source>
            <translation>%1 — не рисунок PNG или JPEG.</translation>
        </message>
        <message>
            <location filename="../FormatToolBar.cpp" line="223" />
            <source>The clipboard holds no picture.</source>
            <translation>В буфере обмена нет рисунка.</translation>
        </message>
    </context>
    <context>
        <name>GiftFormat</name>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="55" />
            <source>the answers' '{' is never closed by '}'</source>
            <translation>скобка «{» перед ответами не закрыта скобкой «}»</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="166" />
            <source>the title's '::' is never closed</source>
            <translation>название после «::» не закрыто вторым «::»</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/GiftFormat.cpp" line="208" />
            <source>no GIFT questions in the file</source>
            <translation>в файле нет вопросов GIFT</translation>
        </message>
    </context>
    <context>
        <name>ItemAnalysisView</name>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="24" />
            <source>sample too small</source>
            <translation>мало ответов</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="26" />
            <source>too easy</source>
            <translation>слишком лёгкий</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="27" />
            <source>too hard</source>
            <translation>слишком трудный</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="28" />
            <source>likely wrong key</source>
            <translation>возможно, неверный ключ</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="39" />
            <source>%1 questions an attempt, over %2 attempts: mean %3, median %4, standard deviation %5, skewness %6, kurtosis %7; alpha %8, error ratio %9%, standard error of measurement %10.</source>
            <translation>%1 вопросов в попытке, по %2 попыткам: среднее %3, медиана %4, стандартное отклонение %5, асимметрия %6, эксцесс %7; альфа %8, доля ошибки %9%, стандартная ошибка измерения %10.</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="48" />
            <source>Questions are drawn %1 at a time from a pool of %2, so each was answered by few students: read its figures with care.</source>
            <translation>Вопросы выбираются по %1 из %2, поэтому на каждый ответило мало учащихся: к его показателям относитесь осторожно.</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="60" />
            <source>Row</source>
            <translation>Строка</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="60" />
            <source>Asked</source>
            <translation>Задан</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="61" />
            <source>Facility</source>
            <translation>Лёгкость</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="61" />
            <source>SD</source>
            <translation>СО</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="62" />
            <source>Discrimination</source>
            <translation>Различающая сила</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="62" />
            <source>Efficiency</source>
            <translation>Эффективность</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="63" />
            <source>Upper/lower</source>
            <translation>Верх/низ</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="63" />
            <source>Alpha if deleted</source>
            <translation>Альфа без вопроса</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="64" />
            <source>Right (1)</source>
            <translation>Верный (1)</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="64" />
            <source>Wrong 2</source>
            <translation>Неверный 2</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="65" />
            <source>Wrong 3</source>
            <translation>Неверный 3</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="65" />
            <source>Wrong 4</source>
            <translation>Неверный 4</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="66" />
            <source>Wrong 5</source>
            <translation>Неверный 5</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="66" />
            <source>Unanswered</source>
            <translation>Без ответа</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="67" />
            <source>Flags</source>
            <translation>Отметки</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="68" />
            <source>Question</source>
            <translation>Вопрос</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="103" />
            <source>Attempts</source>
            <translation>Попытки</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="113" />
            <source>Score distribution, percent</source>
            <translation>Распределение результатов, процент</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="133" />
            <source>Item analysis</source>
            <translation>Анализ вопросов</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="144" />
            <source>Flag questions answered at least</source>
            <translation>Отмечать вопросы, на которые ответили не меньше</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="149" />
            <source>times; below that a row says its sample is too small.</source>
            <translation>раз; иначе в строке сказано, что ответов мало.</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="184" />
            <source>%1 (%2 attempts)</source>
            <translation>%1 (попыток: %2)</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="128" />
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <location filename="../journal/ItemAnalysisView.cpp" line="142" />
            <source>Discrimination: point-biserial correlation of the question with the rest of the score. Answers: times chosen (by the upper/middle/lower third of the class by score).</source>
            <translation>Различающая сила: точечно-бисериальная корреляция вопроса с остальным результатом. Ответы: сколько раз выбран (верхней/средней/нижней третью класса по результату).</translation>
        </message>
    </context>
    <context>
        <name>JournalTableModel</name>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="71" />
            <source>Date</source>
            <translation>Дата</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="72" />
            <source>Last name</source>
            <translation>Фамилия</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="73" />
            <source>First name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="74" />
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="75" />
            <source>Test</source>
            <translation>Тест</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="76" />
            <source>Time spent</source>
            <translation>Время</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="77" />
            <source>Correct / asked</source>
            <translation>Верно / задано</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="78" />
            <source>Points</source>
            <translation>Баллы</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="79" />
            <source>Percent</source>
            <translation>Процент</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="80" />
            <source>Mark</source>
            <translation>Оценка</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="70" />
            <source>Focus losses</source>
            <translation>Уходы из окна теста</translation>
        </message>
        <message numerus="yes">
            <location filename="../journal/JournalTableModel.cpp" line="70" />
            <source>%n loss(es)</source>
            <translation>
                <numerusform>%n уход</numerusform>
                <numerusform>%n ухода</numerusform>
                <numerusform>%n уходов</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="71" />
            <source>%1 s</source>
            <translation>%1 с</translation>
        </message>
        <message>
            <location filename="../journal/JournalTableModel.cpp" line="74" />
            <source>%1: away %2 s</source>
            <translation>%1: вне окна %2 с</translation>
        </message>
        <message>
            <source>not checked</source>
            <translation>не проверено</translation>
        </message>
        <message>
            <source>confirmed</source>
            <translation>подтверждено</translation>
        </message>
        <message>
            <source>unsigned</source>
            <translation>не подписано</translation>
        </message>
        <message>
            <source>altered</source>
            <translation>изменено</translation>
        </message>
        <message>
            <source>%1, only in a local copy</source>
            <translation>%1, только в локальной копии</translation>
        </message>
        <message>
            <source>Signature</source>
            <translation>Подпись</translation>
        </message>
    </context>
    <context>
        <name>JournalWidget</name>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="260" />
            <source>Reading the results files...</source>
            <translation>Чтение файлов результатов...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="261" />
            <source>Journal</source>
            <translation>Журнал</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="509" />
            <source>Exporting the journal...</source>
            <translation>Экспорт журнала...</translation>
        </message>
        <message>
            <location filename="../journal/JournalHarness.cpp" line="11" />
            <source>Quizzard: results journal</source>
            <translation>Quizzard: журнал результатов</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="54" />
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="116" />
            <source>Results folder:</source>
            <translation>Папка результатов:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="120" />
            <source>Recent folders</source>
            <translation>Недавние папки</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="125" />
            <source>Open folder...</source>
            <translation>Открыть папку...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="135" />
            <source>Tests folder:</source>
            <translation>Папка тестов:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="140" />
            <source>Tests folder...</source>
            <translation>Папка тестов...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="150" />
            <source>From</source>
            <translation>С</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="158" />
            <source>Name search</source>
            <translation>Поиск по имени</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="162" />
            <source>to</source>
            <translation>по</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="164" />
            <source>Group:</source>
            <translation>Группа:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="166" />
            <source>Test:</source>
            <translation>Тест:</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="189" />
            <source>Attempt...</source>
            <translation>Попытка...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="193" />
            <source>Item analysis...</source>
            <translation>Анализ вопросов...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="194" />
            <source>Question matrix...</source>
            <translation>Матрица ответов...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="195" />
            <source>Paper variants...</source>
            <translation>Бумажные варианты...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="196" />
            <source>Mark scales...</source>
            <translation>Шкалы оценок...</translation>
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
            <translation>Таблица (*.xlsx)</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="200" />
            <source>Matrix CSV...</source>
            <translation>Матрица CSV...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="201" />
            <source>Student pages</source>
            <translation>Страницы учащихся</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="202" />
            <source>The class report adds a page per attempt, each question with the answer chosen</source>
            <translation>Отчёт по классу добавляет страницу на каждую попытку: каждый вопрос с выбранным ответом</translation>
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
            <translation>Печать...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="227" />
            <source>Results folder</source>
            <translation>Папка результатов</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="239" />
            <source>Tests folder</source>
            <translation>Папка тестов</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="245" />
            <source>looking for tests...</source>
            <translation>поиск тестов...</translation>
        </message>
        <message numerus="yes">
            <location filename="../journal/JournalWidget.cpp" line="249" />
            <source>%n test(s) found</source>
            <translation>
                <numerusform>найден %n тест</numerusform>
                <numerusform>найдено %n теста</numerusform>
                <numerusform>найдено %n тестов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../journal/JournalWidget.cpp" line="250" />
            <source>, %n not read</source>
            <translation>
                <numerusform>, %n не прочитан</numerusform>
                <numerusform>, %n не прочитано</numerusform>
                <numerusform>, %n не прочитано</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="291" />
            <source>Shown: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</source>
            <translation>Показано: %1. Среднее: %2%. Медиана: %3%. Оценки: 5 — %4, 4 — %5, 3 — %6, 2 — %7.</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="297" />
            <source>Skipped, not whole records: %1</source>
            <translation>Пропущено, не целые записи: %1</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="298" />
            <source> and %1 more</source>
            <translation> и ещё %1</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="324" />
            <source>No question texts for %1: no test of that title in the tests folder could be read.</source>
            <translation>Нет текстов вопросов для %1: в папке тестов не удалось прочитать тест с таким названием.</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="400" />
            <location filename="../journal/JournalWidget.cpp" line="404" />
            <location filename="../journal/JournalWidget.cpp" line="408" />
            <location filename="../journal/JournalWidget.cpp" line="412" />
            <location filename="../journal/JournalWidget.cpp" line="416" />
            <location filename="../journal/JournalWidget.cpp" line="417" />
            <source>Paper variants</source>
            <translation>Бумажные варианты</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="400" />
            <source>Choose a test in the filter first.</source>
            <translation>Сначала выберите тест в фильтре.</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="438" />
            <source>Print attempt...</source>
            <translation>Печать попытки...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="439" />
            <source>Attempt as PDF...</source>
            <translation>Попытка в PDF...</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="449" />
            <source>Attempt as PDF</source>
            <translation>Попытка в PDF</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="424" />
            <source>journal</source>
            <translation>журнал</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="425" />
            <source>Export the journal as shown</source>
            <translation>Экспорт показанного журнала</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="429" />
            <location filename="../journal/JournalWidget.cpp" line="455" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="429" />
            <location filename="../journal/JournalWidget.cpp" line="455" />
            <source>Could not export: %1</source>
            <translation>Не удалось экспортировать: %1</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="361" />
            <source>as it is now</source>
            <translation>в нынешнем виде</translation>
        </message>
        <message>
            <location filename="../journal/JournalWidget.cpp" line="362" />
            <source>version of %1</source>
            <translation>версия от %1</translation>
        </message>
        <message>
            <source>Signed only</source>
            <translation>Только подписанные</translation>
        </message>
        <message>
            <source>Only records the results helper signed and nobody changed since</source>
            <translation>Только записи, подписанные при сохранении и с тех пор не изменённые</translation>
        </message>
        <message>
            <source>Results files changed behind the journal; the attempts read before are still shown: %1</source>
            <translation>Файлы результатов изменены в обход журнала; прочитанные ранее попытки по-прежнему показаны: %1</translation>
        </message>
    </context>
    <context>
        <name>JsonDescription</name>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="40" />
            <source>expected a whole number</source>
            <translation>ожидалось целое число</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="42" />
            <source>must be %1 to %2</source>
            <translation>должно быть от %1 до %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="49" />
            <source>expected true or false</source>
            <translation>ожидалось true или false</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="63" />
            <source>picture %1 is neither .png nor .jpg</source>
            <translation>рисунок %1 — не .png и не .jpg</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="66" />
            <source>picture %1 is not a file</source>
            <translation>рисунок %1 — не файл</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="69" />
            <source>cannot read picture %1: %2</source>
            <translation>не удаётся прочитать рисунок %1: %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="76" />
            <source>picture %1 is not a readable %2 image</source>
            <translation>рисунок %1 не читается как изображение %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="83" />
            <source>expected a text, or an object with "rtf", "text" or "image"</source>
            <translation>ожидался текст или объект с "rtf", "text" или "image"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="86" />
            <source>"rtf" must be a text</source>
            <translation>"rtf" должен быть текстом</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="90" />
            <source>"text" must be a text</source>
            <translation>"text" должен быть текстом</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="92" />
            <source>expected "rtf", "text" or "image"</source>
            <translation>ожидался "rtf", "text" или "image"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="95" />
            <source>"image" must name a .png or .jpg file</source>
            <translation>"image" должен называть файл .png или .jpg</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="105" />
            <source>expected an object with "question" and "answers"</source>
            <translation>ожидался объект с "question" и "answers"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="107" />
            <source>"question" is missing</source>
            <translation>нет "question"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="111" />
            <source>expected %1 answers, the first one correct</source>
            <translation>ожидалось ответов: %1, первый — верный</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="121" />
            <source>not valid JSON at byte %1: %2</source>
            <translation>не JSON: байт %1: %2</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="123" />
            <source>expected an object with "title", "settings" and "questions"</source>
            <translation>ожидался объект с "title", "settings" и "questions"</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="138" />
            <source>expected a text</source>
            <translation>ожидался текст</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="140" />
            <source>longer than 255 characters</source>
            <translation>длиннее 255 символов</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="143" />
            <source>expected an object</source>
            <translation>ожидался объект</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="152" />
            <source>expected a list of questions</source>
            <translation>ожидался список вопросов</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/Description.cpp" line="158" />
            <source>%1 questions given; a test of %2 needs at least %3</source>
            <translation>вопросов дано: %1; для теста из %2 вопросов нужно не меньше %3</translation>
        </message>
    </context>
    <context>
        <name>MarkScaleDialog</name>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="33" />
            <location filename="../journal/MarkScaleDialog.cpp" line="161" />
            <source>Mark scales</source>
            <translation>Шкалы оценок</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="35" />
            <source>The lowest percent of right answers for each mark; below the threshold for 3 the mark is 2. Thresholds lie between 0 and 100 and fall from 5 to 3.</source>
            <translation>Наименьший процент верных ответов для каждой оценки; ниже порога для 3 ставится 2. Пороги лежат от 0 до 100 и убывают от 5 к 3.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>Test</source>
            <translation>Тест</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>5 from, %</source>
            <translation>5 от, %</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>4 from, %</source>
            <translation>4 от, %</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="40" />
            <source>3 from, %</source>
            <translation>3 от, %</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="45" />
            <source>Default: every other test</source>
            <translation>По умолчанию: все прочие тесты</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="55" />
            <source>Test title</source>
            <translation>Название теста</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="56" />
            <source>Add a scale for this test</source>
            <translation>Добавить шкалу для теста</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="57" />
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="58" />
            <source>Usual scale</source>
            <translation>Обычная шкала</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="59" />
            <source>5 from 85%, 4 from 65%, 3 from 45%</source>
            <translation>5 от 85%, 4 от 65%, 3 от 45%</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="122" />
            <source>The default scale</source>
            <translation>Шкала по умолчанию</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="122" />
            <source>The scale of "%1"</source>
            <translation>Шкала теста «%1»</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="123" />
            <source>Row %1 has no test title.</source>
            <translation>В строке %1 нет названия теста.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="124" />
            <source>"%1" has two scales; keep one.</source>
            <translation>У теста «%1» две шкалы; оставьте одну.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="130" />
            <source>%1: "%2" is not a number.</source>
            <translation>%1: «%2» — не число.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="135" />
            <source>%1: every threshold must lie between 0 and 100.</source>
            <translation>%1: каждый порог должен лежать от 0 до 100.</translation>
        </message>
        <message>
            <location filename="../journal/MarkScaleDialog.cpp" line="137" />
            <source>%1: the thresholds must fall from 5 to 3, the one for 5 highest.</source>
            <translation>%1: пороги должны убывать от 5 к 3, порог для 5 — наибольший.</translation>
        </message>
    </context>
    <context>
        <name>MoodleXmlFormat</name>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="73" />
            <source>the answer's fraction is not a number</source>
            <translation>доля баллов за ответ (fraction) — не число</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="121" />
            <source>not well-formed XML: %1</source>
            <translation>ошибка в разметке XML: %1</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="124" />
            <source>not a Moodle XML question bank: expected &lt;quiz&gt;</source>
            <translation>это не банк вопросов Moodle XML: ожидался элемент &lt;quiz&gt;</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/MoodleXmlFormat.cpp" line="193" />
            <source>elements nested deeper than %1</source>
            <translation>элементы вложены глубже %1 уровней</translation>
        </message>
    </context>
    <context>
        <name>QuestionEditor</name>
        <message>
            <location filename="../QuestionEditor.cpp" line="23" />
            <source>Question</source>
            <translation>Вопрос</translation>
        </message>
        <message>
            <location filename="../QuestionEditor.cpp" line="24" />
            <source>Correct answer</source>
            <translation>Правильный ответ</translation>
        </message>
        <message>
            <location filename="../QuestionEditor.cpp" line="25" />
            <source>Answer %1</source>
            <translation>Ответ %1</translation>
        </message>
    </context>
    <context>
        <name>QuestionList</name>
        <message>
            <location filename="../QuestionList.cpp" line="32" />
            <source>Search questions</source>
            <translation>Поиск по вопросам</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="40" />
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="41" />
            <source>Duplicate</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="42" />
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="43" />
            <source>Up</source>
            <translation>Вверх</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="44" />
            <source>Down</source>
            <translation>Вниз</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="28" />
            <source>Problems only</source>
            <translation>Только проблемы</translation>
        </message>
        <message>
            <location filename="../QuestionList.cpp" line="36" />
            <source>Show only the questions marked with a problem; F8 goes to the next one</source>
            <translation>Показывать только вопросы с проблемами; F8 переходит к следующему</translation>
        </message>
    </context>
    <context>
        <name>QuestionMatrixView</name>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="39" />
            <source>Student</source>
            <translation>Учащийся</translation>
        </message>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="41" />
            <source>Total</source>
            <translation>Итого</translation>
        </message>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="65" />
            <source>Question matrix</source>
            <translation>Матрица ответов</translation>
        </message>
        <message>
            <location filename="../journal/QuestionMatrixView.cpp" line="67" />
            <source>1 right, 0 wrong, - unanswered; an empty cell was not asked. A column's tip is its question.</source>
            <translation>1 верно, 0 неверно, - без ответа; пустая клетка — вопрос не задавался. Подсказка столбца — его вопрос.</translation>
        </message>
    </context>
    <context>
        <name>QuestionPreview</name>
        <message>
            <location filename="../QuestionPreview.cpp" line="13" />
            <source>Preview</source>
            <translation>Просмотр</translation>
        </message>
    </context>
    <context>
        <name>QuestionProblems</name>
        <message>
            <location filename="../QuestionProblems.cpp" line="41" />
            <source>The question is empty</source>
            <translation>Пустой вопрос</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="53" />
            <source>Two answers are equal</source>
            <translation>Два одинаковых ответа</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="54" />
            <source>A picture is larger than 1 MB</source>
            <translation>Рисунок больше 1 МБ</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="67" />
            <source>The right answer (answer 1) is empty</source>
            <translation>Правильный ответ (ответ 1) пуст</translation>
        </message>
        <message>
            <location filename="../QuestionProblems.cpp" line="69" />
            <source>An empty answer stands before a filled one</source>
            <translation>Пустой ответ стоит перед заполненным</translation>
        </message>
        <message numerus="yes">
            <location filename="../QuestionProblems.cpp" line="72" />
            <source>%n answer(s); the other boxes stay empty</source>
            <translation>
                <numerusform>%n ответ; остальные поля пусты</numerusform>
                <numerusform>%n ответа; остальные поля пусты</numerusform>
                <numerusform>%n ответов; остальные поля пусты</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Reports</name>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="20" />
            <source>5 from %1%, 4 from %2%, 3 from %3%</source>
            <translation>5 от %1%, 4 от %2%, 3 от %3%</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="33" />
            <location filename="../../reports/ClassReport.cpp" line="219" />
            <source>Class report</source>
            <translation>Отчёт по классу</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="34" />
            <source>Test: %1</source>
            <translation>Тест: %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="35" />
            <source>Group: %1</source>
            <translation>Группа: %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="37" />
            <source>Dates: %1 to %2</source>
            <translation>Даты: с %1 по %2</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="39" />
            <source>Marks: %1</source>
            <translation>Оценки: %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="44" />
            <source>Made %1</source>
            <translation>Составлен %1</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="54" />
            <source>Attempts: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.</source>
            <translation>Попыток: %1. Среднее: %2%. Медиана: %3%. Оценки: 5 — %4, 4 — %5, 3 — %6, 2 — %7.</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="61" />
            <source>%1: %2 questions an attempt, over %3 attempts: mean %4, median %5, standard deviation %6, skewness %7, kurtosis %8, alpha %9, error ratio %10%, standard error %11.</source>
            <translation>%1: %2 вопросов в попытке, по %3 попыткам: среднее %4, медиана %5, стандартное отклонение %6, асимметрия %7, эксцесс %8, альфа %9, доля ошибки %10%, стандартная ошибка %11.</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="108" />
            <location filename="../../reports/JournalXlsx.cpp" line="14" />
            <location filename="../../reports/JournalXlsx.cpp" line="23" />
            <source>Date</source>
            <translation>Дата</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="108" />
            <location filename="../../reports/JournalXlsx.cpp" line="14" />
            <location filename="../../reports/JournalXlsx.cpp" line="21" />
            <source>Last name</source>
            <translation>Фамилия</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="108" />
            <location filename="../../reports/JournalXlsx.cpp" line="15" />
            <location filename="../../reports/JournalXlsx.cpp" line="22" />
            <source>First name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="109" />
            <location filename="../../reports/JournalXlsx.cpp" line="15" />
            <location filename="../../reports/JournalXlsx.cpp" line="23" />
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="109" />
            <location filename="../../reports/JournalXlsx.cpp" line="16" />
            <location filename="../../reports/JournalXlsx.cpp" line="57" />
            <source>Test</source>
            <translation>Тест</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="109" />
            <location filename="../../reports/JournalXlsx.cpp" line="16" />
            <source>Time spent</source>
            <translation>Время</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="110" />
            <location filename="../../reports/JournalXlsx.cpp" line="17" />
            <source>Correct</source>
            <translation>Верно</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="110" />
            <location filename="../../reports/JournalXlsx.cpp" line="18" />
            <source>Points</source>
            <translation>Баллы</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="110" />
            <location filename="../../reports/JournalXlsx.cpp" line="18" />
            <source>Percent</source>
            <translation>Процент</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="111" />
            <location filename="../../reports/JournalXlsx.cpp" line="19" />
            <source>Mark</source>
            <translation>Оценка</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="146" />
            <source>Student</source>
            <translation>Учащийся</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="152" />
            <location filename="../../reports/JournalXlsx.cpp" line="103" />
            <source>Total</source>
            <translation>Итого</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="173" />
            <source>Question matrix: %1 (1 right, 0 wrong, - unanswered, empty not asked)</source>
            <translation>Матрица ответов: %1 (1 верно, 0 неверно, - без ответа, пусто — не задан)</translation>
        </message>
        <message>
            <location filename="../../reports/ClassReport.cpp" line="190" />
            <source>Class report, %1</source>
            <translation>Отчёт по классу, %1</translation>
        </message>
        <message>
            <location filename="../../reports/JournalXlsx.cpp" line="17" />
            <source>Asked</source>
            <translation>Задано</translation>
        </message>
        <message>
            <location filename="../../reports/JournalXlsx.cpp" line="128" />
            <source>the spreadsheet library could not start</source>
            <translation>библиотека электронных таблиц не запустилась</translation>
        </message>
        <message>
            <location filename="../../reports/JournalXlsx.cpp" line="146" />
            <location filename="../../reports/JournalXlsx.cpp" line="154" />
            <source>Journal</source>
            <translation>Журнал</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="49" />
            <source>%1, variant %2</source>
            <translation>%1, вариант %2</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="57" />
            <source>Question %1</source>
            <translation>Вопрос %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="77" />
            <source>Answer sheet, variant %1</source>
            <translation>Бланк ответов, вариант %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="78" />
            <source>Name: ______________________________   Group: __________   Date: __________</source>
            <translation>Фамилия, имя: ______________________________   Группа: __________   Дата: __________</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="81" />
            <location filename="../../reports/PaperVariants.cpp" line="121" />
            <source>Question</source>
            <translation>Вопрос</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="93" />
            <source>variant %1</source>
            <translation>вариант %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="94" />
            <source>Name: ______________________________   Group: __________</source>
            <translation>Фамилия, имя: ______________________________   Группа: __________</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="100" />
            <source>%1, answer key</source>
            <translation>%1, ключ ответов</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="113" />
            <source>Answer key: %1</source>
            <translation>Ключ ответов: %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="114" />
            <source>The number of the right answer of each question, per variant.</source>
            <translation>Номер верного ответа на каждый вопрос по вариантам.</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="119" />
            <source>Variant %1</source>
            <translation>Вариант %1</translation>
        </message>
        <message>
            <location filename="../../reports/PaperVariants.cpp" line="121" />
            <source>Answer</source>
            <translation>Ответ</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="15" />
            <source>unanswered</source>
            <translation>без ответа</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="16" />
            <source>right</source>
            <translation>верно</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="16" />
            <source>wrong</source>
            <translation>неверно</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="32" />
            <source>Group %1, test "%2"</source>
            <translation>Группа %1, тест «%2»</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="33" />
            <source>%1, time spent %2</source>
            <translation>%1, время %2</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="34" />
            <source>%1 of %2 correct (%3%), %4 points, mark %5</source>
            <translation>верно %1 из %2 (%3%), баллов %4, оценка %5</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="56" />
            <source>chosen, right</source>
            <translation>выбран, верно</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="56" />
            <source>chosen, wrong</source>
            <translation>выбран, неверно</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="57" />
            <source>right answer</source>
            <translation>верный ответ</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="67" />
            <source>Question %1 (row %2): %3</source>
            <translation>Вопрос %1 (строка %2): %3</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="72" />
            <source>Answer chosen: %1 (box %2)</source>
            <translation>Выбран ответ %1 (поле %2)</translation>
        </message>
        <message>
            <location filename="../../reports/StudentReport.cpp" line="86" />
            <source>The test file was not found: questions are shown by their row.</source>
            <translation>Файл теста не найден: вопросы показаны номерами строк.</translation>
        </message>
        <message>
            <location filename="../../reports/WholeFile.cpp" line="13" />
            <source>cannot write %1: %2</source>
            <translation>не удаётся записать %1: %2</translation>
        </message>
    </context>
    <context>
        <name>SettingsPanel</name>
        <message>
            <location filename="../SettingsPanel.cpp" line="16" />
            <source>Allow return to answered questions</source>
            <translation>Разрешить возврат к отвеченным вопросам</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="17" />
            <source>Show the score during the test</source>
            <translation>Показывать результат во время теста</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="30" />
            <source>0 — the test ends at once</source>
            <translation>0 — тест сразу заканчивается</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="35" />
            <source>The name students see in the list of tests. When empty, the file name is shown.</source>
            <translation>Название, которое ученики видят в списке тестов. Если оно пустое, показывается имя файла.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="36" />
            <source>How many questions one student gets, drawn at random from the file. The file must hold more questions than this.</source>
            <translation>Сколько вопросов получает один ученик; они выбираются из файла случайно. В файле должно быть больше вопросов.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="38" />
            <source>Time for the whole test in minutes, up to 23 h 59 min. With 0 the time is over as soon as the test starts.</source>
            <translation>Время на весь тест в минутах, до 23 ч 59 мин. При 0 время кончается сразу после начала теста.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="40" />
            <source>Points for each correct answer, in steps of one tenth.</source>
            <translation>Баллы за каждый правильный ответ, с точностью до десятой.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="41" />
            <source>Students may go back to questions they have already answered.</source>
            <translation>Ученики могут вернуться к вопросам, на которые уже ответили.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="42" />
            <source>Students see their score while they take the test.</source>
            <translation>Ученики видят свой результат во время теста.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="45" />
            <source>Title:</source>
            <translation>Название:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="46" />
            <source>Questions per test:</source>
            <translation>Вопросов в тесте:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="48" />
            <source>Minutes:</source>
            <translation>Минут:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="49" />
            <source>Points per answer:</source>
            <translation>Баллов за ответ:</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="94" />
            <source>The student program will accept this test: %1 questions in the file, %2 per test.</source>
            <translation>Программа ученика примет этот тест: в файле %1 вопросов, в тесте %2.</translation>
        </message>
        <message>
            <location filename="../SettingsPanel.cpp" line="96" />
            <source>The student program will not accept this test: the file needs more questions than a test asks (%1 in the file, %2 per test).</source>
            <translation>Программа ученика не примет этот тест: в файле должно быть больше вопросов, чем в тесте (в файле %1, в тесте %2).</translation>
        </message>
    </context>
    <context>
        <name>TeacherDialogs</name>
        <message>
            <location filename="../TeacherDialogs.cpp" line="44" />
            <source>Unsaved changes</source>
            <translation>Несохранённые изменения</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="44" />
            <source>The test has unsaved changes. Save them?</source>
            <translation>В тесте есть несохранённые изменения. Сохранить их?</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="46" />
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="47" />
            <source>Discard</source>
            <translation>Не сохранять</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="48" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="57" />
            <source>Restore unsaved test</source>
            <translation>Восстановить несохранённый тест</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="58" />
            <source>The editor closed without saving a test last time. Restore the unsaved copy?</source>
            <translation>В прошлый раз редактор закрылся, не сохранив тест. Восстановить несохранённую копию?</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="63" />
            <source>Questions deleted or moved</source>
            <translation>Вопросы удалены или переставлены</translation>
        </message>
        <message numerus="yes">
            <location filename="../TeacherDialogs.cpp" line="64" />
            <source>The results folder holds %n attempt(s) of the test "%1". This save deletes or moves questions, so the rows those results name would hold other questions.</source>
            <translation>
                <numerusform>В папке результатов %n попытка теста «%1». Это сохранение удаляет или переставляет вопросы, и строки, на которые ссылаются эти результаты, окажутся другими вопросами.</numerusform>
                <numerusform>В папке результатов %n попытки теста «%1». Это сохранение удаляет или переставляет вопросы, и строки, на которые ссылаются эти результаты, окажутся другими вопросами.</numerusform>
                <numerusform>В папке результатов %n попыток теста «%1». Это сохранение удаляет или переставляет вопросы, и строки, на которые ссылаются эти результаты, окажутся другими вопросами.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="68" />
            <source>Save as a new test: this file stays as the students saw it, and the changes go to a new file with a new title.
Save anyway: the file is replaced; the journal shows earlier attempts with the version kept in the versions folder.</source>
            <translation>Сохранить как новый тест: этот файл останется таким, каким его видели ученики, а изменения уйдут в новый файл с новым названием.
Всё равно сохранить: файл будет заменён; журнал покажет прежние попытки по версии, сохранённой в папке версий.</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="71" />
            <source>Save as a new test...</source>
            <translation>Сохранить как новый тест...</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="72" />
            <source>Save anyway</source>
            <translation>Всё равно сохранить</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="79" />
            <source>Save as a new test</source>
            <translation>Сохранить как новый тест</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="79" />
            <source>Title of the new test:</source>
            <translation>Название нового теста:</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="80" />
            <source>%1 (new)</source>
            <translation>%1 (новый)</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="86" />
            <source>Open test</source>
            <translation>Открыть тест</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="91" />
            <source>Save test as</source>
            <translation>Сохранить тест как</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="96" />
            <source>Import questions</source>
            <translation>Импорт вопросов</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="100" />
            <source>Keep questions with more than five answers: the correct one and the first four wrong ones</source>
            <translation>Оставлять вопросы, где больше пяти ответов: верный и первые четыре неверных</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="110" />
            <source>Make a new test of the imported questions, or append them to the open test?</source>
            <translation>Сделать из импортированных вопросов новый тест или добавить их в открытый тест?</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="113" />
            <source>New test</source>
            <translation>Новый тест</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="114" />
            <source>Append</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <location filename="../TeacherDialogs.cpp" line="126" />
            <source>Export questions</source>
            <translation>Экспорт вопросов</translation>
        </message>
    </context>
    <context>
        <name>TeacherWindow</name>
        <message>
            <location filename="../TeacherWindow.cpp" line="37" />
            <source>Test editor</source>
            <translation>Редактор теста</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="38" />
            <source>Results journal</source>
            <translation>Журнал результатов</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="88" />
            <source>&amp;File</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="89" />
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="91" />
            <source>&amp;New</source>
            <translation>&amp;Создать</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="92" />
            <source>&amp;Open…</source>
            <translation>&amp;Открыть…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="93" />
            <source>Open &amp;recent</source>
            <translation>&amp;Недавние файлы</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="95" />
            <source>&amp;Save</source>
            <translation>&amp;Сохранить</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="97" />
            <source>Save &amp;as…</source>
            <translation>Сохранить &amp;как…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="98" />
            <source>&amp;Close</source>
            <translation>&amp;Закрыть</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="100" />
            <source>&amp;Import…</source>
            <translation>&amp;Импорт…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="102" />
            <source>&amp;Export…</source>
            <translation>&amp;Экспорт…</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="105" />
            <source>&amp;Quit</source>
            <translation>В&amp;ыход</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="115" />
            <source>&amp;Edit</source>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="116" />
            <source>&amp;Undo</source>
            <translation>&amp;Отменить</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="117" />
            <source>&amp;Redo</source>
            <translation>&amp;Повторить</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="125" />
            <source>&amp;Questions</source>
            <translation>&amp;Вопросы</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="126" />
            <source>&amp;Add question</source>
            <translation>&amp;Добавить вопрос</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="127" />
            <source>&amp;Duplicate question</source>
            <translation>&amp;Копировать вопрос</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="128" />
            <source>De&amp;lete question</source>
            <translation>&amp;Удалить вопрос</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="129" />
            <source>Move &amp;up</source>
            <translation>Переместить &amp;вверх</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="130" />
            <source>Move do&amp;wn</source>
            <translation>Переместить в&amp;низ</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="134" />
            <source>&amp;Test</source>
            <translation>&amp;Тест</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="135" />
            <source>&amp;Preview question</source>
            <translation>&amp;Просмотр вопроса</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="136" />
            <source>&amp;Try the test</source>
            <translation>&amp;Пройти тест</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="146" />
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="147" />
            <source>&amp;About Quizzard teacher</source>
            <translation>&amp;О программе «Quizzard: учитель»</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="148" />
            <source>About Quizzard teacher</source>
            <translation>О программе «Quizzard: учитель»</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="149" />
            <source>&lt;b&gt;Quizzard teacher %1&lt;/b&gt;&lt;p&gt;Makes and edits tests for Quizzard, imports and exports question banks, and reads the results journal of a class.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Quizzard: учитель %1&lt;/b&gt;&lt;p&gt;Создаёт и правит тесты для Quizzard, переносит вопросы из банков вопросов и в них, ведёт журнал результатов класса.&lt;/p&gt;</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="153" />
            <source>About &amp;Qt</source>
            <translation>О &amp;Qt</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="173" />
            <source>Try the test</source>
            <translation>Пройти тест</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="173" />
            <source>The test cannot be tried:
%1</source>
            <translation>Тест нельзя пройти:
%1</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="186" />
            <source>Untitled</source>
            <translation>Без имени</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="187" />
            <source>%1[*] — Quizzard teacher</source>
            <translation>%1[*] — Quizzard: учитель</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="192" />
            <source>Questions: %1</source>
            <translation>Вопросов: %1</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="134" />
            <source>&amp;Next problem</source>
            <translation>&amp;Следующая проблема</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="135" />
            <source>No question is marked with a problem.</source>
            <translation>Ни один вопрос не отмечен как проблемный.</translation>
        </message>
        <message>
            <location filename="../TeacherWindow.cpp" line="105" />
            <source>Paper &amp;variants…</source>
            <translation>&amp;Варианты на бумаге…</translation>
        </message>
    </context>
    <context>
        <name>TestTrial</name>
        <message>
            <location filename="../TestTrial.cpp" line="53" />
            <source>cannot copy %1</source>
            <translation>не удалось скопировать %1</translation>
        </message>
        <message>
            <location filename="../TestTrial.cpp" line="62" />
            <source>the test is already running</source>
            <translation>тест уже идёт</translation>
        </message>
        <message>
            <location filename="../TestTrial.cpp" line="63" />
            <source>the student program is not installed beside this one</source>
            <translation>программа ученика не установлена рядом с этой программой</translation>
        </message>
    </context>
    <context>
        <name>TestsFolderIndexer</name>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="34" />
            <source>The tests folder is still being searched; the questions are shown by their row.</source>
            <translation>Папка тестов ещё просматривается; вопросы показаны номерами строк.</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="37" />
            <source>No test titled "%1" was found in %2; the questions are shown by their row.</source>
            <translation>Тест «%1» не найден в %2; вопросы показаны номерами строк.</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="42" />
            <source>The test file %1 could not be read (%2); the questions are shown by their row.</source>
            <translation>Файл теста %1 не удалось прочитать (%2); вопросы показаны номерами строк.</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="99" />
            <source>Questions of the test file as it is now, saved %1 (%2).</source>
            <translation>Вопросы файла теста в нынешнем виде, сохранённого %1 (%2).</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="101" />
            <source>Questions of the version saved %1 and replaced %2 (%3).</source>
            <translation>Вопросы версии, сохранённой %1 и заменённой %2 (%3).</translation>
        </message>
        <message>
            <location filename="../journal/TestsFolderIndexer.cpp" line="105" />
            <source>The test was changed on the day of this attempt: it may have been taken with the version before.</source>
            <translation>Тест менялся в день этой попытки: её могли пройти по предыдущей версии.</translation>
        </message>
    </context>
    <context>
        <name>TextDecoding</name>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="30" />
            <source>broken UTF-16 text</source>
            <translation>испорченный текст в UTF-16</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="41" />
            <source>marked as UTF-8 but is not valid UTF-8</source>
            <translation>текст помечен как UTF-8, но в нём есть байты не из UTF-8</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="52" />
            <source>unknown text encoding: neither UTF-8 nor cp1251</source>
            <translation>неизвестная кодировка текста: ни UTF-8, ни cp1251</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/TextDecoding.cpp" line="42" />
            <source>holds zero bytes: not a text file, nor UTF-16 text</source>
            <translation>содержит нулевые байты: это не текстовый файл и не текст UTF-16</translation>
        </message>
    </context>
    <context>
        <name>WordProcessorFormat</name>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="95" />
            <source>an answer "%1" stands before any question</source>
            <translation>ответ «%1» стоит раньше первого вопроса</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="104" />
            <source>no questions: expected a question paragraph and answers starting with + or -</source>
            <translation>нет вопросов: ожидался абзац с вопросом и ответы, начинающиеся с + или -</translation>
        </message>
        <message>
            <location filename="../../authoring/formats/WordProcessorFormat.cpp" line="145" />
            <source>not an RTF document: it must begin with {\rtf</source>
            <translation>это не документ RTF: он должен начинаться с {\rtf</translation>
        </message>
    </context>
    <context>
        <name>LiveSittings</name>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>cannot be read</source>
            <translation>не читается</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>cut short</source>
            <translation>обрезан</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>not a sitting file</source>
            <translation>не файл теста в ходе</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>written by a newer version of Quizzard</source>
            <translation>записан более новой версией Quizzard</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>damaged</source>
            <translation>повреждён</translation>
        </message>
        <message>
            <location filename="../../reports/LiveSittings.cpp" line="0" />
            <source>holds values no test has</source>
            <translation>содержит невозможные значения</translation>
        </message>
    </context>
    <context>
        <name>LiveSittingsView</name>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>In progress</source>
            <translation>Сейчас идут</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Student</source>
            <translation>Студент</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Test</source>
            <translation>Тест</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Workstation</source>
            <translation>Рабочее место</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Answered</source>
            <translation>Отвечено</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Time left</source>
            <translation>Осталось</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Last save</source>
            <translation>Сохранено</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>State</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Focus losses</source>
            <translation>Уходы из окна</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Add minutes...</source>
            <translation>Добавить минуты…</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>running</source>
            <translation>идёт</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>interrupted</source>
            <translation>прерван</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>resumed</source>
            <translation>продолжен</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>finished</source>
            <translation>закончен</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>abandoned</source>
            <translation>брошен</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>finished by the student</source>
            <translation>закончен студентом</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>the time ran out</source>
            <translation>время вышло</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>question %1 of the test file could not be read</source>
            <translation>вопрос %1 файла теста не удалось прочитать</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Sittings that cannot be read: %1</source>
            <translation>Не читаются файлы тестов в ходе: %1</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source> (+%1 min)</source>
            <translation> (+%1 мин)</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Add minutes</source>
            <translation>Добавить минуты</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>Minutes to add to the selected tests:</source>
            <translation>Сколько минут добавить выбранным тестам:</translation>
        </message>
        <message>
            <location filename="../journal/LiveSittingsView.cpp" line="0" />
            <source>The extra time could not be written to the sittings folder.</source>
            <translation>Не удалось записать добавленное время в папку sittings.</translation>
        </message>
    </context>
    <context>
        <name>PaperVariantsDialog</name>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="23" />
            <location filename="../journal/PaperVariantsDialog.cpp" line="98" />
            <source>Paper variants: %1</source>
            <translation>Варианты на бумаге: %1</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="31" />
            <source>variants</source>
            <translation>варианты</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="33" />
            <source>Browse...</source>
            <translation>Обзор...</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="39" />
            <source>Variants:</source>
            <translation>Вариантов:</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="40" />
            <source>Questions in each (of %1):</source>
            <translation>Вопросов в каждом (из %1):</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="41" />
            <source>PDF file:</source>
            <translation>Файл PDF:</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="44" />
            <source>The answer key is written beside it, with "-key" added to the name.</source>
            <translation>Ключ ответов записывается рядом, с «-key» в конце имени.</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="62" />
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="73" />
            <source>Writing the variants...</source>
            <translation>Варианты записываются...</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="87" />
            <source>Choose the PDF file.</source>
            <translation>Выберите файл PDF.</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="99" />
            <source>The test has no questions.</source>
            <translation>В тесте нет вопросов.</translation>
        </message>
        <message>
            <location filename="../journal/PaperVariantsDialog.cpp" line="105" />
            <source>The variants are in %1, the answer key in %2.</source>
            <translation>Варианты записаны в %1, ключ ответов — в %2.</translation>
        </message>
    </context>
</TS>

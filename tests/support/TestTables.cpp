/*
 * Builds jet::Table values for fixture files. infoTable makes the settings table as a single row
 * whose columns are only those the InfoRow sets. questionTable puts the given rows, unchanged,
 * under the schema's document columns, all typed OLE.
 */
#include "TestTables.h"

#include "TestFileSchema.h"

namespace schema = TestFileSchema;

jet::Table infoTable(const InfoRow& row) {
    // The table starts with no columns and one empty row; add appends a column and its cell
    // together, so the row stays aligned with the columns.
    jet::Table table{schema::SettingsTable, {}, {{}}};
    // A text or binary value makes its column a text or OLE column, to store a wrong type.
    auto add = [&](const char* name, jet::ColumnType type, const std::optional<jet::Value>& value) {
        if (!value) return;
        // For example, questionCount = std::string("10") yields a Text column under
        // QuestionCountColumn, not a Long one.
        if (std::holds_alternative<std::string>(*value)) type = jet::ColumnType::Text;
        if (std::holds_alternative<std::vector<std::uint8_t>>(*value)) type = jet::ColumnType::Ole;
        table.columns.push_back({name, type});
        table.rows[0].push_back(*value);
    };
    add(schema::TitleColumn, jet::ColumnType::Text, row.title);
    add(schema::QuestionCountColumn, jet::ColumnType::Long, row.questionCount);
    add(schema::MinutesColumn, jet::ColumnType::Long, row.minutes);
    add(schema::PointsTenthsColumn, jet::ColumnType::Long, row.balls);
    add(schema::AllowReturnColumn, jet::ColumnType::Boolean, row.allowReturn);
    add(schema::ResultHereColumn, jet::ColumnType::Boolean, row.resultHere);
    return table;
}

jet::Table questionTable(const std::vector<std::vector<jet::Value>>& rows) {
    // Rows are taken as given; the OLE columns are added after them.
    jet::Table table{schema::QuestionsTable, {}, rows};
    for (const char* name : schema::DocumentColumns) table.columns.push_back({name, jet::ColumnType::Ole});
    return table;
}

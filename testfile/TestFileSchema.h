#pragma once
// What a test file is, as every reader and writer of it must agree: its two tables and their
// columns, the settings the student program falls back to, and where a blank title comes from.
// The journal matches results to tests by the title, so the title rule lives here once.
#include <QString>
#include <array>
#include <cstdint>
#include <string>

namespace TestFileSchema {

inline constexpr const char* SettingsTable = "TestInfo";
inline constexpr const char* QuestionsTable = "Test";

inline constexpr const char* TitleColumn = "TestTitle";
inline constexpr const char* QuestionCountColumn = "QuestionCountForAnswer";
inline constexpr const char* MinutesColumn = "TimeForAnswer";
inline constexpr const char* PointsTenthsColumn = "AnswerBalls";
inline constexpr const char* AllowReturnColumn = "AllowReturn";
inline constexpr const char* ResultHereColumn = "ResultHere";
inline constexpr std::array<const char*, 6> SettingColumns = {TitleColumn,        QuestionCountColumn,
                                                              MinutesColumn,      PointsTenthsColumn,
                                                              AllowReturnColumn,  ResultHereColumn};

inline constexpr const char* QuestionColumn = "Q";
inline constexpr std::array<const char*, 5> AnswerColumns = {"A1", "A2", "A3", "A4", "A5"};
inline constexpr std::array<const char*, 6> DocumentColumns = {QuestionColumn, "A1", "A2", "A3", "A4", "A5"};

// The student program's settings when any of them cannot be read.
inline constexpr std::int32_t DefaultQuestionCount = 30;
inline constexpr std::int32_t DefaultMinutes = 50;
inline constexpr std::int32_t DefaultPointsTenths = 10;
inline constexpr bool DefaultAllowReturn = true;
inline constexpr bool DefaultResultHere = false;

// A stored title (code page 1251) of characters 32 and below only is blank.
bool isBlankTitle(const std::string& title);
// The title a test goes by: the stored one exactly, or when it is blank the file name of the
// path (extension kept, no folder), in code page 1251.
std::string titleOf(const std::string& storedTitle, const QString& path);

}  // namespace TestFileSchema

#pragma once
// Builds .qzt fixtures through the test document model, with settings that can be left NULL as
// in files made by hand. Documents are RTF bytes, as plainTextToRtf() or pictureToRtf() make them.
#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

struct QuestionSpec {
    QByteArray question;                  // RTF bytes as stored before packing
    std::vector<QByteArray> answers;      // up to five RTF documents; answers[0] is the correct one
};

struct TestSpec {
    std::string title;                    // UTF-8
    std::optional<int> questionCountForAnswer = 10, timeForAnswer = 20, answerBalls = 10;
    std::optional<bool> allowReturn = true, resultHere = false;
    std::vector<QuestionSpec> questions;
};

void writeTestFile(const std::string& path, const TestSpec& spec);  // throws std::runtime_error

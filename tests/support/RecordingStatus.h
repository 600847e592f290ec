#pragma once

// Status label and progress bar that remember what they were shown, for the
// tests of workers. They check that every call arrives on the user-interface
// thread.

#include "platform/StatusOutput.h"
#include "platform/Thread.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zmv::test {

class RecordingStatus : public StatusLabel {
public:
    void SetStatus(const QString &text, TColor colour) override
    {
        EXPECT_TRUE(HandOver::IsUiThread());
        shown.emplace_back(text, colour);
    }
    QString lastText() const { return shown.empty() ? QString() : shown.back().first; }
    TColor lastColour() const { return shown.empty() ? TColor(0xDEAD) : shown.back().second; }
    std::vector<QString> texts() const
    {
        std::vector<QString> t;
        for (const auto &s : shown)
            t.push_back(s.first);
        return t;
    }
    std::vector<std::pair<QString, TColor>> shown;
};

class RecordingProgress : public ProgressBar {
public:
    void SetMax(int max) override
    {
        EXPECT_TRUE(HandOver::IsUiThread());
        maxima.push_back(max);
    }
    void SetPosition(int position) override
    {
        EXPECT_TRUE(HandOver::IsUiThread());
        positions.push_back(position);
    }
    std::vector<int> maxima;
    std::vector<int> positions;
};

} // namespace zmv::test

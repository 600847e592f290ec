#pragma once

// Properties the reader of the configuration program's language file
// "lng.txt" must keep for any file whatever, and what a file it uses does to
// the form's texts (the part of applying it that needs no window); shared by
// the fuzz target and the mutation tests. Returns an empty string, or what
// went wrong.

#include "configurator/LanguageFile.h"
#include "configurator/Texts.h"
#include "fuzz/TextChecks.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string>

namespace zmv::fuzz {

// The form's texts after the lines of a used file, by the file's layout:
// which lines the tables and single texts take, and which entries keep their
// built-in texts.
inline std::string CheckLanguageTexts(const QStringList &lines)
{
    using configurator::FormTexts;
    const FormTexts builtIn = configurator::BuiltInFormTexts();
    FormTexts texts = builtIn;
    configurator::ApplyLanguageTexts(texts, lines);

    const struct Table {
        const char *name;
        QStringList FormTexts::*table;
        int firstLine; // -1: every entry takes the line `line`
        int lineCount; // entries 0.. take lines firstLine..; the rest stay
        bool spaced;
    } tables[] = {
        {"output names", &FormTexts::OutputNames, 88, 7, false},
        {"reaction names", &FormTexts::ReactionNames, 95, 17, false},
        {"action names", &FormTexts::ActionNames, 215, 18, false},
        {"indication functions", &FormTexts::LedFunctionNames, 255, 7, false},
        {"relay enabled captions", &FormTexts::ReleEnabledCaptions, -1, 346, false},
        {"stimulus captions", &FormTexts::StimulusCaptions, 354, 2, true},
        {"GSM states", &FormTexts::GsmStateMessages, 384, 12, false},
        {"link messages", &FormTexts::LinkMessages, 397, 16, false},
    };
    for (const Table &t : tables) {
        const QStringList &now = texts.*t.table;
        const QStringList &was = builtIn.*t.table;
        if (now.size() != was.size())
            return std::string(t.name) + ": the table changed its length";
        for (int i = 0; i < now.size(); ++i) {
            QString expected = was[i];
            if (t.firstLine < 0)
                expected = lines[t.lineCount];
            else if (i < t.lineCount && t.spaced)
                expected = QLatin1Char(' ') + lines[t.firstLine + i] + QLatin1Char(' ');
            else if (i < t.lineCount)
                expected = lines[t.firstLine + i];
            if (now[i] != expected)
                return std::string(t.name) + ": entry " + std::to_string(i) + " is not the file's text";
        }
    }

    const struct Single {
        QString FormTexts::*text;
        int line;
    } singles[] = {
        // clang-format off
        {&FormTexts::KeyExistsPrefix, 273},   {&FormTexts::KeyExistsSuffix, 274},
        {&FormTexts::KeyTableFullText, 275},  {&FormTexts::RedirectCaptionPrefix, 284},
        {&FormTexts::ScenarioGridTitle, 357}, {&FormTexts::ScenarioRowPrefix, 358},
        {&FormTexts::CycleText, 359},         {&FormTexts::HighText, 360},
        {&FormTexts::LowText, 361},           {&FormTexts::ComPortCaption, 378},
        {&FormTexts::ComPortOpenErrorText, 379}, {&FormTexts::AboutCaption, 381},
        {&FormTexts::AboutVersionsCaption, 382},
        // clang-format on
    };
    for (const Single &s : singles)
        if (texts.*s.text != lines[s.line])
            return "the single text of line " + std::to_string(s.line) + " is not the file's";

    // Lines of another count change nothing.
    FormTexts untouched = builtIn;
    configurator::ApplyLanguageTexts(untouched, lines.mid(1));
    if (untouched.LinkMessages != builtIn.LinkMessages || untouched.OutputNames != builtIn.OutputNames ||
        untouched.AboutCaption != builtIn.AboutCaption)
        return "lines of another count changed the texts";
    return {};
}

// `input` read as "lng.txt": used exactly when it has 413 lines and the
// signature first, with its lines byte for byte; a used file's lines reach
// the form's texts where its layout puts them.
inline std::string CheckLanguageFile(const QString &directory, std::span<const std::uint8_t> input)
{
    static const LanguageFormat format{.what = "language file",
                                       .lineCount = configurator::kLanguageLineCount,
                                       .signature = configurator::LanguageSignature(),
                                       .largest = 4 << 20};
    std::optional<QStringList> used;
    std::string fault = CheckLanguageLines(directory + QStringLiteral("/lng.txt"), input, format,
                                           &configurator::ReadLanguageFile, used);
    if (fault.empty() && used)
        fault = CheckLanguageTexts(*used);
    return fault;
}

} // namespace zmv::fuzz

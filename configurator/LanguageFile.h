#pragma once

// "lng.txt": replacement texts of the configuration program, one per line at
// fixed positions. A file is used only with exactly 413 lines and the
// signature as its first line; it changes texts, never a list position, an
// index or anything stored.

#include "configurator/Texts.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace zmv::configurator {

constexpr int kLanguageLineCount = 413;
QString LanguageSignature();

// The lines of the file when it is one to use, else nothing: a missing,
// unreadable or oversized file, anything but a regular file, another number
// of lines or another first line all give nothing.
std::optional<QStringList> ReadLanguageFile(const QString &path);

// Applies the lines of a language file to the window and its texts, in the
// order of the line map, every copy and mirror after its source. Targets are
// found by object name under `window`; the window's page tree holds its
// nodes with their page number as user data.
void ApplyLanguage(QWidget &window, FormTexts &texts, const QStringList &lines);

// What a file does to the form's texts alone (the tables and single texts
// that the dialogs, the pages and the workers take), without a window: the
// steps of ApplyLanguage that reach no control, in the same order.
void ApplyLanguageTexts(FormTexts &texts, const QStringList &lines);

// A language file that gives the window's texts as they stand: applying it
// changes no text the map reaches beyond what its copies and mirrors make of
// them. Lines the map does not read are empty.
QStringList LanguageLinesOf(QWidget &window, const FormTexts &texts);

// The object names the line map reaches, each once, in map order.
QStringList LanguageTargetNames();

} // namespace zmv::configurator

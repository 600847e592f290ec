#pragma once

// The line map of "lng.txt": every line of the file in order, with the target
// it goes to and the copies and mirrors that follow it. A table of steps,
// applied (and read back) by the language file.

#include "configurator/Texts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zmv::configurator::language {

// What one step of the line map does.
enum class Op {
    WindowCaption, // the window's caption: line + " ZMV640"
    Caption,       // the target's caption
    Spaced,        // the target's caption: " " + line + " "
    Items,         // items index.. of a list, one line each
    NewItems,      // the list is emptied, the lines become its items
    Entries,       // entries index.. of a table, one line each
    SameEntries,   // every entry of a table takes the one line
    SpacedEntries, // entries of a table, each " " + line + " "
    Text,          // a single text of the form
    Header,        // header cell (index, 0) of a grid: prefix + line
    FixedHeader,   // header cell (index, 0) of a grid := source
    CopyHeader,    // header cell (index, 0) := that of the grid `source`
    Copy,          // the target takes the caption of `source`
    CopyNode,      // the target takes the text of tree node `index`
    EntryCaption,  // the target's caption := entry `index` of a table
    SelectFirst,   // the list shows its item 0
    Hide,
    Empty,         // a list of suggestions loses its items
    Mirror,        // item i of the list := entry i of a table
    Node,          // the text of tree node `index`
    ExtendNode0,   // node 0 += " ZMV640-" + the first accepted version
    ToolCaption,   // a tool button shows the caption of menu item `source`
    NoHints,       // a tool button stops showing hints
    TimeZones,     // the time zones without words
    CommType,      // item 0 := line, items 1-14 := reactions 3-16
};

struct Step {
    Op op;
    int line = -1; // the first line read, -1 for none
    QString target{};
    QString source{}; // the source object, a fixed text or a prefix
    int count = 1;
    int index = 0;
    QStringList FormTexts::*table = nullptr;
    QString FormTexts::*text = nullptr;
};


// The steps in the order they run.
const std::vector<Step> &LineMap();

} // namespace zmv::configurator::language

#pragma once

// The window's side of the page table: for each kind of page its panel, the
// binding of its controls to its page values and its preparation on entry.
// The page ranges and codecs come from the image's own table
// (config::FindPage), so a page number is decoded in one place only.

#include "configimage/PageCodecs.h"

namespace zmv::configurator {

class Binder;
class PageBindings;
class PagePanel;
class TForm1;

class PageTable {
public:
    struct Row {
        config::PageKind kind;
        PagePanel *(*panel)(const TForm1 &form);
        // Binds the panel's controls to the page values; null where the page
        // has no values of the image.
        void (*bind)(PageBindings &bindings, Binder &b);
        // Shows and fills what the page needs before it loads; null where
        // nothing is prepared.
        void (*prepare)(TForm1 &form, int page);
        // The input pages take their title only after the preparation.
        bool titleAfterPreparation;
    };

    // The row of a page 0-51; nullptr outside.
    static const Row *Of(int page);

private:
    // The rows, one per page kind in the order of config::PageKind. Defined
    // where they are written, so that the compiler checks their order there.
    struct Rows;

    static void prepareStatus(TForm1 &form, int page);
    static void prepareConnection(TForm1 &form, int page);
    static void prepareScheduler(TForm1 &form, int page);
    static void preparePower(TForm1 &form, int page);
    static void preparePerimeter(TForm1 &form, int page);
    static void prepareInputsGeneral(TForm1 &form, int page);
    static void prepareInput(TForm1 &form, int page);
    static void prepareOutputs(TForm1 &form, int page);
    static void prepareScenarios(TForm1 &form, int page);
    static void prepareSystemParams(TForm1 &form, int page);
};

} // namespace zmv::configurator

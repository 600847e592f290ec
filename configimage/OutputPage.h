#pragma once

// Pages 34-40, relays 1-2 and outputs 1-5 (`Panel9`): one 52-byte
// `OutputRecord` each, and the list of the events that act on the output.

#include "configimage/ZMVConfigImage.h"

#include <QString>
#include <QStringList>

namespace zmv::config {

namespace output {
constexpr int ReleName = 0; // 17-byte texts
constexpr int ReleNameAct = 17;
constexpr int ReleNameDeact = 34;
constexpr int Flags = 51;   // bits 0-4 CommType, 5 ReleEn, 6 ReleInversion, 7 RemoteControlEn
constexpr int kCommTypeItems = 15; // "уровень", "сценарий 1" … "сценарий 14"
} // namespace output

// What the controls of `Panel9` hold. The captions of CheckBoxReleEn and
// GroupBoxRsOutsStimulus are the window's.
struct OutputPageValues {
    QString ComboBoxReleName;
    QString ComboBoxReleNameAct;
    QString ComboBoxReleNameDeact;
    int ComboBoxCommType = -1;
    bool CheckBoxReleEn = false;
    bool CheckBoxReleInversion = false;
    bool CheckBoxRemoteControlEn = false;
    QStringList MemoRsOutsStimulus; // read-only, never stored
};

// The window's texts that the source list is built from.
struct OutputSourceTexts {
    QStringList NodeTexts;     // current texts of the 52 tree nodes
    QStringList ReactionNames; // the 17 reaction names
};

// `n` 0-6: output number (page 34 + n).
void StoreOutputPage(ZMVConfigImage &image, int n, OutputPageValues &values);
// Zeroes byte 16 of each text field in the image before showing it. With
// `sources`, MemoRsOutsStimulus is rebuilt first; without, it is left alone.
void LoadOutputPage(ZMVConfigImage &image, int n, OutputPageValues &values, const OutputSourceTexts *sources = nullptr);

// Every configured event anywhere in the image that acts on output `n`, one
// line each, in the page's fixed order (scheduler, tamper, temperatures,
// perimeters, inputs, profiles). A reaction without a name (above 16) is
// named by its number.
QStringList BuildOutputSources(const ZMVConfigImage &image, int n, const OutputSourceTexts &texts);

} // namespace zmv::config

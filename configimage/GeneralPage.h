#pragma once

// Page 1, general connection parameters (`Panel1`): bytes 12-14, 20-67 and
// 2820-2840 of the image.

#include "configimage/ZMVConfigImage.h"

#include <QString>

namespace zmv::config {

// What the controls of `Panel1` hold. Combo boxes: item index, -1 = no
// selection. Edits: their text.
struct GeneralPageValues {
    int ComboBoxCall2CallPauseX10S = -1; // "0", "10" … "70"
    bool CheckBoxACK = false;
    bool CheckBoxControlOnlyList = false;
    bool CheckBoxDTMFControlOnlyList = false;
    int ComboBoxDialPriority = -1;    // 4 items
    int ComboBoxOutdatedMsgTime = -1; // "---", "2 Min." … "30 Min."
    int ComboBoxDATAProtocol = -1;    // never shown: "V.32 (9600 bps)", "V.110 (9600 bps)"
    QString EditModBusAddress;        // never shown

    // Not stored in the image: keeps its state for the run, starts unchecked.
    // Storing the page with it unchecked empties MaskEditSysPassword first.
    bool CheckBoxSysPassword = false;
    QString MaskEditSysPassword;
    QString MaskEditPIN;
    QString MaskEditDTMFPass;
    QString MaskEditPassword;
    QString MaskEditSMSCA;

    QString MaskEditBalansReqCMD;
    QString MaskEditBalansIdWord;
    QString EditBalansMinVal;
    QString EditReqPeriodH;
};

// Store writes back what the page's store changes in its controls: the
// trimmed number texts and the emptied password. The click rule of
// `CheckBoxSysPassword` (enabling the password edit) is the window's; it runs
// between the emptying and the storing of the password and does not change
// any value here.
void StoreGeneralPage(ZMVConfigImage &image, GeneralPageValues &values);
// Leaves CheckBoxSysPassword as it is.
void LoadGeneralPage(const ZMVConfigImage &image, GeneralPageValues &values);

// The Modbus address edit's text once the focus leaves it: trimmed; a number
// above 247 becomes "247", one below 1 or a text that is not a number "1";
// any other number stays as typed (trimmed).
QString ModBusAddressOnExit(const QString &text);

} // namespace zmv::config

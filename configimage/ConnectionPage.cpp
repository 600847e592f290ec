/*
 * Copies one connection page between its control values and that connection's 36-byte record in
 * the image. StoreConnectionPage and LoadConnectionPage mirror each other field by field, using
 * the offsets of the connection namespace from the record start that ConnectionRecordAt gives;
 * several controls share one byte at different bit positions. Combo box indices pass through
 * ComboField on the way in and ComboIndex with the list's item count on the way out, while the
 * output action and language go through their own encoders.
 */
#include "configimage/ConnectionPage.h"

#include "configimage/Configuration.h"

namespace zmv::config {

using namespace connection;

void StoreConnectionPage(ZMVConfigImage &image, int index, ConnectionPageValues &v)
{
    const int r = ConnectionRecordAt(index);
    // The phone is trimmed, then every blank inside the 16 bytes is removed, so "8 900 123" is
    // stored as "8900123" with zero fill and loads back without the blanks.
    image.SetText(r + Phone, 16, v.MaskEditPhone, TextTrim::Both);
    RemoveSpaces16(image.data() + r + Phone);

    // Priority and group share the Transport byte; each SetBits width matches the width given to
    // ComboField, 2 bits at bit 0 and 4 bits at bit 2.
    image.SetBits(r + Transport, 0, 2, ComboField(v.ComboBoxTransportPriority, 2));
    image.SetBits(r + Transport, 2, 4, ComboField(v.ComboBoxGroupNum, 4));
    image.SetBits(r + Timing, 0, 4, ComboField(v.ComboBoxDialTranspWaitTime, 4));
    image.SetBits(r + Timing, 4, 2, ComboField(v.ComboBoxIncomungCallAction, 2));
    // Output and reaction are packed into one byte; Load splits it with OutputActionOutput and
    // OutputActionReaction.
    image[r + ICToOUAction] = EncodeOutputAction(v.ComboBoxICToOUOutN, v.ComboBoxICToOUScnN);
    image.SetBit(r + Voice, 0, v.CheckBoxNotACK);
    image.SetBit(r + Voice, 1, v.CheckBoxCallEn);
    image.SetBits(r + Voice, 2, 6, ComboField(v.ComboBoxOnLineTime, 6));
    image.SetBits(r + ConnectionType, 0, 2, ComboField(v.ComboBoxConnectionType, 2));

    StoreTriStateInputMask(image, r + MaskDInputs, v.CheckBoxMaskDInput);
    // Box p stands for perimeter p + 1: arm in bit p, disarm in bit 4 + p of the same byte.
    for (int p = 0; p < 4; ++p) {
        image.SetBit(r + MaskDModes, p, v.CheckBoxMaskDArm[p]);
        image.SetBit(r + MaskDModes, 4 + p, v.CheckBoxMaskDDisarm[p]);
    }
    image.SetBit(r + MaskDEvents, 0, v.CheckBoxMaskCRestrictedArm);
    image.SetBit(r + MaskDEvents, 1, v.CheckBoxMaskDPower);
    image.SetBit(r + MaskDEvents, 2, v.CheckBoxMaskDTest);
    image.SetBit(r + MaskDEvents, 3, v.CheckBoxMaskDGPS);

    image.SetBits(r + SMSTiming, 0, 4, ComboField(v.ComboBoxSMSTranspWaitTime, 4));
    // The language goes through EncodeLanguageCode rather than the bare item index; Load decodes
    // it with DecodeLanguageCode.
    image.SetBits(r + SMSFlags, 0, 2, EncodeLanguageCode(v.ComboBoxLang));
    image.SetBits(r + SMSFlags, 2, 1, ComboField(v.ComboBoxUserId, 1));
    image.SetBit(r + SMSFlags, 3, v.CheckBoxDebugMode);
    image.SetBit(r + SMSFlags, 4, v.CheckBoxSMSEn);
    image.SetBit(r + SMSFlags, 5, v.CheckBoxJointUse);

    StoreTriStateInputMask(image, r + MaskSInputs, v.CheckBoxMaskSInput);
    for (int p = 0; p < 4; ++p) {
        image.SetBit(r + MaskSModes, p, v.CheckBoxMaskSArm[p]);
        image.SetBit(r + MaskSModes, 4 + p, v.CheckBoxMaskSDisarm[p]);
    }
    image.SetBit(r + MaskSEvents, 0, v.CheckBoxMaskSRestrictedArm);
    image.SetBit(r + MaskSEvents, 1, v.CheckBoxMaskSPower);
    image.SetBit(r + MaskSEvents, 2, v.CheckBoxMaskSTest);
    image.SetBit(r + MaskSEvents, 3, v.CheckBoxMaskSGPS);
    image.SetBit(r + MaskSEvents, 4, v.CheckBoxMaskSProfile);
}

void LoadConnectionPage(const ZMVConfigImage &image, int index, ConnectionPageValues &v)
{
    const int r = ConnectionRecordAt(index);
    v.MaskEditPhone = image.Text(r + Phone, 16);

    // The second argument is the list's item count, which can be smaller than the field allows: 3
    // items for a 2-bit field, 62 for the 6-bit on-line time.
    v.ComboBoxTransportPriority = ComboIndex(image.Bits(r + Transport, 0, 2), 3);
    v.ComboBoxGroupNum = ComboIndex(image.Bits(r + Transport, 2, 4), 8);
    v.ComboBoxDialTranspWaitTime = ComboIndex(image.Bits(r + Timing, 0, 4), 16);
    v.ComboBoxIncomungCallAction = ComboIndex(image.Bits(r + Timing, 4, 2), 3);
    v.ComboBoxICToOUOutN = OutputActionOutput(image[r + ICToOUAction]);
    v.ComboBoxICToOUScnN = OutputActionReaction(image[r + ICToOUAction]);
    v.CheckBoxNotACK = image.Bit(r + Voice, 0);
    v.CheckBoxCallEn = image.Bit(r + Voice, 1);
    v.ComboBoxOnLineTime = ComboIndex(image.Bits(r + Voice, 2, 6), 62);
    v.ComboBoxConnectionType = ComboIndex(image.Bits(r + ConnectionType, 0, 2), 3);

    LoadTriStateInputMask(image, r + MaskDInputs, v.CheckBoxMaskDInput);
    for (int p = 0; p < 4; ++p) {
        v.CheckBoxMaskDArm[p] = image.Bit(r + MaskDModes, p);
        v.CheckBoxMaskDDisarm[p] = image.Bit(r + MaskDModes, 4 + p);
    }
    v.CheckBoxMaskCRestrictedArm = image.Bit(r + MaskDEvents, 0);
    v.CheckBoxMaskDPower = image.Bit(r + MaskDEvents, 1);
    v.CheckBoxMaskDTest = image.Bit(r + MaskDEvents, 2);
    v.CheckBoxMaskDGPS = image.Bit(r + MaskDEvents, 3);

    v.ComboBoxSMSTranspWaitTime = ComboIndex(image.Bits(r + SMSTiming, 0, 4), 16);
    v.ComboBoxLang = DecodeLanguageCode(image.Bits(r + SMSFlags, 0, 2));
    v.ComboBoxUserId = ComboIndex(image.Bits(r + SMSFlags, 2, 1), 2);
    v.CheckBoxDebugMode = image.Bit(r + SMSFlags, 3);
    v.CheckBoxSMSEn = image.Bit(r + SMSFlags, 4);
    v.CheckBoxJointUse = image.Bit(r + SMSFlags, 5);

    LoadTriStateInputMask(image, r + MaskSInputs, v.CheckBoxMaskSInput);
    for (int p = 0; p < 4; ++p) {
        v.CheckBoxMaskSArm[p] = image.Bit(r + MaskSModes, p);
        v.CheckBoxMaskSDisarm[p] = image.Bit(r + MaskSModes, 4 + p);
    }
    v.CheckBoxMaskSRestrictedArm = image.Bit(r + MaskSEvents, 0);
    v.CheckBoxMaskSPower = image.Bit(r + MaskSEvents, 1);
    v.CheckBoxMaskSTest = image.Bit(r + MaskSEvents, 2);
    v.CheckBoxMaskSGPS = image.Bit(r + MaskSEvents, 3);
    v.CheckBoxMaskSProfile = image.Bit(r + MaskSEvents, 4);
}

} // namespace zmv::config

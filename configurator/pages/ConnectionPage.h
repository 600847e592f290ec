/*
 * Declares one connection's page as a PagePanel that exposes every control as a public pointer
 * member. The controls form two parallel sets: one for voice notification and one for SMS. Each
 * set has an enable box, a wait time, and event masks of sixteen inputs, four arming events, four
 * disarming events and several single events.
 */
#pragma once

#include "configurator/pages/PagePanel.h"

#include <QGroupBox>
#include <QLineEdit>

namespace zmv::configurator {

// Pages 2-9: one connection (Panel5).
class ConnectionPage : public PagePanel {
    Q_OBJECT
public:
    explicit ConnectionPage(QWidget *parent);

    QLineEdit *MaskEditPhone;
    QLabel *Label85;
    QComboBox *ComboBoxTransportPriority, *ComboBoxGroupNum, *ComboBoxConnectionType;
    QGroupBox *GroupBoxConSharD, *GroupBoxConDial; // voice notification, its events
    QCheckBox *CheckBoxCallEn, *CheckBoxNotACK;
    QComboBox *ComboBoxDialTranspWaitTime, *ComboBoxIncomungCallAction, *ComboBoxOnLineTime;
    QGroupBox *GroupBoxInCallToOutsAction;
    QComboBox *ComboBoxICToOUOutN, *ComboBoxICToOUScnN;
    Checks<16> CheckBoxMaskDInput;   // 1..16
    Checks<4> CheckBoxMaskDArm;      // CheckBoxMaskDArm, CheckBoxMaskDArm2..4
    Checks<4> CheckBoxMaskDDisarm;
    QCheckBox *CheckBoxMaskCRestrictedArm, *CheckBoxMaskDPower, *CheckBoxMaskDTest, *CheckBoxMaskDGPS;
    QGroupBox *GroupBoxConSharS, *GroupBoxConSMS; // SMS notification, its events
    QCheckBox *CheckBoxSMSEn, *CheckBoxDebugMode, *CheckBoxJointUse;
    QComboBox *ComboBoxSMSTranspWaitTime, *ComboBoxLang, *ComboBoxUserId;
    // The SMS masks have the same sizes as the voice masks. Among the single boxes, the SMS set
    // adds CheckBoxMaskSProfile, which has no voice twin.
    Checks<16> CheckBoxMaskSInput;
    Checks<4> CheckBoxMaskSArm;
    Checks<4> CheckBoxMaskSDisarm;
    QCheckBox *CheckBoxMaskSRestrictedArm, *CheckBoxMaskSPower, *CheckBoxMaskSTest, *CheckBoxMaskSGPS,
        *CheckBoxMaskSProfile;
    QCheckBox *CheckBoxThroughChannelEn;

    // The incoming-call list shows its item text as its hint.
    void ComboBoxIncomungCallActionChange();
};

} // namespace zmv::configurator

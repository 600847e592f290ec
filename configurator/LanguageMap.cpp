/*
 * Builds, once, the ordered table of steps that ties each line of the language file to the
 * caption, list, grid cell, tree node or form text it changes. A private builder collects Step
 * values through small helpers, most of which give consecutive names consecutive lines starting
 * from a given first line. One function per group of pages appends its steps in file order, and
 * LineMap runs those functions in a fixed order and keeps the result in a function-local static.
 * Copy and mirror steps read texts at run time, so each is added after the step that sets its
 * source.
 */
#include "configurator/LanguageMap.h"

#include <initializer_list>

namespace zmv::configurator::language {

namespace {

using Names = std::initializer_list<const char *>;

// Joins prefix, the decimal number and suffix; for example numbered("CheckBoxInput", 3,
// "LinkType") gives "CheckBoxInput3LinkType".
QString numbered(const char *prefix, int n, const char *suffix = "")
{
    return QLatin1String(prefix) + QString::number(n) + QLatin1String(suffix);
}

// Builds the line map; each call names its first line as the file has it.
class MapBuilder {
public:
    // The steps in the order they were added, which is the order they run; LineMap moves this
    // vector out once the build is done.
    std::vector<Step> steps;

    void add(Step step) { steps.push_back(std::move(step)); }
    void captions(int first, Names names) { each(Op::Caption, first, names); }
    void spaced(int first, Names names) { each(Op::Spaced, first, names); }
    void items(int first, const char *list, int count, int index = 0)
    {
        add({.op = Op::Items, .line = first, .target = QLatin1String(list), .count = count, .index = index});
    }
    void newItems(int first, const char *list, int count)
    {
        add({.op = Op::NewItems, .line = first, .target = QLatin1String(list), .count = count});
    }
    void entries(int first, QStringList FormTexts::*table, int count)
    {
        add({.op = Op::Entries, .line = first, .count = count, .table = table});
    }
    void text(int line, QString FormTexts::*member) { add({.op = Op::Text, .line = line, .text = member}); }
    // Reads no line; the target takes whatever caption source has when the step runs, so source
    // must be set by an earlier step.
    void copy(const QString &target, const QString &source)
    {
        add({.op = Op::Copy, .target = target, .source = source});
    }
    void copies(Names targets, const char *source)
    {
        for (const char *target : targets)
            copy(QLatin1String(target), QLatin1String(source));
    }
    // target<n><suffix> takes source<n><sourceSuffix>, n from 1 to count.
    void numberedCopies(const char *target, const char *suffix, const char *source, const char *sourceSuffix, int count)
    {
        for (int n = 1; n <= count; ++n)
            copy(numbered(target, n, suffix), numbered(source, n, sourceSuffix));
    }
    // Reads no line; the list's items take the table's entries, so the step filling that table
    // must come before it.
    void mirror(const QString &list, QStringList FormTexts::*table)
    {
        add({.op = Op::Mirror, .target = list, .table = table});
    }
    void mirrors(Names lists, QStringList FormTexts::*table)
    {
        for (const char *list : lists)
            mirror(QLatin1String(list), table);
    }
    void numberedMirrors(const char *prefix, int count, QStringList FormTexts::*table)
    {
        for (int n = 1; n <= count; ++n)
            mirror(numbered(prefix, n), table);
    }
    // The labels take entries 0, 1, ... of the table in this order.
    void entryCaptions(Names labels, QStringList FormTexts::*table)
    {
        // Restarts at 0 on each call, so every group of labels runs through the table from its
        // first entry; the second label takes entry 1.
        int index = 0;
        for (const char *label : labels)
            add({.op = Op::EntryCaption, .target = QLatin1String(label), .index = index++, .table = table});
    }
    void header(int line, const char *grid, int column, const QString &prefix = {})
    {
        add({.op = Op::Header, .line = line, .target = QLatin1String(grid), .source = prefix, .index = column});
    }
    void fixedHeader(const char *grid, int column, const QString &text)
    {
        add({.op = Op::FixedHeader, .target = QLatin1String(grid), .source = text, .index = column});
    }
    // For operations that need only a target: no line, no table, no index.
    void act(Op op, const char *target) { add({.op = op, .target = QLatin1String(target)}); }

private:
    void each(Op op, int first, Names names)
    {
        int line = first;
        for (const char *name : names)
            add({.op = op, .line = line++, .target = QLatin1String(name)});
    }
};

void addFrame(MapBuilder &m)
{
    m.add({.op = Op::WindowCaption, .line = 1});
    m.captions(3, {"N1", "N2", "N3", "N13", "N7", "N8", "COMPortSetup", "N9", "N10", "N11", "N12", "ReadIMEICode1",
                   "Reconfigurate1", "Reset1", "N5", "N15"});
    // Each tool button paired with the menu item whose caption it shows; these steps follow the
    // menu captions above, so the buttons get the translated texts.
    const std::pair<const char *, const char *> tools[] = {
        // clang-format off
        {"SpeedButton6", "N10"}, {"SpeedButton8", "N11"}, {"SpeedButton1", "N12"},
        {"SpeedButton4", "Reconfigurate1"}, {"SpeedButton9", "Reset1"},
        // clang-format on
    };
    for (const auto &[button, item] : tools)
        m.add({.op = Op::ToolCaption, .target = QLatin1String(button), .source = QLatin1String(item)});
    // All eight tool buttons lose their hints, three of them having no caption pair above.
    for (const char *button : {"SpeedButton6", "SpeedButton8", "SpeedButton1", "SpeedButton4", "SpeedButton9",
                               "SpeedButton7", "SpeedButton2", "SpeedButton3"})
        m.act(Op::NoHints, button);

    // The tree block: nodes 0-11 from lines 20-31, line 32 unused, nodes
    // 12-41 from lines 33-62, node 51 from line 63; the profiles keep theirs.
    for (int node = 0; node <= 41; ++node)
        m.add({.op = Op::Node,
               .line = node <= 11 ? 20 + node : 21 + node,
               .target = QStringLiteral("TreeView1"),
               .index = node});
    m.add({.op = Op::Node, .line = 63, .target = QStringLiteral("TreeView1"), .index = 51});
    m.act(Op::ExtendNode0, "TreeView1");
    // Follows the extension, so Label30 gets node 0's text with its suffix.
    m.add({.op = Op::CopyNode, .target = QStringLiteral("Label30"), .index = 0});
}

void addStatusPage(MapBuilder &m)
{
    m.spaced(65, {"GroupBox15"});
    m.captions(66, {"Label48", "Label51", "Label52", "Label54", "Label22", "Label55", "Label105", "Label56", "Label68",
                    "Button21"});
    m.spaced(76, {"GroupBoxPerimetersInfo"});
    // Each copy sits right after the caption it reads.
    m.copies({"GroupBoxMaunPerimInfo"}, "GroupBoxPerimetersInfo");
    m.captions(77, {"Button18"});
    m.copies({"Button23"}, "Button18");
    m.captions(78, {"Button19"});
    m.copies({"Button24"}, "Button19");
    m.captions(79, {"Button22", "Label111"});
    m.spaced(81, {"GroupBoxInputIndicator", "GroupBoxOutIndicator"});
    m.captions(83, {"Button4"});
    m.copies({"Button6", "Button8", "Button10", "Button12", "Button14", "Button16"}, "Button4");
    m.captions(84, {"Button5"});
    m.copies({"Button7", "Button9", "Button11", "Button13", "Button15", "Button17"}, "Button5");
    m.spaced(85, {"GroupBox28"});
    m.captions(86, {"Button20", "CheckBoxClearSaveArea"});
    m.act(Op::Hide, "Label112");
    m.entries(88, &FormTexts::OutputNames, 7);
    m.entries(95, &FormTexts::ReactionNames, 17);
}

void addConnectionPages(MapBuilder &m)
{
    m.spaced(113, {"GroupBox6"});
    m.captions(114, {"CheckBoxSysPassword", "Label84", "Label72", "Label73", "Label70", "Label8",
                     "CheckBoxDTMFControlOnlyList", "CheckBoxControlOnlyList", "CheckBoxACK", "Label131"});
    m.spaced(124, {"GroupBox13"});
    m.act(Op::Hide, "GroupBox16");
    m.captions(125, {"Label49", "Label50", "Label41", "Label42", "StaticText1"});
    m.spaced(130, {"GroupBox12"});
    m.captions(131, {"Label128"});
    m.newItems(132, "ComboBoxDialPriority", 4);
    m.captions(136, {"Label129"});

    m.captions(138, {"Label75", "Label161", "Label85"});
    m.items(141, "ComboBoxTransportPriority", 3);
    m.act(Op::SelectFirst, "ComboBoxTransportPriority");
    m.captions(144, {"Label32"});
    m.items(145, "ComboBoxIncomungCallAction", 3);
    m.act(Op::SelectFirst, "ComboBoxIncomungCallAction");
    // Line 148 is read for a fourth item the list does not hold.
    m.spaced(149, {"GroupBoxInCallToOutsAction"});
    // The tables were filled by the status page steps, which run earlier.
    m.mirrors({"ComboBoxICToOUOutN"}, &FormTexts::OutputNames);
    m.mirrors({"ComboBoxICToOUScnN"}, &FormTexts::ReactionNames);
    m.spaced(150, {"GroupBoxConSharD"});
    m.captions(151, {"CheckBoxCallEn"});
    m.copies({"CheckBoxSMSEn"}, "CheckBoxCallEn");
    m.captions(152, {"Label81"});
    m.items(153, "ComboBoxOnLineTime", 2);
    m.captions(155, {"CheckBoxNotACK", "Label77"});
    m.copies({"Label78"}, "Label77");
    m.spaced(157, {"GroupBoxConDial"});
    m.copies({"GroupBoxConSMS"}, "GroupBoxConDial");
    for (int n = 1; n <= 16; ++n)
        m.add({.op = Op::Caption, .line = 157 + n, .target = numbered("CheckBoxMaskDInput", n)});
    m.captions(174, {"CheckBoxMaskDPower", "CheckBoxMaskDTest", "CheckBoxMaskDArm", "CheckBoxMaskDDisarm",
                     "CheckBoxMaskCRestrictedArm", "CheckBoxMaskDArm2", "CheckBoxMaskDDisarm2", "CheckBoxMaskDArm3",
                     "CheckBoxMaskDDisarm3", "CheckBoxMaskDArm4", "CheckBoxMaskDDisarm4"});
    // The S-side boxes repeat the D-side captions name for name; only restricted arm pairs
    // differently named boxes.
    m.numberedCopies("CheckBoxMaskSInput", "", "CheckBoxMaskDInput", "", 16);
    for (const char *twin : {"Power", "Test", "Arm", "Disarm"})
        m.copy(QStringLiteral("CheckBoxMaskS") + QLatin1String(twin),
               QStringLiteral("CheckBoxMaskD") + QLatin1String(twin));
    // Its source carries a C where the other boxes of the set carry a D.
    m.copies({"CheckBoxMaskSRestrictedArm"}, "CheckBoxMaskCRestrictedArm");
    for (int n = 2; n <= 4; ++n) {
        m.copy(numbered("CheckBoxMaskSArm", n), numbered("CheckBoxMaskDArm", n));
        m.copy(numbered("CheckBoxMaskSDisarm", n), numbered("CheckBoxMaskDDisarm", n));
    }
    m.captions(185, {"LabelProtocolAlias"});
    m.items(186, "ComboBoxLang", 2);
    m.captions(188, {"Label67"});
    m.items(189, "ComboBoxUserId", 2);
    m.captions(191, {"CheckBoxDebugMode"});
}

void addClockAndPowerPages(MapBuilder &m)
{
    m.spaced(193, {"GroupBox8"});
    m.captions(194, {"Label16", "Label28", "Button2", "Button3", "Label130"});
    m.act(Op::TimeZones, "ComboBoxTimeZone");
    m.captions(199, {"CheckBoxDSTEnable"});
    m.spaced(200, {"GroupBoxInfoMsgContent"});
    // Reuses the input captions set on the connection page.
    m.numberedCopies("CheckBoxInfoIn", "", "CheckBoxMaskDInput", "", 16);
    for (int n = 1; n <= 7; ++n)
        m.copy(numbered("CheckBoxInfoR", n), numbered("Label", 120 + n));
    m.spaced(201, {"GroupBox3"});
    m.header(202, "StringGrid3", 0, QStringLiteral(" "));
    m.fixedHeader("StringGrid3", 1, QString());
    for (int column = 2; column <= 13; ++column)
        m.header(201 + column, "StringGrid3", column);
    m.entries(215, &FormTexts::ActionNames, 18);
    for (int row = 1; row <= 8; ++row) {
        m.mirror(numbered("ComboBoxActionGr", row), &FormTexts::ActionNames);
        m.mirror(numbered("ComboBoxParamGr", row), &FormTexts::ReactionNames);
    }

    m.spaced(234, {"GroupBox9"});
    m.captions(235, {"CheckBoxExtPowerFault", "CheckBoxExtPowerRec", "Label2", "Label3"});
    m.spaced(239, {"GroupBox21", "GroupBox29"});
    m.captions(241, {"CheckBoxTemperatureEvent", "Label133", "LabelTemperature", "Label132", "Label134", "Label135"});
    m.mirrors({"ComboBoxHiBorderOut", "ComboBoxLoBorderOut", "ComboBoxTamperActOutN"}, &FormTexts::OutputNames);
    m.mirrors({"ComboBoxHiBorderScn", "ComboBoxLoBorderScn", "ComboBoxTamperActScnN"}, &FormTexts::ReactionNames);
    m.spaced(247, {"GroupBox1"});
    m.captions(248, {"CheckBoxBatteryDischargeWarnEventEn", "CheckBoxBatteryDischargeAlarmEventEn"});
    m.spaced(250, {"GroupBox42"});
    m.captions(251, {"CheckBoxTamperEnable", "Label157"});
    m.spaced(253, {"GroupBox23"});
    m.captions(254, {"CheckBoxDisableLedsAtCoverClose"});
    m.entries(255, &FormTexts::LedFunctionNames, 7);
    m.captions(262, {"CheckBoxAlarmBlinking"});
}

void addPerimeterPages(MapBuilder &m)
{
    // The arming input's panel, which no page shows.
    m.spaced(264, {"GroupBox11"});
    m.captions(265, {"Label25"});
    m.spaced(266, {"GroupBoxProtectModeLink"});
    m.numberedCopies("CheckBoxRestrArmMode", "", "CheckBoxMaskDInput", "", 16);
    m.spaced(267, {"GroupBox4", "GroupBox5", "GroupBox7", "GroupBox43"});
    // Each of the four label groups shows the output names 0-6 beside its seven reaction lists.
    m.entryCaptions({"Label29", "Label9", "Label53", "Label58", "Label59", "Label60", "Label61"},
                    &FormTexts::OutputNames);
    m.entryCaptions({"Label13", "Label11", "Label43", "Label44", "Label45", "Label46", "Label47"},
                    &FormTexts::OutputNames);
    m.entryCaptions({"Label154", "Label153", "Label155", "Label156", "Label158", "Label159", "Label160"},
                    &FormTexts::OutputNames);
    m.entryCaptions({"Label20", "Label18", "Label62", "Label63", "Label64", "Label65", "Label71"},
                    &FormTexts::OutputNames);
    // Four prefixes times seven lists gives 28 lists filled from the reaction table.
    for (const char *prefix : {"ComboBoxCDtoRele", "ComboBoxArmToRele", "ComboBoxRAtoRele", "ComboBoxDisarmToRele"})
        m.numberedMirrors(prefix, 7, &FormTexts::ReactionNames);
    m.fixedHeader("StringGrid1", 0, QStringLiteral("#"));
    m.header(271, "StringGrid1", 1);
    m.header(272, "StringGrid1", 2);
    m.text(273, &FormTexts::KeyExistsPrefix);
    m.text(274, &FormTexts::KeyExistsSuffix);
    m.text(275, &FormTexts::KeyTableFullText);

    m.captions(277, {"Label164"});
    m.spaced(278, {"GroupBox46"});
    m.captions(279, {"RadioButtonPerimPulsAD", "Label192"});
    m.copies({"RadioButtonPerimPulsARM"}, "RadioButtonPerimPulsAD");
    m.captions(281, {"Label166"});
    // The radio button shows the label's text rather than a line of its own.
    m.copies({"RadioButtonPerimTouchAD"}, "Label166");
    m.captions(282, {"Label165", "LabelRedirectToOut"});
    m.text(284, &FormTexts::RedirectCaptionPrefix);
    m.fixedHeader("StringGridPerimTouch", 0, QStringLiteral("#"));
    for (int column : {1, 2})
        m.add({.op = Op::CopyHeader,
               .target = QStringLiteral("StringGridPerimTouch"),
               .source = QStringLiteral("StringGrid1"),
               .index = column});
    m.spaced(285, {"GroupBoxLinkedInsToPers"});
    // CheckBoxInput<n>LinkType takes CheckBoxMaskDInput<n>'s caption, n from 1 to 16.
    m.numberedCopies("CheckBoxInput", "LinkType", "CheckBoxMaskDInput", "", 16);
    m.copies({"GroupBox48"}, "GroupBox4");
    m.copies({"GroupBox49"}, "GroupBox5");
    m.copies({"GroupBox47"}, "GroupBox7");
    m.entryCaptions({"Label175", "Label174", "Label176", "Label177", "Label178", "Label179", "Label180"},
                    &FormTexts::OutputNames);
    m.entryCaptions({"Label182", "Label181", "Label183", "Label184", "Label185", "Label186", "Label187"},
                    &FormTexts::OutputNames);
    m.entryCaptions({"Label168", "Label167", "Label169", "Label170", "Label171", "Label172", "Label173"},
                    &FormTexts::OutputNames);
    for (const char *prefix : {"ComboBoxPCDtoRele", "ComboBoxPArmToRele", "ComboBoxPDisarmToRele"})
        m.numberedMirrors(prefix, 7, &FormTexts::ReactionNames);
    m.add({.op = Op::CopyNode, .target = QStringLiteral("Label69"), .index = 16});
}

void addInputPages(MapBuilder &m)
{
    m.spaced(287, {"GroupBox45"});
    m.captions(288, {"Label162"});
    m.spaced(289, {"GroupBox17"});
    m.captions(290, {"Label82"});
    m.spaced(291, {"GroupBox18"});
    m.captions(292, {"Label96"});
    m.items(293, "ComboBoxPortPwrSensAllOn", 2);

    m.captions(296, {"Label87", "Label12", "Label19", "Label26"});
    m.items(300, "ComboBoxSensType", 5);
    for (const char *list : {"ComboBoxSensName", "ComboBoxSensActSt", "ComboBoxSensPassSt"})
        m.act(Op::Empty, list);
    m.spaced(305, {"GroupBox2"});
    m.items(306, "ComboBoxSensActLevel", 6);
    m.spaced(312, {"GroupBox10"});
    m.captions(313, {"Label152", "Label151", "Label93", "Label94", "Label95", "Label80"});
    m.items(319, "ComboBoxSensorPwrSource", 3);
    m.captions(322, {"CheckBox24HZone", "Label88"});
    m.spaced(324, {"GroupBoxFiltr"});
    m.captions(325, {"Label100", "Label103", "Label99", "Label89", "Label91", "Label76"});
    m.items(331, "ComboBoxAlarmTry", 4);
    m.captions(335, {"CheckBoxNotArmingAsActive"});
    m.spaced(336, {"GroupBox14"});
    m.captions(337, {"StaticText2", "Label35", "Label193"});
    m.items(340, "ComboBoxReleToAlarm", 3);
    m.spaced(343, {"GroupBoxInActActions", "GroupBoxInPasActions"});
    m.entryCaptions({"Label102", "Label101", "Label24", "Label27", "Label31", "Label33", "Label34"},
                    &FormTexts::OutputNames);
    m.entryCaptions({"Label98", "Label97", "Label36", "Label37", "Label38", "Label39", "Label40"},
                    &FormTexts::OutputNames);
    m.numberedMirrors("ComboBoxActRele", 7, &FormTexts::ReactionNames);
    m.numberedMirrors("ComboBoxPassRele", 7, &FormTexts::ReactionNames);
}

void addOutputAndLaterPages(MapBuilder &m)
{
    m.add({.op = Op::SameEntries, .line = 346, .count = 2, .table = &FormTexts::ReleEnabledCaptions});
    m.captions(347, {"CheckBoxReleInversion", "Label7"});
    m.act(Op::Empty, "ComboBoxReleName");
    m.captions(349, {"Label92"});
    m.act(Op::Empty, "ComboBoxReleNameAct");
    m.captions(350, {"Label104"});
    m.act(Op::Empty, "ComboBoxReleNameDeact");
    m.captions(351, {"CheckBoxRemoteControlEn", "Label90"});
    m.add({.op = Op::CommType, .line = 353, .target = QStringLiteral("ComboBoxCommType")});
    m.add({.op = Op::SpacedEntries, .line = 354, .count = 2, .table = &FormTexts::StimulusCaptions});

    m.text(357, &FormTexts::ScenarioGridTitle);
    m.text(358, &FormTexts::ScenarioRowPrefix);
    m.text(359, &FormTexts::CycleText);
    m.text(360, &FormTexts::HighText);
    m.text(361, &FormTexts::LowText);
    m.captions(362, {"Memo2"});

    m.captions(364, {"Button1", "Label108", "Label110", "Label109"});
    m.spaced(368, {"GroupBox24"});
    m.captions(369, {"Label106", "Label107"});
    m.items(371, "ComboBoxCALDIR", 2);
    m.spaced(373, {"GroupBox41"});
    m.items(374, "ComboBoxBatteryType", 2);
    m.copies({"BitBtnProgSysPar"}, "N10");
    m.copies({"BitBtnReadSysPar"}, "N11");
    m.captions(376, {"CheckBoxFWUpdateEnable"});

    m.text(378, &FormTexts::ComPortCaption);
    m.text(379, &FormTexts::ComPortOpenErrorText);
    m.text(381, &FormTexts::AboutCaption);
    m.text(382, &FormTexts::AboutVersionsCaption);
    m.entries(384, &FormTexts::GsmStateMessages, 12);
    m.entries(397, &FormTexts::LinkMessages, 16);
}

} // namespace

const std::vector<Step> &LineMap()
{
    // A function-local static is built on the first call only, and C++ makes that first build run
    // once even when several threads call.
    static const std::vector<Step> map = [] {
        MapBuilder m;
        // The box listing what acts on an output is composed from built-in
        // texts, so a translated window does without it.
        m.act(Op::Hide, "GroupBoxRsOutsStimulus");
        // The order of these calls is the order of the steps, so a step moved to another group
        // runs at a different point.
        addFrame(m);
        addStatusPage(m);
        addConnectionPages(m);
        addClockAndPowerPages(m);
        addPerimeterPages(m);
        addInputPages(m);
        addOutputAndLaterPages(m);
        // Moves the vector out of the builder so the static keeps the only copy.
        return std::move(m.steps);
    }();
    return map;
}


} // namespace zmv::configurator::language

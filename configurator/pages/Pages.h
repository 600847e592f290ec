#pragma once

// The page panels of the main window. Each panel owns its controls; members
// and object names are the names the pages, the language file and the tests
// use. Controls that the window never shows exist as well and stay hidden:
// they carry their values through every store and load.
//
// Every page class has a header and a source of its own, named after it;
// this header includes them all.

#include "configurator/pages/PagePanel.h"
#include "configurator/pages/StatusPage.h"
#include "configurator/pages/GeneralPage.h"
#include "configurator/pages/ConnectionPage.h"
#include "configurator/pages/ClockPage.h"
#include "configurator/pages/PowerPage.h"
#include "configurator/pages/PerimeterPage.h"
#include "configurator/pages/InputsPage.h"
#include "configurator/pages/InputPage.h"
#include "configurator/pages/OutputsPage.h"
#include "configurator/pages/OutputPage.h"
#include "configurator/pages/ScenarioPage.h"
#include "configurator/pages/ProfilesPage.h"
#include "configurator/pages/ProfilePage.h"
#include "configurator/pages/SysParPage.h"
#include "configurator/pages/HiddenPanel.h"
#include "configurator/pages/ArmInPanel.h"

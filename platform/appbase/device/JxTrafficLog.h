#pragma once
// The machine traffic in the log: the bytes sent to and received from a
// machine and the cut texts of its jobs. They are debug lines of their own
// category, "dorvik.traffic", which is off like all debug output unless the
// log rules turn it on (config.ini "log/rules", see JxLogManager).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMachineTraffic)

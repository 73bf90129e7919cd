#pragma once
// Opening a web address in the system browser.

#include <string>
#include <string_view>

namespace engine {

/// True for an absolute http or https address with a host and no blanks or control characters.
bool isOpenableUrl(std::string_view address);

/// Opens an address: it is recorded on the timeline ("open ADDRESS") and, when the setting
/// "openerMode" is "launch", handed as one argument to the program the setting "opener" names,
/// started directly (never through a shell). Other addresses are refused and logged. False
/// when refused or the opener could not be started.
bool openUrl(const std::string& address);

}  // namespace engine

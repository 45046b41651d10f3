#pragma once

#include <string>

#include "platform/core/event.h"

/// The main thread's log lines by level, from the first use of any of these on. Assertions go to none of them.
namespace LogReciver {

/// A handler gets the message and its origin.
using LogEvent = Core::Event<const std::string&, const std::string&>;

LogEvent& OnLog();
LogEvent& OnLogError();
LogEvent& OnLogWarning();
LogEvent& OnLogException();

}  // namespace LogReciver

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Core {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string origin;  ///< Where it happened, such as the path of the object whose hook threw. May be empty.
};

/// Receives every log line for as long as it lives, on the thread that wrote the line and one line at a time.
/// A line written from inside a callback is printed but not delivered.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::function<void(const LogEntry&)> callback_;
};

/// The log: standard output unless told otherwise, flushed line by line. Safe on any thread.
namespace Log {

void Write(const LogEntry& entry);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Logs an error that was caught, with its causes.
void Exception(const std::exception_ptr& error, std::string_view origin = {});
void Exception(const std::exception& error, std::string_view origin = {});

/// Whether lines reach standard output. Listeners get them either way.
void SetPrinting(bool printing);

/// Prints to standard error instead, for a program whose standard output is a report that others read.
void PrintToStandardError(bool toStandardError);

}  // namespace Log
}  // namespace Core

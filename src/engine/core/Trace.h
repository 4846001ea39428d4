#pragma once

#include <functional>
#include <string>

namespace tamblewick {

/// A debug trace. A debug build writes it to the standard error stream; a release build drops it.
void trace(const std::string& line);

/// Takes the traces in place of the standard error stream for as long as it lives.
class TraceListener {
public:
    explicit TraceListener(std::function<void(const std::string&)> handler);
    ~TraceListener();
    TraceListener(const TraceListener&) = delete;
    TraceListener& operator=(const TraceListener&) = delete;

private:
    friend void trace(const std::string& line);

    std::function<void(const std::string&)> handler_;
    TraceListener* previous_;
};

} // namespace tamblewick

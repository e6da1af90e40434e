#pragma once
// Where monotonic time comes from, in milliseconds: the steady clock on the
// desktop, or time that the headless driver steps by 1000 / fps per tick.
namespace rt {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double nowMs() const = 0;
};

}  // namespace rt

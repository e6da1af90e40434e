#pragma once
// A request to release memory no longer in use. The desktop and tests have
// nothing to do for it; the call is logged.
namespace platform {

class ServiceLog;

class MemoryRelease {
public:
    explicit MemoryRelease(ServiceLog& log) : log_(log) {}
    virtual ~MemoryRelease() = default;
    void release();

private:
    ServiceLog& log_;
};

}  // namespace platform

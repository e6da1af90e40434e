#pragma once
// One thread that decodes PNG files into pixels, for art decoded ahead of
// the screen that will show it: a whole screen's art takes longer than a
// frame, and one large image alone can, so the frames of a fade go on while
// it decodes. The worker touches nothing but its own queue and the buffers it
// fills; the pixels are handed over on the thread that asks (collect), and
// jobs dropped by cancel() never hand anything back. Builds without threads
// (the browser's) have no worker: available() is false.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/PageAllocator.h"

struct SDL_Thread;

namespace rt {

class DecodeWorker {
public:
    using Pixels = std::vector<std::uint32_t, PageAllocator<std::uint32_t>>;
    struct Job {
        const void* key = nullptr;  // the asker's, handed back with the pixels
        std::string path;
        int width = 0, height = 0;
    };
    struct Done {
        const void* key = nullptr;
        Pixels pixels;
        bool ok = false;  // false: the file could not be decoded (said on stderr)
    };

    static bool available();

    DecodeWorker();
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    // False when the thread could not be started (said on stderr).
    bool running() const { return thread_ != nullptr; }
    // Adds jobs after those queued; decoded in order.
    void submit(std::vector<Job> jobs);
    // The jobs finished since the last call.
    std::vector<Done> collect();
    // Drops the queued jobs and the results not yet collected; the job being
    // decoded now finishes and is dropped too.
    void cancel();
    // Nothing queued, being decoded or waiting to be collected.
    bool idle();

private:
    void run();
    static int runThread(void* self);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    bool busy_ = false;
    bool stop_ = false;
    std::uint64_t generation_ = 0;  // counts cancels: a job from before one is dropped
    // An SDL thread: SDL frees what it keeps per thread (its error text) as
    // its own threads end, not as others do.
    SDL_Thread* thread_ = nullptr;
};

}  // namespace rt

/*
 * Runs one background loop that takes jobs from a queue, decodes each with the lock released and
 * stores the result until collect swaps the finished list out. One mutex guards the queue, the
 * results, the flags and the generation counter, and the condition variable wakes the loop for new
 * work or for shutdown.
 */
#include "runtime/DecodeWorker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "runtime/BitmapData.h"

namespace rt {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool DecodeWorker::available() { return false; }
#else
bool DecodeWorker::available() { return true; }
#endif

DecodeWorker::DecodeWorker() {
    if (!available()) return;
    // The PNG loader's one-time set-up is done here, before the thread can
    // race the main thread's first load for it.
    IMG_Init(IMG_INIT_PNG);
    thread_ = SDL_CreateThread(&DecodeWorker::runThread, "art decoder", this);
    // Without the thread nothing is decoded ahead; the art still decodes
    // when it is drawn.
    if (!thread_) std::fprintf(stderr, "art: no decoding thread (%s)\n", SDL_GetError());
}

int DecodeWorker::runThread(void* self) {
    static_cast<DecodeWorker*>(self)->run();
    return 0;
}

// A decode already under way is finished first, since the loop looks at stop_ only between jobs;
// the wait can last as long as one image.
DecodeWorker::~DecodeWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

void DecodeWorker::submit(std::vector<Job> jobs) {
    if (!thread_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& job : jobs) queue_.push_back(std::move(job));
    }
    wake_.notify_all();
}

std::vector<DecodeWorker::Done> DecodeWorker::collect() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Done> out;
    out.swap(done_);
    return out;
}

void DecodeWorker::cancel() {
    // Declared before the lock, as locals are destroyed in reverse order.
    std::vector<Done> dropped;  // freed outside the lock
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    dropped.swap(done_);
    ++generation_;
}

bool DecodeWorker::idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.empty() && done_.empty() && !busy_;
}

void DecodeWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Remembers the count this job started under: if it starts at 3 and cancel makes it 4
        // during the decode, the two differ below and the pixels are dropped.
        const std::uint64_t generation = generation_;
        busy_ = true;
        lock.unlock();
        Done done;
        done.key = job.key;
        done.ok = BitmapData::decodeFile(job.path, job.width, job.height, done.pixels);
        lock.lock();
        busy_ = false;
        if (generation == generation_ && !stop_) done_.push_back(std::move(done));
    }
}

}  // namespace rt

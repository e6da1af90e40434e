#pragma once
// An allocator that maps every block from the system on its own and unmaps
// it when freed, for the decoded pixels of art: art comes and goes with the
// screens, and pixel blocks in the shared heap would leave holes there that
// the heap keeps (the process grows although the art is released).
#include <cstddef>
#include <new>
#include <utility>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace rt {

template <class T>
struct PageAllocator {
    using value_type = T;
    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
#if defined(__unix__)
        // Pixels are written whole as soon as they are made: mapping the
        // pages at once costs one call instead of a fault per page.
        void* p = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(p);
#else
        return static_cast<T*>(::operator new(n * sizeof(T)));
#endif
    }
    void deallocate(T* p, std::size_t n) {
#if defined(__unix__)
        munmap(p, n * sizeof(T));
#else
        (void)n;
        ::operator delete(p);
#endif
    }
    // A resize leaves new pixels as the block came (zero from the system):
    // a decode writes them all anyway.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const PageAllocator<U>&) const { return true; }
    template <class U>
    bool operator!=(const PageAllocator<U>&) const { return false; }
};

}  // namespace rt

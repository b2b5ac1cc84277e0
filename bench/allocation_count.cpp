/*
 * Counts allocations by standing in for the C library's allocation functions: each replacement
 * below calls `Note` and then hands the request to glibc. Starting a count records where the
 * driver's code lies in memory, clears the totals and only then raises `counting`. While that flag
 * is up, `Note` unwinds the stack, charges the allocation to the driver or the game, and keeps the
 * distinct stacks of one of the two. Stopping lowers the flag and returns the totals; the kept
 * stacks stay readable for printing until the next start.
 */
#include "allocation_count.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Every allocation of the program passes through these, those of operator new and of the graphics driver alike.
extern "C" {
// glibc's own entry points. The replacements must call these, since a call to `malloc` from inside
// `malloc` would come straight back to itself.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace zv::bench {
namespace {

constexpr int kDepth = 48;
constexpr int kKeptStacks = 256;
constexpr int kMostLibraries = 64;
/// The graphics driver's libraries: the dispatch, the context and the rasteriser with its shader compiler.
constexpr std::array kDriverNames{"libGLESv2",  "libGLdispatch", "libEGL", "libGLX", "libglapi",
                                  "libgallium", "LLVM",          "_dri",   "libgbm", "libdrm",
                                  "libxcb",     "libX11",        "libz3",  "libelf", "libsensors"};

struct Range {
    std::uintptr_t Start = 0;
    std::uintptr_t End = 0;
};

struct Stack {
    int Depth = 0;
    std::array<void*, kDepth> Frames{};
    long Count = 0;

    // Comparing whole arrays works because a new `Stack` starts with null frames, so the slots
    // past `Depth` are equal in both.
    bool SameAs(const Stack& other) const { return Depth == other.Depth && Frames == other.Frames; }
};

std::array<Range, kMostLibraries> driver_ranges;
int driver_range_count = 0;
std::atomic<bool> counting{false};
std::atomic<long> game{0};
std::atomic<long> driver{0};
std::array<Stack, kKeptStacks> kept;
std::atomic<int> kept_count{0};
bool keeping_driver = false;
/// Set while this thread is inside the counter, whose own unwinding may allocate.
thread_local bool inside = false;

// The end is exclusive: a segment of 0x1000 bytes at 0x5000 holds 0x5fff but not 0x6000.
bool InDriver(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (int i = 0; i < driver_range_count; ++i)
        if (at >= driver_ranges[i].Start && at < driver_ranges[i].End) return true;
    return false;
}

void Note() {
    // `backtrace` may itself allocate and so re-enter here; without `inside` that would recurse
    // and count the counter's own work.
    if (!counting.load(std::memory_order_relaxed) || inside) return;
    inside = true;
    Stack stack;
    stack.Depth = backtrace(stack.Frames.data(), kDepth);
    bool by_driver = false;
    // One driver frame anywhere in the stack is enough, so memory the C library takes on the
    // driver's behalf is charged to the driver.
    for (int i = 0; i < stack.Depth && !by_driver; ++i) by_driver = InDriver(stack.Frames[i]);
    ++(by_driver ? driver : game);
    if (by_driver == keeping_driver) {
        // Each way of allocating is kept once, with its count.
        const int known = std::min(int(kept_count), kKeptStacks);
        int slot = 0;
        while (slot < known && !kept[slot].SameAs(stack)) ++slot;
        // With all 256 slots taken, a new stack leaves `slot` at 256 and is not kept, though the
        // totals above still include it.
        if (slot == known && slot < kKeptStacks) {
            kept[slot] = stack;
            ++kept_count;
        }
        if (slot < kKeptStacks) ++kept[slot].Count;
    }
    inside = false;
}

int NoteLibrary(dl_phdr_info* info, std::size_t, void*) {
    bool is_driver = false;
    for (const char* name : kDriverNames) is_driver = is_driver || std::strstr(info->dlpi_name, name);
    // Zero tells `dl_iterate_phdr` to go on to the next library; any other value would end the
    // walk.
    if (!is_driver) return 0;
    for (int i = 0; i < info->dlpi_phnum && driver_range_count < kMostLibraries; ++i) {
        const auto& segment = info->dlpi_phdr[i];
        // Return addresses point into code, so only loaded, executable segments matter.
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        driver_ranges[driver_range_count++] = {start, start + segment.p_memsz};
    }
    return 0;
}

}  // namespace

void StartCountingAllocations(bool keep_driver) {
    keeping_driver = keep_driver;
    driver_range_count = 0;
    dl_iterate_phdr(NoteLibrary, nullptr);
    // The first unwinding loads the unwinder, which allocates.
    std::array<void*, 2> warm{};
    backtrace(warm.data(), int(warm.size()));
    game = 0;
    driver = 0;
    kept_count = 0;
    // Raised last, so that neither the library walk nor the warming unwinding is counted.
    counting = true;
}

AllocationCount StopCountingAllocations() {
    counting = false;
    return {.Game = game, .Driver = driver};
}

void PrintKeptAllocations(int most) {
    const int count = std::min({most, int(kept_count), kKeptStacks});
    for (int s = 0; s < count; ++s) {
        std::fprintf(stderr, "allocation %d, %ld times:", s, kept[s].Count);
        for (int i = 0; i < kept[s].Depth; ++i) {
            Dl_info where{};
            // A frame that belongs to no known library is left out. The offset is taken one byte
            // back because a return address points past its call, which may already be the next
            // source line.
            if (dladdr(kept[s].Frames[i], &where) && where.dli_fname)
                std::fprintf(
                    stderr, " %s+%#lx",
                    std::strrchr(where.dli_fname, '/') ? std::strrchr(where.dli_fname, '/') + 1 : where.dli_fname,
                    reinterpret_cast<std::uintptr_t>(kept[s].Frames[i]) -
                        reinterpret_cast<std::uintptr_t>(where.dli_fbase) - 1);
        }
        std::fprintf(stderr, "\n");
    }
}

}  // namespace zv::bench

extern "C" {

void* malloc(std::size_t size) {
    zv::bench::Note();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    zv::bench::Note();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    zv::bench::Note();
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    zv::bench::Note();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    zv::bench::Note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    zv::bench::Note();
    *memory = __libc_memalign(alignment, size);
    // `posix_memalign` reports failure through its return value, not through `errno`.
    return *memory ? 0 : ENOMEM;
}
}

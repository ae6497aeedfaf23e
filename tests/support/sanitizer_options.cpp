// What the address sanitizer's run-time takes before its environment's options, in the test programs built with it.
//
// At the end of each process the leak checker scans every thread's memory for pointers, the thread-local blocks that a
// library loaded at run time gets from `__tls_get_addr` among them. This run-time learns such a block's size by
// guessing: a block that begins 16 bytes into a page is taken for one that follows a header, as an older C library
// laid them out, and the two words before it are read as the block's start and size; here they are the allocator's
// own record of the block. The graphics driver's block on the main thread lands there or not according to the heap's
// layout, so by the number of rasteriser threads, the build and even the length of the environment: where it does, the
// checker scans from a small address for gigabytes and its own thread dies of the fault ("Tracer caught signal 11").
// Not following `__tls_get_addr` loses no leak: the thread's table of blocks and the blocks themselves are heap memory
// that the thread's own static storage leads to, and the checker follows pointers through the heap.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVAT_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MORVAT_ADDRESS_SANITIZER 1
#endif

#ifdef MORVAT_ADDRESS_SANITIZER
// The run-time looks this name up; it must be spelled as it is.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return "intercept_tls_get_addr=0";
}
#endif

// What the thread sanitizer's run-time takes as its first suppressions, in the test programs built with it.
//
// The loopback server of the tests runs on a web server library of the system, which is not built with the sanitizer:
// of its code the run-time sees only the calls into the C library, not the atomic loads by which a thread finds a
// static that another thread has made, so two of the server's threads reading what one of them set up look to it like
// a race ("memcmp" in the library against the "memcpy" that filled the same block). No code of the game runs there.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MORVAT_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define MORVAT_THREAD_SANITIZER 1
#endif

#ifdef MORVAT_THREAD_SANITIZER
// The run-time looks this name up; it must be spelled as it is.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }
#endif

// Run-time defaults of the sanitizers in the test binaries of the sanitizer tree. The
// sanitizer runtime calls these hooks at start-up.
//
// LeakSanitizer suppressions name only what third-party libraries lose or hide themselves;
// nothing of this project is suppressed.

#define CW_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

// UndefinedBehaviorSanitizer: every report with the stack that led to it.
CW_SANITIZER_HOOK const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// AddressSanitizer: __tls_get_addr is not intercepted. The interceptor records the dynamic TLS
// blocks of libraries loaded later (the GL driver's) by a guess at glibc's heap layout that
// fails under AddressSanitizer's allocator: now and then it records a block at an address
// nothing maps, and LeakSanitizer, scanning it at exit, dies of a segmentation fault ("Tracer
// caught signal 11") after every test passed. Those blocks are heap blocks that glibc's own
// table of them, which LeakSanitizer scans, still points to.
CW_SANITIZER_HOOK const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

CW_SANITIZER_HOOK const char* __lsan_default_suppressions()
{
    return
        // Qt 5's offscreen platform plugin never frees its screen (and what hangs on it)
        // when the application ends.
        "leak:QScreen::QScreen\n"
        // fontconfig holds a pattern's elements by offset, not by pointer, so LeakSanitizer
        // cannot see that the patterns Qt's font database keeps still hold them.
        "leak:libfontconfig.so\n"
        // libdbus keeps what Qt's X11 platform asked of it until the process ends (an empty
        // QApplication with one window on an X display loses the same 1032 bytes).
        "leak:libdbus-1.so\n";
}

// The GL driver that Mesa loads for a rendering window is unloaded when the display closes,
// while its own globals still hold what it allocated. LeakSanitizer, running after that,
// then reports those blocks as leaked and, the library gone, cannot even name it. No test
// binary needs a library unloaded, so every library stays loaded until the process ends.
extern "C" __attribute__((visibility("default"), used)) int dlclose(void* /*handle*/)
{
    return 0;
}

// The sanitizers' settings, built into every program of the sanitizer build, so that a test or a game started by hand
// reports exactly as CI does. The run-time reads them before main; ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS are
// read after them, and win.

extern "C" {

// The run-time of g++ 12 follows each thread's dynamic thread-local blocks through its hook on __tls_get_addr. With
// this glibc the hook can record a block whose bounds are garbage, and the leak check, which reads every block from a
// tracer thread after the last test, then dies of a segmentation fault: more often the busier the machine. Without the
// hook nothing is lost to the check: glibc takes those blocks from malloc and points to them from the thread's own
// data, which the check reads anyway.
const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Fontconfig keeps its configuration for the life of the process, behind pointers that the leak check cannot follow,
// and so does the D-Bus library that SDL's video start-up asks about the desktop.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus\n";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
}

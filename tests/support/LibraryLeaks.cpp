/// Read by the leak sanitizer. The font configuration, loaded once, refers to its parts by offsets that the sanitizer
/// cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the graphics drivers loaded. What they allocate once and hold in their own statics would look lost without
/// them.
extern "C" int dlclose(void*) {
    return 0;
}

/// Read by the leak sanitizer. The font configuration, loaded once, refers to its parts by offsets that the sanitizer
/// cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

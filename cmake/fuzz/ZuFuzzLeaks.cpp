// Leaks of the system's libraries that the fuzz runs must not report as the harness's own: each is
// a fixed amount, not one that grows with the input. Compiled into every libFuzzer binary, so that
// a run by hand, on one input or many, reports only the leaks of this system's code.
extern "C" const char* __lsan_default_suppressions()
{
    return
        // fontconfig keeps what it parsed of its configuration when Qt first asks it for a font.
        "leak:libfontconfig.so\n"
        // Qt 5.15's JSON parser loses 24 bytes for every key that an object holds twice.
        "leak:QJsonDocument::fromJson\n";
}

// Under LeakSanitizer: fontconfig, which poppler asks for a font when a name holds letters the
// form's own font lacks, keeps its configuration for the life of the process. That is not a
// leak of ours. Without LeakSanitizer nothing calls this.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// Linked into the programs and the Qt test programs under AddressSanitizer. What the static
// variables of an unloaded library pointed to, such as those of the OpenGL driver, would count as
// leaked, and by nobody with a name.

extern "C" __attribute__((visibility("default"))) int dlclose(void *)
{
    return 0;
}

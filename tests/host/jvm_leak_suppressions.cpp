// The JVM keeps much of what it allocates only in its own heap, where the leak checker does not look, so its
// allocations (and those of the Java runtime's native libraries) would all show as leaks at exit. They are left
// out; allocations of the client's code on the tests' own threads are still checked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\n"
         "leak:libjava.so\n"
         "leak:libzip.so\n"
         "leak:libz.so\n"
         "leak:libjimage.so\n"
         "leak:libnio.so\n"
         "leak:libnet.so\n";
}

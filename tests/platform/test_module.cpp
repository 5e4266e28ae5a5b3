// A small module for the loader's tests: counters that show whether a load has statics of its own.
namespace {
int counter = 0;
}

// An inline function's static is the case that a shared unique symbol would join across loads.
inline int& InlineCounter() {
    static int value = 0;
    return value;
}

extern "C" __attribute__((visibility("default"))) int dorvan_test_module_next() {
    ++InlineCounter();
    return ++counter;
}

extern "C" __attribute__((visibility("default"))) int dorvan_test_module_inline() { return InlineCounter(); }

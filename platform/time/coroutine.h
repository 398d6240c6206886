// The one place that knows where the standard library keeps its coroutine support: in <coroutine>
// for g++ and current libraries, in <experimental/coroutine> for the libc++ 14 of the web build.
#pragma once

#if __has_include(<coroutine>) && !defined(SD_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace sd::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace sd::co
#else
#include <experimental/coroutine>
namespace sd::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace sd::co
#endif

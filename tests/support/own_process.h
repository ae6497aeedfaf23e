#pragma once

#include <functional>

namespace support {

/// Runs `body` in a process of its own and expects that process to end with status 0, which `body` ends with
/// `std::_Exit`. For what would end or harm the test's own process: a limit, a signal, a system call made to fail.
/// The process is started afresh rather than forked, so that threads that `body` starts run there as here. It builds
/// the test's fixture again and ends without taking it down, so its folders are made in one that this process removes.
void ExpectCleanEndOfOwnProcess(const std::function<void()>& body);

}  // namespace support

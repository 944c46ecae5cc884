// The session layer's log: one line to the platform log (standard error) at debug priority under a tag.
#pragma once

namespace netmsg {

void MyLog(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace netmsg

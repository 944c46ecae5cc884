// QR pictures for the share board: a text encoded as a black-on-white PNG with a quiet zone.
#pragma once

#include <string>

namespace host::desktop {

// Writes the text's QR code as a square PNG of about `side` pixels; false when it cannot be encoded or written.
bool WriteQrPicture(const std::string& text, const std::string& path, int side);

}  // namespace host::desktop

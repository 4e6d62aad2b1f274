// The Windows-1252 codec on arbitrary bytes: every byte string survives the way to UTF-8 and
// back; arbitrary input read as UTF-8 gives one byte for each character or ill-formed piece,
// never more bytes than it had, and text that Windows-1252 can hold comes back unchanged.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"

using namespace quarvell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::string utf8 = Cp1252ToUtf8(bytes);
  FUZZ_CHECK(Utf8ToCp1252(utf8) == bytes);

  const std::string narrowed = Utf8ToCp1252(bytes);
  FUZZ_CHECK(narrowed.size() <= bytes.size());
  const std::string widened = Cp1252ToUtf8(narrowed);
  FUZZ_CHECK(Utf8ToCp1252(widened) == narrowed);
  // Without any "?" nothing was replaced: the input was well-formed text in Windows-1252's
  // range, and it comes back as it was.
  if (narrowed.find('?') == std::string::npos) FUZZ_CHECK(widened == bytes);
  return 0;
}

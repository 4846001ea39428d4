// Reads any bytes as an answer, as a call and as a local file.

#include "Fuzzer.h"
#include "engine/remoting/Amf3.h"
#include "engine/remoting/Packet.h"

namespace tamblewick {
namespace {

/// Parts of an answer are stored and sent back, so whatever can be read must be fit to write.
void writeAndReadAgain(const Value& value) {
    const std::string written = encodeAmf3(value);
    const auto again = decodeAmf3(written);
    // By their bytes, since the writer leaves out a field without a name.
    require(again && encodeAmf3(*again) == written, "what was read survives being written");
}

void read(std::string_view bytes) {
    writeAndReadAgain(decodeAnswer(bytes).value);
    if (const auto call = decodeCall(bytes))
        require(decodeAnswer(encodeAnswer(1, call->responseUri)).value == 1, "a sound call can be answered");
    if (const auto value = decodeAmf3(bytes))
        writeAndReadAgain(*value);
}

} // namespace
} // namespace tamblewick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tamblewick::read({reinterpret_cast<const char*>(data), size});
    return 0;
}

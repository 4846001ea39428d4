// Takes libFuzzer's place in the ordinary tests: runs a fuzzer once on each file of a folder.

#include "Fuzzer.h"
#include "engine/core/Files.h"

#include <filesystem>
#include <iostream>

int main(int count, char** arguments) {
    tamblewick::require(count == 2 && !std::filesystem::is_empty(arguments[1]), "a folder of cases is named");
    for (const auto& entry : std::filesystem::directory_iterator(arguments[1])) {
        std::cerr << entry.path() << '\n';
        const std::string bytes = tamblewick::readFile(entry.path()).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

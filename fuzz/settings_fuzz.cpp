// The settings file: parsed, read into the settings, written back and parsed again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/Config.h"
#include "config/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    tablo::IniFile ini;
    ini.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    tablo::Reglages r;
    tablo::LireReglages(ini, r);
    tablo::EcrireReglages(r, ini);
    tablo::IniFile encore;
    encore.Parse(ini.Text());
    return 0;
}

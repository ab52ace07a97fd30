#include "sound/AlsaBackend.h"

#include <rtmidi/RtMidi.h>
#include <unistd.h>

namespace tablo {

namespace {

constexpr const char* kClient = "Tablomatic";

// The ALSA API is named: RtMidi's automatic choice may pick JACK, which crashes without a server.
std::unique_ptr<RtMidiOut> MakeClient(std::string& error) {
    // Without a sequencer device RtMidi and ALSA would print their failure before throwing.
    if (::access("/dev/snd/seq", R_OK | W_OK) != 0) {
        error = "no ALSA sequencer";
        return nullptr;
    }
    try {
        auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClient);
        // Errors come back as exceptions or return values, never as text on the console.
        out->setErrorCallback([](RtMidiError::Type, const std::string&, void*) {}, nullptr);
        return out;
    } catch (const RtMidiError& e) {
        error = e.getMessage();
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

class AlsaPort : public MidiDevice {
public:
    explicit AlsaPort(std::unique_ptr<RtMidiOut> out) : out_(std::move(out)) {}
    void Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2, std::int64_t) override {
        const std::uint8_t bytes[3] = {status, data1, data2};
        const size_t n = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
        try {
            out_->sendMessage(bytes, n);
        } catch (const std::exception&) {
            // A device unplugged during playback goes silent; playback carries on.
        }
    }

private:
    std::unique_ptr<RtMidiOut> out_;
};

}  // namespace

std::vector<std::string> AlsaBackend::Names() const {
    std::string error;
    std::vector<std::string> names;
    auto client = MakeClient(error);
    if (!client) return names;
    try {
        const unsigned n = client->getPortCount();
        for (unsigned i = 0; i < n; ++i) names.push_back(client->getPortName(i));
    } catch (const std::exception&) {
        names.clear();
    }
    return names;
}

std::unique_ptr<MidiDevice> AlsaBackend::Open(int index, int port, std::string& error) {
    auto client = MakeClient(error);
    if (!client) return nullptr;
    try {
        if (index < 0 || static_cast<unsigned>(index) >= client->getPortCount()) {
            error = "no such ALSA port";
            return nullptr;
        }
        client->openPort(static_cast<unsigned>(index), std::string(kClient) + " port " + std::to_string(port));
        if (!client->isPortOpen()) {
            error = "the ALSA port did not open";
            return nullptr;
        }
    } catch (const RtMidiError& e) {
        error = e.getMessage();
        return nullptr;
    }
    return std::make_unique<AlsaPort>(std::move(client));
}

}  // namespace tablo

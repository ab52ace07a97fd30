/*
 * Presents the one shared synthesizer as a backend with a single device. Open claims a port on the
 * synth and wraps it in a SynthPort, whose destructor releases that port again, so the claim lasts
 * as long as the returned device.
 */
#include "sound/SynthBackend.h"

namespace tablo {

namespace {

class SynthPort : public MidiDevice {
public:
    SynthPort(std::shared_ptr<Synth> synth, int port) : synth_(std::move(synth)), port_(port) {}
    ~SynthPort() override { synth_->ReleasePort(port_); }
    // The timestamp is ignored, and each message goes straight to the synth on this device's port.
    void Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2, std::int64_t) override {
        synth_->Send(port_, status, data1, data2);
    }

private:
    std::shared_ptr<Synth> synth_;
    int port_;
};

}  // namespace

std::vector<std::string> SynthBackend::Names() const {
    return {"Built-in synthesizer"};
}

std::unique_ptr<MidiDevice> SynthBackend::Open(int index, int port, std::string& error) {
    if (index != 0) {
        error = "no such synthesizer";
        return nullptr;
    }
    if (!synth_->ClaimPort(port)) {
        error = "the synthesizer's channels of port " + std::to_string(port) + " are in use";
        return nullptr;
    }
    return std::make_unique<SynthPort>(synth_, port);
}

}  // namespace tablo

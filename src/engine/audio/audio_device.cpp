/*
 * Opens an OpenAL device, either the speakers or a loopback that renders into memory, and makes
 * its context current. The static pointer is set only once all of that has worked, and pausing
 * relies on it. MixFrame is for a loopback device and is called once for each game frame.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace zv {

AudioDevice::AudioDevice(Kind kind) {
    // Pairs of attribute and value, ended by a zero; stereo floats are the layout that MixFrame
    // appends.
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    device_ = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, kind == Kind::Loopback ? kLoopbackFormat : nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        LogInfo("No sound device was found; the game plays silently.");
        // Whatever did open stays in the members, and the destructor closes it.
        return;
    }
    // The engine works out the fading with distance itself.
    alDistanceModel(AL_NONE);
    open_ = this;
}

AudioDevice::~AudioDevice() {
    open_ = nullptr;
    // A context must not be current when it is destroyed, and it has to go before its device.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

void AudioDevice::SetPaused(bool paused) {
    if (open_) paused ? alcDevicePauseSOFT(open_->device_) : alcDeviceResumeSOFT(open_->device_);
}

void AudioDevice::MixFrame(std::vector<float>& samples) {
    constexpr int kFrames = kLoopbackRate / Time::kFramesPerSecond;
    const size_t start = samples.size();
    // Each frame is a left and a right float. The new part is filled with zeros, so without a
    // context a frame of silence is still appended.
    samples.resize(start + 2 * kFrames);
    if (context_) alcRenderSamplesSOFT(device_, &samples[start], kFrames);
}

}  // namespace zv

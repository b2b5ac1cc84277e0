/*
 * Gives sounds in memory one reading interface, whether they are plain samples or Ogg Vorbis, and
 * converts effects to and from WAV. MemoryStream copies from its own samples, while OggStream lets
 * vorbisfile decode piece by piece through callbacks that read a shared string. Unsuitable files
 * are refused on opening, so a stream that exists has a length above zero if it came from Ogg. The
 * WAV pair agrees on one exact header, built by HeaderFor.
 */
#include "engine/audio/sample_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

constexpr float kLongestSeconds = 3 * 60 * 60;
constexpr int kHighestRate = 192000;

class MemoryStream : public SampleStream {
public:
    explicit MemoryStream(std::vector<int16_t> samples) : samples_(std::move(samples)) {
        Length = static_cast<float>(samples_.size()) / kEffectRate;
    }

    size_t Read(std::span<int16_t> samples) override {
        // next_ never passes the end, so this subtraction can't wrap; at the end it gives 0.
        const size_t count = std::min(samples.size(), samples_.size() - next_);
        std::copy_n(samples_.begin() + next_, count, samples.begin());
        next_ += count;
        return count;
    }

    void Seek(float seconds) override {
        next_ = std::min(static_cast<size_t>(std::max(seconds, 0.0f) * kEffectRate), samples_.size());
    }

private:
    std::vector<int16_t> samples_;
    size_t next_ = 0;
};

// vorbisfile keeps a pointer to this object for its callbacks, so the object must stay at the
// address where it was built.
class OggStream : public SampleStream {
public:
    explicit OggStream(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
        // Opening already calls the callbacks, so bytes_ and offset_ must be set up by then. There
        // is no close callback because bytes_ owns the data.
        if (ov_open_callbacks(this, &file_, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
            throw Error("it is not an Ogg Vorbis file");
        }
        const vorbis_info& info = *ov_info(&file_, 0);
        Channels = info.channels;
        // Capped before narrowing to int, so that a huge rate becomes 192001 and is still refused
        // by Fault.
        Rate = static_cast<int>(std::min<long>(info.rate, kHighestRate + 1));
        Length = static_cast<float>(ov_time_total(&file_, -1));
        if (const char* fault = Fault()) {
            // A constructor that throws never reaches the destructor, so the opened file is
            // cleared here.
            ov_clear(&file_);
            throw Error("{}", fault);
        }
    }

    ~OggStream() override { ov_clear(&file_); }

    size_t Read(std::span<int16_t> samples) override {
        size_t count = 0;
        // ov_read often returns less than asked for, so it is called until the span is full. Zero
        // means the end and a negative value an error; both stop the loop.
        while (count < samples.size()) {
            const auto room = static_cast<int>((samples.size() - count) * sizeof(int16_t));
            const long bytes = ov_read(&file_, reinterpret_cast<char*>(&samples[count]), room, 0, 2, 1, nullptr);
            if (bytes <= 0) break;
            count += bytes / sizeof(int16_t);
        }
        return count - count % Channels;
    }

    void Seek(float seconds) override { ov_time_seek(&file_, std::clamp(seconds, 0.0f, Length)); }

private:
    const char* Fault() {
        if (Channels > 2 || Rate > kHighestRate) return "it has too many channels or too high a sample rate";
        // Written as a negation so that NaN is refused along with zero and negative lengths.
        if (!(Length > 0)) return "it holds no sound";
        if (Length > kLongestSeconds) return "it is too long";
        // A whole file's last page carries the end-of-stream flag.
        constexpr size_t kFlagsOffset = 5;
        constexpr char kEndOfStream = 4;
        // The length is given because the pattern ends in a zero byte, at which a plain C string
        // would stop. The flags byte follows right after these five.
        const size_t last_page = bytes_->rfind(std::string_view("OggS\0", kFlagsOffset));
        if (last_page + kFlagsOffset >= bytes_->size() || !((*bytes_)[last_page + kFlagsOffset] & kEndOfStream)) {
            return "it is cut short";
        }
        return nullptr;
    }

    // Follows fread: it returns whole items, and 0 at the end. offset_ must not pass the size, or
    // copy would throw.
    static size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
        auto& self = *static_cast<OggStream*>(source);
        const size_t copied = self.bytes_->copy(static_cast<char*>(into), size * count, self.offset_);
        self.offset_ += copied;
        return copied / size;
    }

    // Follows fseek: 0 on success, -1 with the position unchanged on failure. The very end is
    // allowed, as in seeking by 0 from SEEK_END.
    static int SeekBytes(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<OggStream*>(source);
        const ogg_int64_t size = std::ssize(*self.bytes_);
        const ogg_int64_t target = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? TellBytes(source) : size);
        if (target < 0 || target > size) return -1;
        self.offset_ = target;
        return 0;
    }

    static long TellBytes(void* source) { return static_cast<long>(static_cast<OggStream*>(source)->offset_); }

    std::shared_ptr<const std::string> bytes_;
    size_t offset_ = 0;
    OggVorbis_File file_{};
};

// Copied to the file as it lies in memory, so the order and sizes of the fields are the format.
// They add up to 44 bytes with no padding.
struct WavHeader {
    char Riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t RiffSize = 0;
    char Format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t FormatSize = 16;
    uint16_t Encoding = 1;
    uint16_t Channels = 1;
    uint32_t Rate = kEffectRate;
    uint32_t BytesPerSecond = kEffectRate * sizeof(int16_t);
    uint16_t BytesPerFrame = sizeof(int16_t);
    uint16_t Bits = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    uint32_t DataSize = 0;
};

std::string HeaderFor(size_t data_size) {
    constexpr size_t kBeforeRiffData = 8;
    // The RIFF size leaves out its own first 8 bytes: 1000 bytes of data give 1000 + 44 - 8 =
    // 1036.
    const WavHeader header{.RiffSize = static_cast<uint32_t>(data_size + sizeof(WavHeader) - kBeforeRiffData),
                           .DataSize = static_cast<uint32_t>(data_size)};
    return {reinterpret_cast<const char*>(&header), sizeof(header)};
}

}  // namespace

std::unique_ptr<SampleStream> StreamSamples(std::vector<int16_t> mono) {
    return std::make_unique<MemoryStream>(std::move(mono));
}

std::unique_ptr<SampleStream> StreamOgg(std::shared_ptr<const std::string> bytes) {
    return std::make_unique<OggStream>(std::move(bytes));
}

std::string EncodeWav(std::span<const int16_t> mono) {
    return HeaderFor(mono.size_bytes()).append(reinterpret_cast<const char*>(mono.data()), mono.size_bytes());
}

std::vector<int16_t> DecodeWav(std::string_view bytes) {
    // Rebuilds the header that a file of this size must have and compares all of it, so another
    // rate, channel count or a cut file fails. The size test comes first, as the subtraction would
    // wrap on shorter input; the smallest file accepted has 46 bytes, one sample.
    if (bytes.size() <= sizeof(WavHeader) + 1 || !bytes.starts_with(HeaderFor(bytes.size() - sizeof(WavHeader)))) {
        throw Error("it is not a baked sound");
    }
    bytes.remove_prefix(sizeof(WavHeader));
    std::vector<int16_t> mono(bytes.size() / sizeof(int16_t));
    std::memcpy(mono.data(), bytes.data(), mono.size() * sizeof(int16_t));
    return mono;
}

}  // namespace zv

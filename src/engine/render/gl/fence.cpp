#include "engine/render/gl/fence.h"

#include <utility>

namespace zv {
namespace {

// A wait is asked for again after this long, rather than trusting the device with an endless one.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;

}  // namespace

Fence::~Fence() {
    if (sync_) glDeleteSync(sync_);
}

void Fence::Set() {
    if (sync_) glDeleteSync(sync_);
    sync_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // With no mark to wait for later, the work is waited for now.
    sync_ ? glFlush() : glFinish();
}

void Fence::Wait() {
    const GLsync sync = std::exchange(sync_, nullptr);
    if (!sync) return;
    GLenum state = GL_TIMEOUT_EXPIRED;
    while (state == GL_TIMEOUT_EXPIRED) state = glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
    // A device that cannot wait for a mark can still finish everything.
    if (state == GL_WAIT_FAILED) glFinish();
    glDeleteSync(sync);
}

}  // namespace zv

/*
 * Owns one GL buffer object and refills it through GL_ARRAY_BUFFER; construction, upload and
 * destruction need a current GL context.
 */
#include "backends/sdl/StreamBuffer.h"

namespace fw {

StreamBuffer::StreamBuffer() {
    glGenBuffers(1, &buffer);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &buffer);
}

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
    Bind();
    if (bytes > capacity) {
        // Half as much again leaves room to grow: 1000 bytes reserve 1500.
        capacity = bytes + bytes / 2;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

}  // namespace fw

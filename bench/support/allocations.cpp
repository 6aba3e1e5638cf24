// The replaced global allocation functions: malloc and free, with a count of every
// allocation. The aligned forms round the size up to a multiple of the alignment, as
// aligned_alloc wants.
#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so allocations made during static initialization in other source files are
// counted too.
std::atomic<uint64_t> made{0};

void* allocate(std::size_t size) noexcept {
  // Relaxed order is enough: the count must lose no increment, but it orders no other memory.
  made.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which allocateorthrow would take for a failure, so an empty request
  // asks for one byte.
  return std::malloc(size ? size : 1);
}

void* allocate(std::size_t size, std::align_val_t alignment) noexcept {
  made.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // With an alignment of 32, a size of 40 becomes (40 + 31) / 32 * 32 = 64; a size of 0 stays 0
  // and is replaced by one alignment unit below.
  const std::size_t rounded = (size + align - 1) / align * align;
  return std::aligned_alloc(align, rounded ? rounded : align);
}

// The pack is empty or holds one alignment, which selects the matching allocate overload.
template <class... alignment>
void* allocateorthrow(std::size_t size, alignment... a) {
  if (void* p = allocate(size, a...)) return p;
  throw std::bad_alloc();
}

}  // namespace

uint64_t allocations() {
  return made.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
  return allocateorthrow(size);
}
void* operator new[](std::size_t size) {
  return allocateorthrow(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return allocateorthrow(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return allocateorthrow(size, a);
}
// The nothrow forms skip allocateorthrow, so a failure reaches the caller as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(size, a);
}

// Memory from both malloc and aligned_alloc is released with free, so every delete form can ignore
// its size and alignment.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}

#pragma once
// Counts the heap allocations made through operator new while a counter is alive. This
// executable replaces the global operator new for the purpose; the game's own test binary does
// not.
namespace alloc_check {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  // Allocations since this counter began.
  long count() const;

 private:
  long start_;
};

}  // namespace alloc_check

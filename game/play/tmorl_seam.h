#pragma once
// One seam between a caller and the module above it that answers the call.
//
// A caller that may not include its receiver (the receiver sits higher up, or is a module with a
// neutral stand-by) talks to an interface; the launch wiring fills the seam with the receiver
// (`fill`). Until it is filled, and after it is emptied again (shutdown, tests), calls reach the
// seam's fallback, a receiver that does nothing, so a call site never checks for a receiver.
// `filled()` tells whether the wiring reached it. Main thread only.

template <class Interface>
class TMorlSeam {
public:
  explicit TMorlSeam(Interface& fallback) : fallback_(fallback) {}
  TMorlSeam(const TMorlSeam&) = delete;
  TMorlSeam& operator=(const TMorlSeam&) = delete;

  // The receiver from now on (not owned; it must outlive its place here); null empties the seam.
  void fill(Interface* receiver) { receiver_ = receiver; }
  bool filled() const { return receiver_ != nullptr; }
  Interface* receiver() const { return receiver_; }

  Interface& get() const { return receiver_ ? *receiver_ : fallback_; }
  // The receiver that answers while the seam is empty.
  Interface& fallback() const { return fallback_; }
  Interface* operator->() const { return &get(); }

private:
  Interface& fallback_;
  Interface* receiver_ = nullptr;
};

// The one seam of `Interface` whose fallback is a `Fallback` (both made at the first call).
template <class Interface, class Fallback>
TMorlSeam<Interface>& seamWithFallback() {
  static Fallback fallback;
  static TMorlSeam<Interface> seam(fallback);
  return seam;
}

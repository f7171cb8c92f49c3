// The simulated worker context: fakes of outside services complete their
// results inside it, as a real worker thread would. Object calls made there
// fail with a journal error, which catches a missing hand-over to the main
// thread in tests that never start a thread.
#pragma once

namespace engine {

class WorkerContext {
 public:
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // True on this thread while a Scope is alive.
  static bool Active();

  template <class F>
  static void Run(F&& fn) {
    Scope scope;
    fn();
  }
};

}  // namespace engine

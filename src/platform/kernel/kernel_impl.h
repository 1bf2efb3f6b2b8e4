// The process's kernel state: the design store, interned texts, open libraries and the renderer.
// KernelState owns exactly one; the named functions reach it through CurrentKernel().
#pragma once

#include <memory>

#include "kernel/kernel_state.h"
#include "platform/kernel/library_registry.h"
#include "platform/kernel/model.h"
#include "platform/kernel/renderer.h"
#include "platform/kernel/text_table.h"

namespace kernel::impl {

class Store;

}  // namespace kernel::impl

namespace kernel {

class KernelImpl {
  public:
    KernelImpl();
    ~KernelImpl();
    KernelImpl(const KernelImpl&) = delete;
    KernelImpl& operator=(const KernelImpl&) = delete;

    impl::TextTable& Texts() { return texts_; }
    impl::Store& Design() { return *store_; }
    impl::LibraryRegistry& Libraries() { return *libraries_; }
    impl::Renderer& Render() { return *renderer_; }

    HelpHandler Help;
    impl::Placement CompLocation;
    impl::Placement PadLocation;

  private:
    impl::TextTable texts_;
    std::unique_ptr<impl::Store> store_;
    std::unique_ptr<impl::LibraryRegistry> libraries_;
    std::unique_ptr<impl::Renderer> renderer_;
};

/// The live kernel state, or null when no KernelState exists; every named function checks it.
KernelImpl* CurrentKernel();

}  // namespace kernel

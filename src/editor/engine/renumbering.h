// Renumbering: each click takes the next entry or pad into a work copy, which replaces the
// symbol's entries once every one was taken.
#pragma once

#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"

namespace editor::engine {

class Renumbering : public Operation {
  public:
    /// Makes the work copy; `Ready` is false when the kernel refused it.
    Renumbering(OperationPorts ports, RenumberServices& engine, EditSession& session,
                const PickedObject& picked);
    ~Renumbering() override;
    Renumbering(const Renumbering&) = delete;
    Renumbering& operator=(const Renumbering&) = delete;

    [[nodiscard]] bool Ready() const { return copy_ != 0; }
    [[nodiscard]] OpState State() const override { return OpState::Renumber; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override { Finish(false); }

  private:
    /// Takes the picked entry; false when it could not be added.
    [[nodiscard]] bool TakePicked();
    void Finish(bool commit);
    [[nodiscard]] std::int32_t Taken() const;

    OperationPorts ports_;
    RenumberServices& engine_;
    EditSession& session_;
    const PickedObject& picked_;
    kernel::SymbolId copy_ = 0;
};

}  // namespace editor::engine

// LSRALIAS, the list of the parts with the pinout and gating of the part chosen.
#pragma once

#include <QDialog>
#include <vector>

#include "common/ui/server_context.h"
#include "viewer/usage_scan.h"

class QFontMetrics;
class QListWidget;
class QString;

namespace viewer::ui {

/// The list's one tab stop, 90 dialog units of the list's font, in pixels.
[[nodiscard]] int AliasTabStop(const QFontMetrics& metrics);

/// Where the library of a row starts: the first tab stop past the part name.
[[nodiscard]] int AliasLibraryColumn(const QFontMetrics& metrics, const QString& name);

class LSRALIAS final : public QDialog {
  public:
    /// The part itself and the aliases found, each with its library's file name.
    LSRALIAS(common::ui::ServerContext& context, QWidget* owner, const AliasHit& part,
             const std::vector<AliasHit>& aliases);

    [[nodiscard]] QListWidget* AliasList() const { return list_; }

  private:
    QListWidget* list_ = nullptr;
};

}  // namespace viewer::ui

// LSRLIBDU, the mass update window: writes a template for a part library and hands it to the
// text viewer, or updates part libraries from a completed template, logging each step.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "common/ui/server_context.h"
#include "kernel/types.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class FileList;
}

namespace massupdate::ui {

struct MassUpdateSetup {
    common::ui::ServerContext& Context;
    /// The folder of the part libraries listed and offered for templates.
    std::filesystem::path PartLibFolder;
    /// True to write templates, false to update from one.
    bool TemplateMode = false;
    kernel::DeviceId WorkId = 0;
    /// Hands a finished file to the text viewer; false when that could not be asked.
    std::function<bool(const std::string&)> OpenInViewer;
};

class LSRLIBDU final : public QWidget {
  public:
    explicit LSRLIBDU(MassUpdateSetup setup);

    void ClickCreUpd();
    void ClickSelect();
    void ClickClose();

    /// The template chosen last.
    std::string TemplateFileName;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildWidgets();
    void ShowMode();
    void SetStatus(const std::string& text);
    void SetLogShown(bool shown);
    void AppendLog(std::string_view text);
    void CreateTemplate();
    void RunMassUpdate();
    void ForgetTemplate();

    MassUpdateSetup setup_;
    std::filesystem::path templatePath_;
    QFrame* F_PicMain = nullptr;
    QGroupBox* F_Fflst = nullptr;
    QLabel* CurPath = nullptr;
    controls::FileList* F_Files = nullptr;
    QPlainTextEdit* F_Error = nullptr;
    QLabel* F_DispLab = nullptr;
    QLabel* F_Msg = nullptr;
    QFrame* F_Frame = nullptr;
    QPushButton* F_CreUpd = nullptr;
    QPushButton* F_Select = nullptr;
    QPushButton* F_Close = nullptr;
};

}  // namespace massupdate::ui

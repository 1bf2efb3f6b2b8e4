// The windows the walk does not click through at random: the file dialog, which could lead it
// anywhere on the disk, and the print dialogs. It answers them, or cancels them.
#pragma once

#include <filesystem>
#include <random>
#include <string>

class QWidget;

namespace walk {

class DialogAnswers {
  public:
    /// Saved files go to `scratch`; files to open are taken from there or from `libraries`.
    DialogAnswers(std::filesystem::path scratch, std::filesystem::path libraries);

    /// Answers the window if it is one of those; the line says what was done, empty when it is not.
    [[nodiscard]] std::string Answer(QWidget* window, std::mt19937_64& random);

  private:
    [[nodiscard]] std::filesystem::path FileToOpen(std::mt19937_64& random) const;

    std::filesystem::path scratch_;
    std::filesystem::path libraries_;
    int saved_ = 0;
};

}  // namespace walk

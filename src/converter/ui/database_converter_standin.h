// What stands in for the DUVARO database import and export: a converter object with the library
// servers' members whose window says that the conversion is not available, and converts nothing.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/server/library_server.h"

namespace converter::ui {

class DatabaseConverterStandIn final : public server::LibraryServerClass {
  public:
    /// id "KVXFMQWT" (import) or "KVXTOQWT" (export).
    explicit DatabaseConverterStandIn(std::string id);
    ~DatabaseConverterStandIn() override;

    bool NotifyMe(std::string_view aname, std::string_view command) override;
    void SetSeverPath(std::string_view path) override { severPath_ = path; }
    std::string SeverPath() override;
    bool Load(std::int16_t mode) override;
    void SetNotifyServer(NotifyServerHandler handler) override { notify_ = std::move(handler); }

  private:
    class Window;
    void Closed();

    std::string id_;
    std::string severPath_;
    NotifyServerHandler notify_;
    QPointer<QWidget> window_;
    // Expires with this object, so a late announcement of its closed window finds it gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace converter::ui

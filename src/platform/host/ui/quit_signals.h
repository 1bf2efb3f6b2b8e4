// SIGTERM, SIGINT and SIGHUP end the host as its Close button does, so that a logout or a kill
// from a terminal still closes the tools and saves the design.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace host {

class QuitSignals final : public QObject {
    Q_OBJECT
  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  signals:
    void QuitRequested();

  private:
    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace host

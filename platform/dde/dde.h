#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// A DDE client conversation over the D-Bus session bus, in the shape of TDdeClientConv.
//
// A DDE service "ProgMan" is the bus name "org.kubos.progman" (service names are matched
// regardless of letter case, so the bus name is lower case). Its object /org/kubos/dde
// offers interface org.kubos.DdeServer with Connect(topic) -> b and Execute(topic, command)
// -> b.
namespace dde {

inline constexpr char kInterface[] = "org.kubos.DdeServer";
inline constexpr char kObjectPath[] = "/org/kubos/dde";
// Milliseconds a call may take before it counts as unanswered.
inline constexpr int kCallTimeoutMs = 5000;

// The bus name of a DDE service: "org.kubos." + the name in lower case, with characters
// a bus name cannot hold turned into '_'.
QString busNameOf(const QString& service);

class TDdeClientConv : public QObject {
    Q_OBJECT
  public:
    // Connects at once (automatic connection). When that fails the conversation forgets
    // service and topic, so every later OpenLink fails too.
    TDdeClientConv(const QString& service, const QString& topic, QObject* parent = nullptr);
    ~TDdeClientConv() override;

    // Opens the conversation when none is open; true when one is open afterwards.
    bool OpenLink();
    // Ends the conversation. Requests already handed over are first given up to
    // kCallTimeoutMs to reach the server, so none is lost when the program ends right after.
    void CloseLink();

    // Hands command over to the server without waiting for it to be carried out. True when
    // handed over; false when no conversation is open, when a request sent with waitFlg is
    // still unanswered, or when it cannot be handed over. With waitFlg, later requests are
    // refused until the server has answered this one (or kCallTimeoutMs passed). A trailing
    // zero is dropped; a text with a zero inside cannot be handed over.
    bool ExecuteMacro(const QString& command, bool waitFlg);

    bool isConnected() const { return connected_; }
    // True while a request sent with the wait flag is unanswered.
    bool WaitStat() const { return waiting_ != nullptr; }
    QString DdeService() const { return service_; }
    QString DdeTopic() const { return topic_; }

  signals:
    // The server answered a request: whether it carried the command out.
    void executed(const QString& command, bool carriedOut);

  private:
    bool connectToServer();
    void finishCall(QDBusPendingCallWatcher* watcher, const QString& command);

    QString service_;
    QString topic_;
    bool connected_ = false;
    QDBusPendingCallWatcher* waiting_ = nullptr;
    QList<QDBusPendingCallWatcher*> pending_;
};

}  // namespace dde

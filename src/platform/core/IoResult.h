#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The outcome of a file or settings operation: success, or the message that says why not. A
// result is never dropped unlooked-at: a caller handles it, or hands it to IoFailureScope::Tell.
class [[nodiscard]] IoResult {
public:
    IoResult() = default; // success
    static IoResult Failure(QString message);

    bool ok() const { return message_.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return message_; }
    // The failure has reached IoFailureScope, which tells the user (settings writes do this).
    bool told() const { return told_; }

private:
    friend class IoFailureScope;
    QString message_;
    bool told_ = false;
};

// Settings writes are made in passing by nearly every handler, so their failures always reach the
// user, whether or not the caller also looks at the result. Inside a scope they are told once each
// when it ends (a handler that writes ten keys to a refused file shows one message); outside any
// scope they go to the program's reporter at once. Without a reporter (pure tests) only the result
// tells.
class IoFailureScope final {
public:
    using Reporter = std::function<void(const QString& message)>;

    IoFailureScope();
    ~IoFailureScope();
    IoFailureScope(const IoFailureScope&) = delete;
    IoFailureScope& operator=(const IoFailureScope&) = delete;

    // Where failures go; the program sets one for its lifetime, an empty one removes it.
    static void SetReporter(Reporter reporter);
    // Takes a failure to tell, once per scope, and marks it told.
    static void Note(IoResult& result);
    // For a caller with no use for a result of its own, typically a settings write made in
    // passing: a failure not told yet is told now; one already told is not told twice.
    static void Tell(const IoResult& result);

private:
    IoFailureScope* outer_;
    QStringList messages_;
};

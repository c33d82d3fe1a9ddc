#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The outcome of a file or settings operation: success, or the message that says why not.
class IoResult {
public:
    IoResult() = default; // success
    static IoResult Failure(QString message);

    bool ok() const { return message_.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return message_; }

private:
    QString message_;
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
    static void Note(const IoResult& result);

private:
    IoFailureScope* outer_;
    QStringList messages_;
};
